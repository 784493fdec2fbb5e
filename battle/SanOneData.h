#pragma once
// A timed perk record (buff type, duration, percentage, attack, effect id, timer).
class SanOneData {
public:
    int buffType = 0;
    float time = 0;
    float per = 0;
    float gong = 0;
    int effId = 0;
    float timer = 0;
};
