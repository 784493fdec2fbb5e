// Set-up of a monster by kind: clip names, ranges, cooldowns, life bar, table
// statistics, level factors and difficulty.
#include "combat/GuaiCtrl.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "combat/GuaiTraits.h"
#include "core/ColumnsRound.h"
#include "core/CommonSet.h"
#include "core/GuaiNumbers.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"

namespace {

using G = GameData::GuaiType;
using E = GameData::EasyGT;

// Clip names a kind uses instead of the monster's defaults (null: the default).
struct Clips {
    // These point to string literals, which lets the whole table be built at compile time.
    // kindValues copies the names that are set into the component's strings.
    const char* idle = nullptr;
    const char* move = nullptr;
    const char* attack = nullptr;
    const char* skill = nullptr;
    const char* skill2 = nullptr;
    const char* skill3 = nullptr;
    const char* skill4 = nullptr;
    const char* death = nullptr;
    const char* no = nullptr;
    const char* yes = nullptr;
};

// Since -1 is the marker, no row can set -1 itself. Zero is a real value: RedChao starts its
// skillTimer at 0.
constexpr float kKeep = -1;  // a number the kind leaves as it is

// Cooldowns and scales a kind sets beyond its row's numbers.
struct Extras {
    // For this field, keeping means 1, because initSetByType resets effScal just before the row is
    // applied. The other fields keep whatever the component already holds.
    float effScal = kKeep;
    float kaSkCD = kKeep;
    float kaSkCD2 = kKeep;
    float skillCd2 = kKeep;
    float kaAtkCD = kKeep;
    float skillTimer = kKeep;
    // This can raise ifDown but not clear it; false leaves the flag alone.
    bool down = false;  // enters under the ground
};

// Everything the set-up decides by kind: times, ranges, cooldowns, life bar
// offset, attack family (_gongType), movement class, whether it has a skill.
struct KindRow {
    // Rows fill these members by position, so the order of the declarations is part of the table's
    // format. A new member in the middle shifts the values of the rows after it, often without a
    // compile error.
    GuaiNumbers ids;  // kind, its guaiData row, its wave number
    // SlameHg reads: idle time 0.55, attack time 1.1, attack range 1.3, search range 4.5, attack
    // cooldown 1, skill cooldown 5, life bar offset 0.5 across and 0.3 up.
    float timeIdle, timeAttack, atkRange, seekRange, atkCd, skCd, barX, barY;
    int gongType = 1;
    E easy = E::jin;
    bool skill = false;
    Clips clips = {};
    Extras extras = {};
    GuaiTraits traits = {};
};

// Idle and move share one clip here, and so do attack and skill. The fields left out stay null, so
// skill2 to skill4, no and yes keep the component's names.
constexpr Clips kSlime{.idle = "待机和移动", .move = "待机和移动", .attack = "攻击", .skill = "攻击", .death = "死亡"};
constexpr Clips kBat{.idle = "移动", .move = "移动", .skill = "攻击"};
// Unlike kBat this leaves move out, so the big bats walk with the default move clip.
constexpr Clips kBigBat{.idle = "移动", .skill = "攻击"};
constexpr Clips kBomber{.idle = "待机和移动", .move = "待机和移动", .skill = "投弹攻击"};
// Attack, skill and death are one and the same clip, in which the fireball blows itself up.
constexpr Clips kFireball{.idle = "移动", .move = "移动", .attack = "自爆", .skill = "自爆", .death = "自爆"};
constexpr Clips kFireDemon{.idle = "待机", .move = "待机", .skill = "攻击"};
// This scales the effects; the size of the body is bodyScale in the row's traits. A big kind
// therefore sets both, as SlameHg_big does with 2 and 1.3.
constexpr Extras kBig{.effScal = 2};
constexpr Extras kSuper{.effScal = 2, .kaSkCD = 0.3f};
constexpr Extras kCaster{.kaSkCD = 0.1f};

// One row per kind, in kind order: its numbers (0: none), then its set-up.
// Wave number 51 calls the green slime king, which reads the yellow slime's
// row (a kind without a row reads row 8); row 51, the driller clone, has no
// wave number.
constexpr std::array<KindRow, 47> kKinds{{
    {{G::SlameHg, 8, 8}, 0.55f, 1.1f, 1.3f, 4.5f, 1.0f, 5.0f, 0.5f, 0.3f, 1, E::jin, false, kSlime, {},
     {.deathSound = {11}}},
    {{G::SlameHg_xiao, 1, 1}, 0.6f, 1.1f, 1.1f, 4.5f, 1.0f, 5.0f, 0.5f, 0.4f, 1, E::jin, false, kSlime, {},
     {.deathSound = {11}, .bodyScale = 0.7f}},
    {{G::SlameHg_big, 19, 19}, 0.55f, 1.5f, 1.7f, 4.5f, 0.5f, 5.0f, 0.5f, 0.3f, 1, E::jin, false, kSlime, kBig,
     {.deathSound = {30, 2}, .bodyScale = 1.3f}},
    {{G::SlameHg_sup, 47, 47}, 0.55f, 1.2f, 1.7f, 4.5f, 0.5f, 5.0f, 0.5f, 0.3f, 1, E::jin, false, kSlime, kSuper,
     {.splits = true, .deathSound = {30, 2}, .bodyScale = 1.5f, .hooks = {.cast = &GuaiBase::castSplit}}},
    {{G::SlameLv, 9, 9}, 0.55f, 1.1f, 1.3f, 4.5f, 1.0f, 5.0f, 0.5f, 0.3f, 1, E::jin, false, kSlime},
    {{G::SlameLv_xiao, 2, 2}, 0.6f, 1.1f, 1.1f, 4.5f, 1.0f, 5.0f, 0.5f, 0.4f, 1, E::jin, false, kSlime, {},
     {.bodyScale = 0.7f}},
    {{G::SlameLv_big, 20, 20}, 0.55f, 1.5f, 1.7f, 4.5f, 0.5f, 5.0f, 0.5f, 0.3f, 1, E::jin, false, kSlime, kBig,
     {.bodyScale = 1.3f}},
    {{G::SlameLv_sup, 0, 51}, 1.15f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f, 1, E::jin, false, {}, {},
     {.bodyScale = 1.5f}},
    {{G::SlameLan, 0, 0}, 1.15f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f},
    {{G::SlameLan_xiao, 4, 4}, 1.15f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f, 1, E::jin, false, {}, {},
     {.bodyScale = 0.7f}},
    {{G::SlameLan_big, 0, 0}, 1.15f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f, 1, E::jin, false, {}, {},
     {.bodyScale = 1.3f}},
    {{G::SlameLan_sup, 0, 0}, 1.15f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f, 1, E::jin, false, {}, {},
     {.bodyScale = 1.5f}},
    {{G::SlameRed, 10, 10}, 0.55f, 1.1f, 1.3f, 4.5f, 1.0f, 5.0f, 0.5f, 0.3f, 1, E::jin, false, kSlime, {},
     {.deathSound = {11}}},
    {{G::SlameRed_xiao, 3, 3}, 0.6f, 1.1f, 1.1f, 4.5f, 1.0f, 5.0f, 0.5f, 0.4f, 1, E::jin, false, kSlime, {},
     {.deathSound = {11}, .bodyScale = 0.7f}},
    {{G::SlameRed_big, 21, 21}, 0.55f, 1.5f, 1.7f, 4.5f, 0.5f, 5.0f, 0.5f, 0.3f, 1, E::jin, false, kSlime, kBig,
     {.deathSound = {30, 2}, .bodyScale = 1.3f}},
    {{G::SlameRed_sup, 50, 50}, 0.55f, 1.2f, 1.7f, 4.5f, 0.5f, 5.0f, 0.5f, 0.3f, 1, E::jin, false, kSlime, kSuper,
     {.splits = true, .deathSound = {30, 2}, .bodyScale = 1.5f, .hooks = {.cast = &GuaiBase::castSplit}}},
    {{G::LanFly, 6, 6}, 1.15f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f},
    {{G::zhizhu_xiao, 7, 7}, 0.6f, 1.1f, 1.1f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f, 1, E::jin, false, {.skill = "自爆",
     .death = "自爆"}, {}, {.bodyScale = 0.7f, .blast = {.effect = 3, .sound = {28, 2}}}},
    {{G::Bianfu, 15, 15}, 0.95f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.55f, 0.4f, 1, E::fly, false, kBat, {}, {.bat = true,
     .seeksNoTarget = true, .deathSound = {10}, .freezeKills = true}},
    {{G::BianfuBig, 26, 26}, 0.95f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.55f, 0.4f, 1, E::fly, false, kBigBat, kBig,
     {.bat = true, .deathSound = {10}, .bodyScale = 1.3f}},
    {{G::BianfuTou, 27, 27}, 0.95f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.6f, 0.5f, 1, E::fly, false, kBigBat, {},
     {.bat = true, .seeksNoTarget = true, .deathSound = {10}, .carriesBat = true}},
    {{G::BianfuShi, 5, 5}, 0.55f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.4f, 0.4f, 4, E::jin, false, {.move = "待机",
     .attack = "爆炸", .skill = "预警", .death = "爆炸"}},
    {{G::BianfuTu, 16, 16}, 0.95f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.55f, 0.4f, 1, E::fly, false, kBat, {}, {.bat = true,
     .deathSound = {10}}},
    {{G::BingdunChe, 0, 0}, 1.15f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f},
    {{G::Renma_a, 0, 0}, 1.15f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f},
    {{G::Renma_b, 0, 0}, 0.95f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f},
    {{G::FengMo, 17, 17}, 0.95f, 1.1f, 14.1f, 14.5f, 1.0f, 5.0f, 0.7f, 0.5f, 2, E::yuan, true, {.idle = "待机和移动",
     .move = "待机和移动", .skill = "攻击"}, kCaster, {.castClock = true, .deathSound = {41},
     .castStart = CastStart::atTarget, .castWait = {5, 8}, .castShout = {40}, .hooks = {.cast = &GuaiBase::castWind}}},
    {{G::FengMoJu, 0, 0}, 1.15f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f},
    {{G::Danmu, 18, 18}, 1.95f, 1.1f, 14.1f, 14.5f, 1.0f, 1.5f, 0.65f, 0.5f, 2, E::yuan, true, kBomber, kCaster,
     {.castClock = true, .deathSound = {31, 2}, .castStart = CastStart::windUp, .castWait = {2, 4},
      .hooks = {.cast = &GuaiBase::castThreeShots}}},
    {{G::DanmuTou, 29, 29}, 0.95f, 1.1f, 14.1f, 14.5f, 1.0f, 1.5f, 0.65f, 0.5f, 2, E::yuan, true, kBomber, kCaster,
     {.castClock = true, .deathSound = {31, 2}, .castStart = CastStart::windUp, .castWait = {13, 22, 0.1f},
      .hooks = {.cast = &GuaiBase::castLob}}},
    {{G::FengJuRen, 34, 34}, 0.9f, 0.9f, 1.8f, 4.5f, 1.0f, 5.0f, 0.5f, 0.35f, 1, E::jin, true, {.move = "待机",
     .skill = "攻击"}, kBig, {.armoured = true, .heavy = true, .deathSound = {24}, .bodyScale = 1.3f}},
    {{G::FengJuRen_dun, 42, 42}, 0.9f, 0.9f, 1.8f, 4.5f, 1.0f, 5.0f, 0.5f, 0.35f, 1, E::jin, true, {.move = "待机",
     .skill = "蓄力", .skill2 = "盾牌破裂"}, kBig,
     {.frontShield = true, .heavy = true, .deathSound = {24}, .bodyScale = 1.3f}},
    {{G::Huoqiu, 12, 12}, 0.55f, 1.1f, 1.3f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f, 3, E::jin, false, kFireball, {},
     {.blast = {.effect = 3, .sound = {8}}}},
    {{G::HuoqiuJu, 13, 13}, 0.55f, 1.1f, 1.3f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f, 3, E::jin, false, kFireball, {},
     {.seeksNoTarget = true, .blast = {.effect = 3, .rise = 1, .scale = 2, .sound = {8}}}},
    {{G::HuoqiuHei, 14, 14}, 0.55f, 1.1f, 1.3f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f, 3, E::jin, false, kFireball, {},
     {.blast = {.effect = 15, .sound = {8}}}},
    {{G::RedChao, 36, 36}, 1.1f, 1.1f, 14.1f, 14.5f, 1.0f, 4.5f, 0.7f, 0.6f, 5, E::noMove, true, {.move = "待机",
     .attack = "召唤", .skill = "召唤", .death = "死亡自爆", .no = "死亡抖动"}, {.kaSkCD = 0.2f, .skillTimer = 0},
     {.seeksNoTarget = true, .skillClock = true, .idlesAfterWindUp = true, .heavy = true, .windUpShake = 0.5f,
      .hooks = {.cast = &GuaiBase::callSpiders}}},
    {{G::Zuandi, 39, 39}, 1.1f, 1.1f, 1.5f, 4.5f, 0.5f, 5.0f, 0.8f, 0.5f, 9, E::jin, false, {.skill = "攻击",
     .no = "钻入地面", .yes = "钻出地面"}, {.effScal = 2, .down = true}, {.heavy = true, .deathSound = {15, 2},
     .bodyScale = 1.3f, .hooks = {.step = &GuaiBase::zuandiStep}}},
    {{G::ZuandiLaser, 33, 33}, 0.95f, 1.1f, 14.1f, 14.5f, 1.0f, 7.0f, 0.3f, 0.3f, 7, E::randMove, true, {.move = "待机",
     .skill = "蓄力", .no = "钻入地面", .yes = "钻出地面"}, {.kaSkCD = 0.1f, .down = true},
     {.hooks = {.step = &GuaiBase::laserStep}}},
    {{G::ZuandiGai, 51, 0}, 1.1f, 1.1f, 1.5f, 4.5f, 0.5f, 5.0f, 1.0f, 1.0f, 9, E::randMove, false, {.skill = "攻击",
     .no = "钻入地面", .yes = "地下移动"}, {.effScal = 1}, {.toCentre = true}},
    {{G::Sishen, 23, 23}, 1.15f, 1.4f, 14.1f, 14.5f, 1.0f, 5.0f, 0.25f, 0.2f, 7, E::jin, true, {.move = "待机",
     .attack = "攻击", .skill = "攻击"}, {.kaSkCD = 0.1f, .skillTimer = 1}, {.skillClock = true, .idlesAfterWindUp = true,
     .deathSound = {3, 2}, .appearAhead = 1.0f, .appearsPastEdge = true, .strikesOnAppear = true,
     .hooks = {.step = &GuaiBase::sishenStep, .idle = &GuaiBase::sishenIdle}}},
    {{G::SishenGu, 24, 24}, 1.25f, 1.5f, 14.1f, 14.5f, 1.0f, 5.0f, 0.25f, 0.2f, 2, E::yuan, true, {.move = "待机",
     .skill = "禁锢"}, {.kaSkCD = 0.4f}, {.skillClock = true, .idlesAfterWindUp = true, .deathSound = {3, 2},
     .aim = CasterAim::groundUnits, .castStart = CastStart::atTarget, .castWait = {5, 8}, .appearsAtPost = true,
     .hooks = {.cast = &GuaiBase::castBind}}},
    {{G::HuomoGong, 31, 31}, 0.95f, 1.1f, 14.1f, 14.5f, 1.0f, 8.0f, 0.7f, 0.5f, 2, E::yuan, true, kFireDemon, kCaster,
     {.skillClock = true, .deathSound = {7, 2}, .aim = CasterAim::crystal, .castStart = CastStart::markTarget,
      .castWait = {5, 9}, .aimWait = 3, .hooks = {.cast = &GuaiBase::castFireArrow}}},
    {{G::HuomoFire, 30, 30}, 0.95f, 1.1f, 14.1f, 14.5f, 1.0f, 8.0f, 0.7f, 0.5f, 2, E::yuan, true, kFireDemon, kCaster,
     {.skillClock = true, .deathSound = {7, 2}, .aim = CasterAim::units, .castStart = CastStart::atTarget,
      .castWait = {4, 8}, .hooks = {.cast = &GuaiBase::castFireBomb}}},
    {{G::HuomoXue, 32, 32}, 0.95f, 1.1f, 14.1f, 14.5f, 1.0f, 8.0f, 0.7f, 0.5f, 2, E::yuan, true, kFireDemon, kCaster,
     {.skillClock = true, .deathSound = {7, 2}, .castStart = CastStart::skill, .castWait = {4, 4},
      .hooks = {.cast = &GuaiBase::castHeal}}},
    {{G::BossFenmo, 46, 46}, 0.95f, 1.0f, 1.6f, 6.5f, 1.0f, 5.0f, 1.2f, 0.8f, 1, E::jin, false, {.move = "待机",
     .attack = "普攻", .skill = "技能1", .skill2 = "技能2"}, {.kaSkCD = 0.55f, .kaSkCD2 = 0.6f, .skillCd2 = 6,
     .kaAtkCD = 0.6f}, {.controlImmune = true, .skillClock = true, .heavy = true, .deathSound = {18, 2},
     .bodyScale = 1.8f, .wideSearch = true, .bossMusic = true, .skillClock2 = true, .killProof = true,
     .strikesInClip = true, .strikeSound = {17, 2},
     .hooks = {.step = &GuaiBase::bossFenmoWalker, .cast = &GuaiBase::castSwordWave, .cast2 = &GuaiBase::throwSword}}},
    {{G::BossSlm, 0, 0}, 1.15f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f, 1, E::jin, false, {}, {}, {.heavy = true,
     .bodyScale = 1.8f}},
    {{G::BossZuandi, 45, 45}, 0.95f, 1.0f, 1.6f, 6.5f, 1.0f, 5.0f, 0.4f, 0.4f, 8, E::jin, false,
     {.skill = "弹幕三连射", .skill2 = "召唤小蜘蛛", .skill3 = "地下召唤小蜘蛛", .skill4 = "背盖分身", .no = "钻入地面",
      .yes = "钻出地面"},
     {.effScal = 2, .kaSkCD = 0.55f, .kaSkCD2 = 0.6f, .skillCd2 = 6, .down = true},
     {.controlImmune = true, .heavy = true, .deathSound = {15, 2}, .bodyScale = 1.8f, .bossMusic = true,
      .killProof = true, .hooks = {.step = &GuaiBase::bossZuandiStep}}},
}};

// rowOf and guaiTraits use the kind's number as the index, so a row in the wrong place would give
// one kind another's numbers and hooks. Checking here turns that into a build error. A new kind
// added at the end of the enum without a row still passes the check and gets the fallback set-up,
// so add its row and raise the array size together.
constexpr bool inKindOrder() {
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (static_cast<std::size_t>(kKinds[i].ids.kind) != i) return false;
    return true;
}
static_assert(inKindOrder(), "the kind table lists every kind in kind order");

// A kind outside the table (a damaged wave row) sets up as a plain walker.
constexpr KindRow kPlain{{G::SlameHg, 0, 0}, 1.15f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f};

// The ids are copied into an array of their own at compile time, so guaiNumbers can hand them out
// as one contiguous span without exposing KindRow, which is private to this source.
constexpr auto kNumbers = [] {
    std::array<GuaiNumbers, kKinds.size()> n{};
    for (std::size_t i = 0; i < kKinds.size(); ++i) n[i] = kKinds[i].ids;
    return n;
}();

// The parameter may hold a number that names no kind, since initSetByType casts a plain int. Going
// through size_t makes a negative number wrap to a huge one, so the single comparison covers both
// ends.
const KindRow& rowOf(G gt) {
    const auto i = static_cast<std::size_t>(gt);
    return i < kKinds.size() ? kKinds[i] : kPlain;
}

}  // namespace

