// Waves: reading a wave from the wave table, scheduling its groups, creating
// each group and placing it in a formation.
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "battle/SpawnManager.h"
#include "core/ColumnsRound.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Templates.h"

using GuaiType = GameData::GuaiType;

// Starts the current wave: the table row must be read before GuaiMaker, which only works on what
// guaiCfgLs holds.
void SpawnManager::startGuaiUp() {
    initGuaiList(singData->sceneNum, singData->roundNum, singData->nowWave);
    GuaiMaker();
}

// Starts a chosen wave without changing the current scene, round or wave, though its monsters
// still enter the wave's counters.
void SpawnManager::testAddGuai(int scene, int round, int wave) {
    initGuaiList(scene, round, wave);
    GuaiMaker();
}

void SpawnManager::ne1Start() { startGuaiUp(); }

// Reads one wave into guaiCfgLs. Kinds, amounts and delays are parallel lists matched by index,
// and the formation number applies to the whole wave.
void SpawnManager::initGuaiList(int sceneNum, int roundNum, int waveNum) {
    guaiCfgLs.clear();
    // Scene 2, round 3, wave 4 gives row 200304. Ids stay distinct as long as waves remain below
    // 100 and rounds below 1000.
    const int id = sceneNum * 100000 + roundNum * 100 + waveNum;
    const auto kinds = CommonSet::GetStrArray(singData->getRdCfgData(id, GameData::zd_rd_guaiTypes));
    const auto nums = CommonSet::GetStrArray(singData->getRdCfgData(id, GameData::zd_rd_guaiNums));
    const auto delays = CommonSet::GetStrArray(singData->getRdCfgData(id, GameData::zd_rd_delay));
    const int zhen = CommonSet::strToInt(singData->getRdCfgData(id, GameData::zd_rd_zhenType));
    // Checked before the loop, which indexes all three lists by the number of kinds. Surplus
    // amounts or delays are ignored. On a throw guaiCfgLs is already empty, so no earlier wave is
    // left in it.
    if (nums.size() < kinds.size() || delays.size() < kinds.size())
        throw std::runtime_error("roundCfg row " + std::to_string(id) + ": " + std::to_string(kinds.size()) +
                                 " monsters but " + std::to_string(nums.size()) + " amounts and " +
                                 std::to_string(delays.size()) + " delays");
    std::vector<GuaiCfgBean> wave;
    wave.reserve(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        GuaiCfgBean b;
        b.gtInt = CommonSet::strToInt(kinds[i]);
        b.guaiNum = CommonSet::strToInt(nums[i]);
        // Delays are parsed as whole seconds.
        b.delay = static_cast<float>(CommonSet::strToInt(delays[i]));
        b.zhenType = zhen;
        wave.push_back(b);
    }
    guaiCfgLs = std::move(wave);
}

// Starts one routine per group; the groups wait side by side, not one after another.
void SpawnManager::GuaiMaker() {
    if (guaiCfgLs.empty()) return;
    float t = 0;
    int n = 0;
    for (const GuaiCfgBean& b : guaiCfgLs) {
        // Each delay counts from the group before it, so delays of 0, 3 and 2 start the groups at
        // 0, 3 and 5 seconds.
        t += b.delay;
        startRoutine(createEnyms(b.gtInt, b.guaiNum, b.zhenType, t));
        n += b.guaiNum;
    }
    // Carries survivors over into the new total: with 10 counted, 7 dead and 5 coming, the total
    // becomes 8 and the dead count restarts at 0.
    singData->guaiNumWave = singData->guaiNumWave + n - singData->guaiDieNumWave;
    singData->guaiDieNumWave = 0;
}

void SpawnManager::GuaiMkLie() { GuaiMaker(); }

engine::Routine SpawnManager::createEnyms() { co_await engine::wait::seconds(1); }

