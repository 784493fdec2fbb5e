#pragma once
// The hero field with the wave director's skill objects set and a hero whose
// skill events reach the director's hub, as in a battle.
#include <string>
#include <vector>

#include "tests/heroes/HeroFixture.h"

class DragonTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        spm->longjuan = "longjuan";
        spm->xiaolong = "xiaolong";
        spm->huixuan = "huixuan";
        spm->dan_xl = "dan_xl";
        spm->mini_dl = "mini_dl";
    }

    // A hero on the field, its passives put off unless a test wants them.
    template <class T> T* hero(const std::string& tmpl, engine::Vec3 at, bool hub = true) {
        T* h = spawn<T>(tmpl, at);
        if (hub)
            h->OnDamagedHandler.subscribe([this](engine::GameObject* s, const std::shared_ptr<AttackEventArgs>& e) {
                spm->receiveSkillMessage(s, e);
            });
        stepFrames(1);
        h->bd_sk1_Timer = h->bd_sk2_Timer = 1000;
        h->Selected = false;
        h->gong = 100;
        return h;
    }

    // How many times each monster lost life over `seconds`, frame by frame.
    std::vector<int> hitCounts(const std::vector<GuaiCtrl*>& gs, double seconds) {
        std::vector<int> hits(gs.size(), 0);
        std::vector<double> last;
        for (GuaiCtrl* g : gs) last.push_back(g->_life_now);
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            stepFrames(1);
            for (std::size_t i = 0; i < gs.size(); ++i) {
                if (gs[i]->_life_now < last[i]) ++hits[i];
                last[i] = gs[i]->_life_now;
            }
        }
        return hits;
    }

    // A record of a hero kind's skill at a point, facing right.
    std::shared_ptr<AttackEventArgs> record(GameData::HeroType ht, int skill, engine::Vec3 at) {
        return CommonSet::getNowArgs(skill, ht, sd->dataObj(ht), 1, 100, at, true, "test", nullptr);
    }
};