// The span looks at a constant with static storage, so callers may keep it. Entries stand in kind
// order, and a 0 in the row or wave number means none, not a number to match.
std::span<const GuaiNumbers> guaiNumbers() { return kNumbers; }

// The fallback agrees with rowOf: kPlain leaves its traits at their defaults, just as none does.
// Both results are static constants, so the reference stays valid and can be held across frames.
const GuaiTraits& guaiTraits(GameData::GuaiType gt) {
    static constexpr GuaiTraits none{};
    const auto i = static_cast<std::size_t>(gt);
    return i < kKinds.size() ? kKinds[i].traits : none;
}

// Copies a row into the component in two ways. The times, ranges, cooldowns and flags of the first
// block are overwritten for every kind; clips and extras are written where the row sets them. The
// result therefore depends on the defaults the component starts with, and a second call for
// another kind keeps earlier clips that the new row does not name.
void GuaiCtrl::kindValues(GameData::GuaiType gt) {
    const KindRow& r = rowOf(gt);
    time_idle = r.timeIdle;
    time_attack = r.timeAttack;
    attackRange = r.atkRange;
    searchRange = r.seekRange;
    attackCd = r.atkCd;
    skillCd = r.skCd;
    xueCao_per = r.barX;
    xueCao_per_y = r.barY;
    _gongType = r.gongType;
    _easyGT = r.easy;
    haveAtk = true;
    haveSK = r.skill;

    const Clips& c = r.clips;
    using ClipSet = std::pair<std::string*, const char*>;
    // Pairs each clip member with the row's name for it. For Bianfu, idle, move and skill are
    // replaced while attack and death keep their defaults. A field added to Clips has no effect
    // until it gets a pair here.
    for (const auto& [clip, name] : {ClipSet{&aniType_idle, c.idle}, ClipSet{&aniType_move, c.move},
                                     ClipSet{&aniType_attack, c.attack}, ClipSet{&aniType_skill, c.skill},
                                     ClipSet{&aniType_skill2, c.skill2}, ClipSet{&aniType_skill3, c.skill3},
                                     ClipSet{&aniType_skill4, c.skill4}, ClipSet{&aniType_death, c.death},
                                     ClipSet{&aniType_not, c.no}, ClipSet{&aniType_yes, c.yes}})
        if (name) *clip = name;

    const Extras& x = r.extras;
    using NumberSet = std::pair<float*, float>;
    // An exact comparison of floats is sound here, because an unset field holds a copy of kKeep
    // that no arithmetic has touched.
    for (const auto& [value, v] : {NumberSet{&effScal, x.effScal}, NumberSet{&kaSkCD, x.kaSkCD},
                                   NumberSet{&kaSkCD2, x.kaSkCD2}, NumberSet{&skillCd2, x.skillCd2},
                                   NumberSet{&kaAtkCD, x.kaAtkCD}, NumberSet{&skillTimer, x.skillTimer}})
        if (v != kKeep) *value = v;
    // The bat carrier starts with ifTou cleared and a random touLent in steps of a tenth; a draw
    // of 23 gives 2.3. The draw is made anew at each set-up, so carriers of one wave can differ.
    if (r.traits.carriesBat) {
        ifTou = false;
        touLent = static_cast<float>(CommonSet::getRandInt(0, 50)) * 0.1f;
    }
    if (x.down) ifDown = true;
}