// The table that ties a monster kind to its template and object name. The span stays valid after
// the return because the rows are static.
std::span<const SpawnManager::MonsterSlot> SpawnManager::monsterSlots() {
    using S = SpawnManager;
    // After the name come whether waves may send the kind, the letter of its birth area and
    // whether it joins the formation. A new kind needs a row here before a wave can create it.
    static const MonsterSlot rows[] = {
        {GuaiType::SlameHg, &S::slHuang, "slHuang"},
        {GuaiType::SlameHg_xiao, &S::slHuang_xiao, "slHuang_xiao"},
        {GuaiType::SlameHg_big, &S::slHuang_big, "slHuang_big"},
        {GuaiType::SlameHg_sup, &S::slHuang_sup, "slHuang_sup"},
        {GuaiType::SlameRed, &S::slmRed, "slmRed"},
        {GuaiType::SlameRed_xiao, &S::slmRedxiao, "slmRedxiao"},
        {GuaiType::SlameRed_big, &S::slmRedbig, "slmRedbig"},
        {GuaiType::SlameRed_sup, &S::slmRedsup, "slmRedsup"},
        {GuaiType::SlameLv, &S::slmLv, "slmLv"},
        {GuaiType::SlameLv_xiao, &S::slmLvxiao, "slmLvxiao"},
        {GuaiType::SlameLv_big, &S::slmLvbig, "slmLvbig"},
        {GuaiType::Bianfu, &S::bianfu, "bianfu"},
        {GuaiType::BianfuShi, &S::bianfuShi, "bianfuShi", false},
        {GuaiType::BianfuTou, &S::bianfuTou, "bianfuTou", true, 'B', false},
        {GuaiType::BianfuBig, &S::bianfuBig, "bianfuBig"},
        {GuaiType::Huoqiu, &S::huoqiu, "huoqiu"},
        {GuaiType::Danmu, &S::danmu, "danmu"},
        {GuaiType::DanmuTou, &S::danmuTou, "danmuTou"},
        {GuaiType::FengMo, &S::fengmo, "fengmo"},
        {GuaiType::zhizhu_xiao, &S::spider, "spider"},
        {GuaiType::RedChao, &S::redChao, "redChao", true, 'D', false},
        {GuaiType::HuoqiuJu, &S::huoqiuJu, "huoqiuJu"},
        {GuaiType::HuoqiuHei, &S::huoqiuHei, "huoqiuHei"},
        {GuaiType::BianfuTu, &S::bianfuTu, "bianfuTu"},
        {GuaiType::Sishen, &S::sishen, "sishen", true, 'D'},
        {GuaiType::SishenGu, &S::sishenGu, "sishenGu", true, 'C'},
        {GuaiType::HuomoFire, &S::huomoFire, "huomoFire"},
        {GuaiType::HuomoGong, &S::huomoGong, "huomoGong"},
        {GuaiType::HuomoXue, &S::huomoXue, "huomoXue"},
        {GuaiType::ZuandiLaser, &S::zuandiLser, "zuandiLser"},
        {GuaiType::Zuandi, &S::zuandi, "zuandi"},
        {GuaiType::ZuandiGai, &S::zuandiGai, "zuandiGai"},
        {GuaiType::FengJuRen, &S::FengJuRen, "FengJuRen"},
        {GuaiType::FengJuRen_dun, &S::fengjrDun, "fengjrDun"},
        {GuaiType::BossFenmo, &S::bossFeng, "bossFeng", true, 'B', false},
        {GuaiType::BossZuandi, &S::bossZuan, "BossZuandi", true, 'B', false},
    };
    return rows;
}

namespace {

// The row of a kind the waves send (nullptr for any other).
const SpawnManager::MonsterSlot* waveSlot(GuaiType kind) {
    // A row that exists but is barred from waves, like BianfuShi, gives nullptr just as an unknown
    // kind does.
    for (const SpawnManager::MonsterSlot& m : SpawnManager::monsterSlots())
        if (m.kind == kind) return m.wave ? &m : nullptr;
    return nullptr;
}

}  // namespace

// Both output values are set even when nullptr is returned. The pointer refers to a template
// member of this director and is valid only as long as the director is.
const engine::Prefab* SpawnManager::waveTemplate(GuaiType kind, char& born, bool& formation) const {
    const MonsterSlot* m = waveSlot(kind);
    born = m ? m->born : 'A';
    formation = m ? m->formation : true;
    return m ? &(this->*(m->field)) : nullptr;
}

// Waits out its delay, then creates a whole group in one go. An unknown kind or an amount below 1
// creates nothing.
engine::Routine SpawnManager::createEnyms(int gtInt, int gNum, int zhen, float delay) {
    co_await engine::wait::seconds(delay);
    const GuaiType kind = CommonSet::getGtByInt(gtInt);
    // tempList is shared by all groups. It works because nothing waits between this clear and
    // setPosByZhen, so another group can't mix in; a wait added in the loop would break that.
    tempList.clear();
    char born = 'A';
    bool formation = true;
    const engine::Prefab* tmpl = waveTemplate(kind, born, formation);
    if (!tmpl || gNum < 1) co_return;
    for (int i = 0; i < gNum; ++i) {
        engine::Vec3 p;
        switch (born) {
            case 'B': p = getRandomBornMid(); break;
            case 'C': p = getRandomBornFar(); break;
            case 'D': p = getRandomBornFarFar(); break;
            default: p = getRandomBornPos2(); break;
        }
        // waveSlot can't be null here, since a template was found for the same kind.
        engine::GameObject* go = makeGuai(*tmpl, waveSlot(kind)->name, p, kind);
        if (formation) tempList.emplace_back(go);
    }
    // Replaces the random birth points of the whole group; kinds that stay out of the formation
    // keep theirs.
    if (formation) setPosByZhen(zhen);
}

// Sets the monster up by kind before listing it, so whoever walks guaiStructList meets a monster
// that is already initialised.
engine::GameObject* SpawnManager::makeGuai(const engine::Prefab& tmpl, const std::string& name, engine::Vec3 pos,
                                           GuaiType kind) {
    engine::GameObject* go = engine().templates().instantiate(tmpl, pos);
    go->setName(name);
    setUpGuai(go, kind);
    guaiStru.setValue(go, static_cast<int>(kind));
    guaiStructList.push_back(guaiStru);
    return go;
}

