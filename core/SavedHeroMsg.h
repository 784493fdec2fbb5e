/*
 * Keeps one hero kind's progress as plain values, which setValues overwrites in one call and
 * fields walks member by member for a visitor. Self is deduced, so the same walk serves a const
 * record being read and a mutable one being filled. The keys are separate strings, so renaming a
 * member does not change its key.
 */
#pragma once
// The saved progress of one hero kind.

struct SavedHeroMsg {
    bool unLock = false;
    int hero_lv = 0;
    int jian_id = 0;  // weapon worn, 0 none
    int kai_id = 0;   // armour worn
    int jie_id = 0;   // accessory worn
    int jian_AbtId = 0;
    int kai_AbtId = 0;
    int jie_AbtId = 0;
    int skill_1_lv = 0;
    int skill_2_lv = 0;
    int skill_3_lv = 0;
    int sts_lv = 0;    // relic level 0 to 6
    int card_num = 0;  // hero shards held
    bool canBd1 = false;
    bool canBd2 = false;

    // Arguments are matched by position alone, in declaration order; two swapped ints still
    // compile and would store, say, a weapon id as armour.
    void setValues(bool unLock_, int hero_lv_, int jian_id_, int kai_id_, int jie_id_, int jian_AbtId_,
                   int kai_AbtId_, int jie_AbtId_, int skill_1_lv_, int skill_2_lv_, int skill_3_lv_,
                   int sts_lv_, int card_num_, bool canBd1_, bool canBd2_) {
        unLock = unLock_;
        hero_lv = hero_lv_;
        jian_id = jian_id_;
        kai_id = kai_id_;
        jie_id = jie_id_;
        jian_AbtId = jian_AbtId_;
        kai_AbtId = kai_AbtId_;
        jie_AbtId = jie_AbtId_;
        skill_1_lv = skill_1_lv_;
        skill_2_lv = skill_2_lv_;
        skill_3_lv = skill_3_lv_;
        sts_lv = sts_lv_;
        card_num = card_num_;
        canBd1 = canBd1_;
        canBd2 = canBd2_;
    }

    // Visits every field in file order: f("name", field).
    template <class Self, class F> static void fields(Self& s, F&& f) {
        f("unLock", s.unLock);
        f("hero_lv", s.hero_lv);
        f("jian_id", s.jian_id);
        f("kai_id", s.kai_id);
        f("jie_id", s.jie_id);
        f("jian_AbtId", s.jian_AbtId);
        f("kai_AbtId", s.kai_AbtId);
        f("jie_AbtId", s.jie_AbtId);
        f("skill_1_lv", s.skill_1_lv);
        f("skill_2_lv", s.skill_2_lv);
        f("skill_3_lv", s.skill_3_lv);
        f("sts_lv", s.sts_lv);
        f("card_num", s.card_num);
        f("canBd1", s.canBd1);
        f("canBd2", s.canBd2);
    }

    // Compares every member, so a new field joins the comparison by itself but reaches visitors
    // only once fields lists it.
    bool operator==(const SavedHeroMsg&) const = default;
};