// Builds the monster in layers, each working on the one before: the kind's row, the guaiData
// statistics, the level's factors, then difficulty and wave. The order matters, because the later
// layers multiply what the earlier ones stored and attack is cut to a whole number between them.
void GuaiCtrl::initSetByType(int gt) {
    _gt = static_cast<GameData::GuaiType>(gt);
    npT = GameData::NpcTp::guai;
    // Must come before kindValues; set afterwards, it would wipe out the 2 that the big kinds ask
    // for.
    effScal = 1;
    kindValues(_gt);
    searchGao = 1.6f;
    // Takes the scale the object has at this moment, so a scale meant to count has to be set
    // before the call.
    model_per = transform()->localScale().x;

    SingtonData* s = SingtonData::getInstance();
    sington = s;
    // The table row is not the kind's number: SlameHg stands first in the kind order but reads row
    // 8. Index the table with this value and guaiTraits with _gt.
    const int row = CommonSet::getIdByGT(_gt);
    priceZhao = CommonSet::strToInt(s->getGuaiData(row, GameData::zd_gw_drop));
    isMagic = CommonSet::strToInt(s->getGuaiData(row, GameData::zd_gw_ifMo)) != 0;
    // One attack number serves both sorts of monster, and isMagic picks the column it comes from,
    // so the flag has to be read first.
    herGong = CommonSet::strToInt(s->getGuaiData(row, isMagic ? GameData::zd_gw_mogong : GameData::zd_gw_gong));
    _life_begin = _life_now = CommonSet::strToInt(s->getGuaiData(row, GameData::zd_gw_hp));
    // speed_set keeps the raw table number, while speedStar is that number times 0.02, so 50
    // becomes 1.0. The wave bonuses in setByDegree use the same factor and so count in table
    // units.
    const int tableSpeed = CommonSet::strToInt(s->getGuaiData(row, GameData::zd_gw_speed));
    speed_set = static_cast<float>(tableSpeed);
    speedStar = static_cast<float>(tableSpeed) * 0.02f;

    if (s->roundMod == GameData::RoundMod::fangxian) priceZhao /= 2;

    // Scene 3, round 7 gives key 3007. The keys stay distinct as long as round numbers are below
    // 1000.
    const int levelKey = s->sceneNum * 1000 + s->roundNum;
    // Despite their names these two are whole multipliers, not amounts to add: 1 leaves a number
    // unchanged and 1.25 raises it by a quarter.
    const double hpAdd = CommonSet::strToFlo(s->getRdData(levelKey, GameData::rdDt_hpPer));
    const double atkAdd = CommonSet::strToFlo(s->getRdData(levelKey, GameData::rdDt_gPer));
    // The cast drops the fraction: an attack of 30 with a factor of 1.25 is 37.5 and becomes 37.
    herGong = static_cast<int>(atkAdd * herGong);
    // Starting and current life get the same rounded value, so the monster begins at full life.
    // For example, 150 with a factor of 1.25 gives 187.
    _life_begin = _life_now = std::trunc(_life_begin * hpAdd);

    setByDegree();
    // speed is copied last because setByDegree raises speedStar by the wave bonus; copied earlier,
    // it would miss that bonus.
    speed = speedStar;
}

