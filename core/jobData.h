/*
 * Plain record of one task's state; fields() hands each member with its name to a visitor, for
 * const and mutable records alike.
 */
#pragma once
// A daily task.

struct jobData {
    int jobID = 0;
    int step = 0;  // 0 running, 1 complete, 2 claimed
    int fishNum = 0;  // progress
    int needNum = 0;  // target
    int rank = 0;     // display position 1 to 18

    // Leaves needNum as it was, so the target has to be set separately.
    void setValues(int jobID_, int step_, int fishNum_, int rank_) {
        jobID = jobID_;
        step = step_;
        fishNum = fishNum_;
        rank = rank_;
    }

    template <class Self, class F> static void fields(Self& s, F&& f) {
        f("jobID", s.jobID);
        f("step", s.step);
        f("fishNum", s.fishNum);
        f("needNum", s.needNum);
        f("rank", s.rank);
    }

    bool operator==(const jobData&) const = default;
};