// ---- Birth points ----

engine::Vec3 SpawnManager::getRandomBornPos2() {
    // bornGuai is in tenths of a unit: a value of 100 puts x between about 9 and 11. The height
    // lies between about -2.5 and 3.5.
    const int b = singData->bornGuai;
    const float x = static_cast<float>(CommonSet::getRandInt(b - 10, b + 10)) * 0.1f;
    const float y = static_cast<float>(CommonSet::getRandInt(-25, 35)) * 0.1f;
    return {x, y, 0};
}

// Same x range as getRandomBornPos2, but the height is kept to a middle band of about -1.2 to 1.2.
engine::Vec3 SpawnManager::getRandomBornMid() {
    const int b = singData->bornGuai;
    const float x = static_cast<float>(CommonSet::getRandInt(b - 10, b + 10)) * 0.1f;
    const float y = static_cast<float>(CommonSet::getRandInt(-12, 12)) * 0.1f;
    return {x, y, 0};
}

engine::Vec3 SpawnManager::getRandomBornFar() {
    // Doesn't depend on bornGuai: x lies between about 20 and 22.
    const float x = static_cast<float>(CommonSet::getRandInt(200, 220)) * 0.1f;
    const float y = static_cast<float>(CommonSet::getRandInt(-25, 35)) * 0.1f;
    return {x, y, 0};
}

engine::Vec3 SpawnManager::getRandomBornFarFar() {
    // Farther out still, with x between about 46 and 48.
    const float x = static_cast<float>(CommonSet::getRandInt(460, 480)) * 0.1f;
    const float y = static_cast<float>(CommonSet::getRandInt(-25, 35)) * 0.1f;
    return {x, y, 0};
}

// ---- Formation ----

void SpawnManager::shuffle(std::vector<engine::Vec3>& list) {
    const int m = static_cast<int>(list.size());
    for (int i = 0; i < m; ++i) std::swap(list[static_cast<std::size_t>(i)],
                                          list[static_cast<std::size_t>(CommonSet::getRandInt(0, m))]);
}

// Lines the group up in a column at the left edge of bornRect and then empties tempList. Members
// are dealt random slots, so the order of creation doesn't show.
void SpawnManager::setPosByZhen(int /*zhen*/) {
    const int n = static_cast<int>(tempList.size());
    if (n == 0) return;
    const FatRect& r = singData->bornRect;
    // The step is a tenth of the rectangle's height. With y1 = -2 and y2 = 3 it is 0.5, and each
    // row drawn lifts the centre by another 0.15 from 0.5.
    const float s = (r.y2 - r.y1) * 0.1f;
    const int row = CommonSet::getRandInt(0, 3);
    const float cy = (r.y1 + r.y2) / 2 + s * static_cast<float>(row) * 0.3f;
    const float cz = cy * 0.12f + 0.1f;
    const float x = r.x1;

    // Small groups are spread wider and get more slots than members, which leaves random gaps:
    // three monsters share five slots at 1.9 steps, while nine or more fill theirs at single
    // steps.
    float f = 1;
    int m = n;
    if (n == 1) { f = 2.2f; m = 3; }
    else if (n <= 3) { f = 1.9f; m = 5; }
    else if (n <= 5) f = 1.4f;
    else if (n == 6) f = 1.2f;
    else if (n <= 8) f = 1.1f;

    std::vector<engine::Vec3> slots;
    slots.reserve(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        // Alternates around the centre: i = 0, 1, 2, 3, 4 gives k = 0, -2, 2, -4, 4, which the
        // factor 0.5 turns into offsets of 0, -1, 1, -2 and 2 steps.
        const int k = i % 2 == 0 ? i : -(i + 1);
        slots.push_back({x, cy + s * static_cast<float>(k) * 0.5f * f, cz});
    }
    if (n == 1) {
        if (engine::GameObject* go = tempList[0].get())
            go->transform()->setPosition(slots[static_cast<std::size_t>(CommonSet::getRandInt(0, 3))]);
    } else {
        shuffle(slots);
        for (int i = 0; i < n; ++i)
            if (engine::GameObject* go = tempList[static_cast<std::size_t>(i)].get())
                go->transform()->setPosition(slots[static_cast<std::size_t>(i)]);
    }
    tempList.clear();
}

// ---- Helpers without a caller ----

void SpawnManager::CreateSlots(const engine::Prefab& tmpl, int n, float x, float y, float z) {
    // The copies share one point and differ by the index added to their name. They are listed as
    // Renma_a, which makes them targets for area hits.
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = engine().templates().instantiate(tmpl, {x, y, z});
        go->setName(go->name() + std::to_string(i));
        go->setLayer(8);
        guaiStru.setValue(go, static_cast<int>(GuaiType::Renma_a));
        guaiStructList.push_back(guaiStru);
    }
}

// Returns the squared distance, with no root taken: points 3 and 4 apart on x and y give 25, so
// compare it with a squared range.
float SpawnManager::distanOfTwoPos(engine::Vec3 a, engine::Vec3 b) const {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}
