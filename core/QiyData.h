#pragma once
// A counter of video encounters with a cooldown.
#include <string>

struct QiyData {
    int numMax = 0;   // uses allowed
    int numOpen = 0;  // uses made
    bool ifTiming = false;
    std::string timeStr;  // cooldown start
    int cd = 0;           // cooldown in seconds

    void setValues(int numMax_, int numOpen_, bool ifTiming_, int cd_, const std::string& timeStr_) {
        numMax = numMax_;
        numOpen = numOpen_;
        ifTiming = ifTiming_;
        cd = cd_;
        timeStr = timeStr_;
    }

    template <class Self, class F> static void fields(Self& s, F&& f) {
        f("numMax", s.numMax);
        f("numOpen", s.numOpen);
        f("ifTiming", s.ifTiming);
        f("timeStr", s.timeStr);
        f("cd", s.cd);
    }

    bool operator==(const QiyData&) const = default;
};
