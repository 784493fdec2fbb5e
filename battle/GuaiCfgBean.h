#pragma once
// One group of a wave as read from the wave table.

class GuaiCfgBean {
public:
    int gtInt = 0;      // monster number of the wave table (CommonSet::getGtByInt)
    int gt = 0;         // never set
    int guaiNum = 0;    // monsters in the group
    float delay = 0;    // seconds after the previous group
    int zhenType = 0;   // the row's formation number
};
