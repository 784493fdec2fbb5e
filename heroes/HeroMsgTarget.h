#pragma once
// What the message router asks of the controller on a friendly unit. Each
// controller kind answers the messages and queries it takes; the defaults
// ignore a message and answer 0 or false.
class HeroBase;

class HeroMsgTarget {
public:
    virtual ~HeroMsgTarget() = default;

    // Router message (4 main skill, 5 deselect, 6 select, 7 and 8 focus count).
    virtual void doByMSG(int /*msgID*/) {}
    // Whole-number statistic (1 focus limit, 2 focus count, 3 life, 5 main-skill cooldown).
    virtual int heroIns(int /*which*/) const { return 0; }
    // 1: the unit is selected.
    virtual bool heroBollIns(int /*which*/) const { return false; }
    // 2: focus count = num; 1: focus count += num.
    virtual void setHeroIns(int /*which*/, int /*num*/) {}
    // The hero component that takes hits, heals and shields (none for the little dragon).
    virtual HeroBase* heroBase() { return nullptr; }
};
