// One frame of a crowded battle: N monsters walking in and fighting, forty
// soldiers, the knight and the mage, and whatever they fire.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>

#include "bench/BattleRig.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace {

using HT = GameData::HeroType;

constexpr int kSoldiers = 40;
// Chapter 1 wave kinds (ids of the wave table).
constexpr int kKinds[] = {1, 2, 8};
const HT kSoldierKinds[] = {HT::Bing_jian, HT::Bing_qiang, HT::Bing_yeman, HT::Bing_gong, HT::Bing_mofa,
                            HT::Bing_juren};

class StressBattle {
public:
    explicit StressBattle(int monsters) : target_(monsters) {
        rig_.enter(GameData::RoundMod::fangxian, 1, 2);
        // A wave that never ends, and a crystal that does not fall, so the
        // crowd stays on the field for as long as the benchmark runs.
        rig_.sd->guaiNumWave = 1 << 30;
        rig_.sd->guaiDieNumWave = 0;
        keepCrystal();
        // The line-up walks out of its portals.
        for (int i = 0; i < 120; ++i) rig_.playFrame();
        topUp();
        // Monsters spread over the field: some fight at once, the rest walk in.
        engine::Random& rnd = rig_.engine().random();
        for (const auto& g : rig_.spm().guaiStructList)
            if (engine::GameObject* go = g.obj.get())
                go->transform()->setPosition({rnd.range(2.0f, 15.0f), rnd.range(-3.5f, 4.0f), 0});
        for (int i = 0; i < 60; ++i) frame();
    }

    // Fills the field back up to the wanted counts. Monsters come through the
    // wave director's own routine; the frames it takes are the caller's.
    void topUp() {
        SpawnManager& s = rig_.spm();
        const int soldiers = soldierCount();
        engine::Random& rnd = rig_.engine().random();
        for (int i = soldiers; i < kSoldiers; ++i) {
            engine::GameObject* b = s.createBing(kSoldierKinds[static_cast<std::size_t>(i) % std::size(kSoldierKinds)]);
            if (b) b->transform()->setPosition({rnd.range(-2.0f, 3.0f), rnd.range(-3.5f, 4.0f), 0});
        }
        for (int made = live(), k = 0; made < target_; ++k) {
            const int n = std::min(target_ - made, 8);
            s.startRoutine(s.createEnyms(kKinds[k % 3], n, 2, 0));
            made += n;
        }
        for (int i = 0; i < 3 && live() < target_; ++i) frame();
    }

    void frame() {
        rig_.playFrame();
        keepCrystal();
    }

    int soldierCount() {
        int n = 0;
        for (const auto& h : rig_.spm().heroListOnline) n += h.obj && h.heroType >= static_cast<int>(HT::Bing_jian);
        return n;
    }
    int live() { return static_cast<int>(rig_.spm().guaiStructList.size()); }
    std::size_t objects() { return rig_.engine().rootObjects().size(); }

private:
    void keepCrystal() {
        // Its life is a row of pips: hits keep landing, the row is refilled
        // before it runs out.
        ShuijingManager& c = rig_.crystal();
        if (c.sj_life_now <= c.sj_life_begin / 2) c.sj_life_now = c.sj_life_begin;
    }

    BattleRig rig_;
    int target_;
};

void BM_BattleFrame(benchmark::State& state) {
    StressBattle battle(static_cast<int>(state.range(0)));
    double liveSum = 0, soldierSum = 0, objectSum = 0;
    for (auto _ : state) {
        // Refills run in a frame of their own, outside the timing.
        if (battle.live() < state.range(0) * 95 / 100 || battle.soldierCount() < kSoldiers * 9 / 10) {
            state.PauseTiming();
            battle.topUp();
            state.ResumeTiming();
        }
        battle.frame();
        liveSum += battle.live();
        soldierSum += battle.soldierCount();
        objectSum += static_cast<double>(battle.objects());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["monsters"] = liveSum / n;
    state.counters["soldiers"] = soldierSum / n;
    state.counters["root_objects"] = objectSum / n;
}
BENCHMARK(BM_BattleFrame)->Arg(50)->Arg(200)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
