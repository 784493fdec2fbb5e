#pragma once
// The saved progress of one card.
#include <string>
#include <vector>

struct SavedCardMsg {
    int lv = 0;  // 0: not unlocked
    int MaxLv = 0;
    int sp = 0;       // card shards
    int yesBuid = 0;  // units built and ready for battle
    int nowBuid = 0;  // units in the build queue
    int gotm = 0;     // build time counter of the card collection
    bool ifBuiding = false;
    std::string timeStr;  // start of the running build
    // Gold paid for each queued unit, first queued first (older saves have none).
    std::vector<int> lsPaid;

    void setLvAdd(int add) { lv += add; }
    void setSpAdd(int add) { sp += add; }
    void setLv(int v) { lv = v; }
    void setSp(int v) { sp = v; }
    int getlv() const { return lv; }
    int getsp() const { return sp; }
    void setValueCd(int lv_, int maxlv, int sp_, int yesBuid_, int nowBuid_, bool ifBuiding_,
                    const std::string& timeStr_) {
        lv = lv_;
        MaxLv = maxlv;
        sp = sp_;
        yesBuid = yesBuid_;
        nowBuid = nowBuid_;
        ifBuiding = ifBuiding_;
        timeStr = timeStr_;
        gotm = 0;
    }

    template <class Self, class F> static void fields(Self& s, F&& f) {
        f("lv", s.lv);
        f("MaxLv", s.MaxLv);
        f("sp", s.sp);
        f("yesBuid", s.yesBuid);
        f("nowBuid", s.nowBuid);
        f("gotm", s.gotm);
        f("ifBuiding", s.ifBuiding);
        f("timeStr", s.timeStr);
        f("lsPaid", s.lsPaid);
    }

    bool operator==(const SavedCardMsg&) const = default;
};
