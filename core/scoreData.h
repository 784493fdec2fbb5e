/*
 * Plain record of one achievement; fields() passes each member with its name to a visitor, which
 * may read or write it.
 */
#pragma once
// An achievement.

struct scoreData {
    int id = 0;
    int step = 0;     // 0 running, 1 claimable, 2 claimed
    int fishNum = 0;  // progress
    int needNum = 0;  // target
    int zuan = 0;     // diamond reward

    // Also resets step and fishNum, so calling this on a running achievement discards its
    // progress.
    void setValues(int id_, int needNum_, int zuan_) {
        id = id_;
        needNum = needNum_;
        zuan = zuan_;
        step = 0;
        fishNum = 0;
    }

    template <class Self, class F> static void fields(Self& s, F&& f) {
        f("id", s.id);
        f("step", s.step);
        f("fishNum", s.fishNum);
        f("needNum", s.needNum);
        f("zuan", s.zuan);
    }

    bool operator==(const scoreData&) const = default;
};