// Multiplies the stored numbers in place, so each further call applies the difficulty again on
// top. initSetByType calls it once, after it has written fresh values.
void GuaiCtrl::setByDegree() {
    // Falls back to the singleton when sington has not been set, so the method does not depend on
    // initSetByType having stored it.
    SingtonData* s = sington ? sington : SingtonData::getInstance();
    const float wave = static_cast<float>(s->nowWave);
    // A degree other than these three changes nothing. From a table life of 100, with a level
    // factor of 1, the cases give 160, 480 and 928.
    switch (s->degree) {
        case GameData::EasyLv::com:
            // Attack drops its fraction again here, after the level factor has already been cut:
            // 25 becomes 22.
            herGong = static_cast<int>(herGong * 0.9);
            _life_begin *= 1.6;
            // Current life is scaled by the same factor as starting life in every case, which
            // keeps the share of life left unchanged.
            _life_now *= 1.6;
            // Speed grows with the wave number by addition, whatever the kind's own speed. At wave
            // 10 this adds 0.4, the hard case 0.8 and diyu 1.0, so slow kinds gain the most in
            // proportion.
            speedStar += wave * 2 * 0.02f;
            break;
        case GameData::EasyLv::hard:
            herGong *= 2;
            _life_begin *= 3 * 1.6;
            _life_now *= 3 * 1.6;
            speedStar += wave * 4 * 0.02f;
            break;
        case GameData::EasyLv::diyu:
            herGong = static_cast<int>(herGong * 3.4);
            _life_begin *= 5.8 * 1.6;
            _life_now *= 5.8 * 1.6;
            speedStar += wave * 5 * 0.02f;
            break;
    }
    // Stands outside the switch so that it runs at every difficulty. The music is tied to the
    // set-up of a boss whose row sets bossMusic, such as BossFenmo, and a further call of this
    // method asks for it again.
    if (guaiTraits(_gt).bossMusic) bossMusic();
}

// Passes the engine's start call to the shared monster code. The set-up by kind is a separate
// entry point, initSetByType, which needs the kind's number as its argument.
void GuaiCtrl::start() { initStart(); }

// The whole frame is run by the shared code, which reaches a kind's own behaviour through the
// hooks in its row. A new kind is therefore added in the table, not here.
void GuaiCtrl::update() { frameStep(); }
