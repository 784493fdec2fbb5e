// The row of every hero kind.
#include <array>

#include "battle/SpawnManager.h"
#include "core/HeroKind.h"
#include "core/HeroTags.h"
#include "core/PicsHeroHeads.h"
#include "core/PicsHeroIcons.h"
#include "core/TextsNames.h"
#include "engine/GameObject.h"
#include "heroes/DilongCtrl.h"
#include "heroes/FashiCtrl.h"
#include "heroes/HeroCtrl.h"
#include "heroes/Jujishou.h"
#include "heroes/QishiCtrl.h"
#include "heroes/TianlongCtrl.h"
#include "heroes/YuanguCtrl.h"
#include "heroes/Zhongjian.h"
#include "heroes/cry_bing.h"

namespace {

using HT = GameData::HeroType;
namespace G = GameData;

// Builds one constant table with a row of plain data for each hero kind and hands it out as a
// read-only span. A row ties a kind's tags, pictures, save place and table rows to two pieces of
// behaviour: controllerOn, which finds the kind's controller on an object, and mainSkill, a member
// of SpawnManager. The template below gives every controller class a lookup of the same shape,
// with the component returned as a HeroBase pointer, so callers can work from the row without
// naming the class. Soldiers have no row and are looked up through soldierOn instead.
template <class T> HeroBase* controller(engine::GameObject* go) { return go->getComponent<T>(); }
// Kinds whose controllers are not in the game: their objects carry none to return.
HeroBase* noController(engine::GameObject*) { return nullptr; }

// Designated initialisers must follow the order in which HeroKind declares its fields, and a field
// left out takes its default. Row position, cardNo, savePlace, fieldTurn and poolPlace are
// separate orders: the iron giant is the third row but has cardNo 6, savePlace 5 and fieldTurn 4,
// so one cannot stand in for another. A templateName must match the name registered in
// registerHeroTemplates letter for letter, as in "tieJuren". Where a row has both skill names and
// a skillRow, table N goes with 1000 + 100 * (N - 1): skName3 with 1200.
const std::array<HeroKind, 11> kRows = {{
    // knight
    {.type = HT::Qishi, .tag = &G::heroTagQishi, .objectTag = &G::heroTagQishi, .inGame = true,
     .logo = &G::logoPosQishi, .greyLogo = &G::lopHuiQishi, .changeLogo = &G::posChan_qs, .medal = &G::uiPos_card_qs,
     .relic = &G::uiPos_sts_qs, .relicOffset = 0, .skillNames = &G::skName1, .pageKey = "Qishi", .cardNo = 1,
     .rank = 1, .cost = 0, .unlockShards = 0, .startsUnlocked = true, .startsBonded = true, .deathSound = 4,
     .saveKey = "qishiMsg", .savePlace = 1, .statsRow = 1,
     .controllerOn = controller<QishiCtrl>, .fieldTurn = 1, .offFieldY = -1, .templateName = "qishi",
     .mainSkill = &SpawnManager::knightSkill, .poolPlace = 1},
    // earth dragon
    {.type = HT::Dilong, .tag = &G::heroTagDilong, .objectTag = &G::heroTagDilong, .inGame = true,
     .logo = &G::logoPosDilong, .greyLogo = &G::lopHuiDilong, .changeLogo = &G::posChan_dl,
     .medal = &G::uiPos_card_dl, .relic = &G::uiPos_sts_dl, .relicOffset = 10, .skillNames = &G::skName3,
     .pageKey = "Dilong", .cardNo = 3, .rank = 3, .cost = 100, .switchPrice = 80, .targets = 2, .deathSound = 4,
     .saveKey = "dilongMsg", .savePlace = 3, .statsRow = 11,
     .skillRow = 1200, .controllerOn = controller<DilongCtrl>, .fieldTurn = 2, .offFieldY = -1,
     .templateName = "dilong", .mainSkill = &SpawnManager::earthDragonSkill},
    // iron giant
    {.type = HT::Tiejuren, .tag = &G::heroTagTiejuren, .objectTag = &G::heroTagTiejuren, .inGame = true,
     .logo = &G::logoPosTiejuren, .greyLogo = &G::lopHuiTiejuren, .changeLogo = &G::posChan_tj,
     .medal = &G::uiPos_card_tj, .relic = &G::uiPos_sts_tj, .relicOffset = 100, .skillNames = &G::skName7,
     .pageKey = "Tiejuren", .cardNo = 6, .rank = 6, .cost = 100, .targets = 3, .deathSound = 23,
     .saveKey = "tiejurenMsg", .savePlace = 5, .statsRow = 91,
     .skillRow = 1600, .controllerOn = controller<HeroCtrl>, .fieldTurn = 4, .offFieldY = -4,
     .templateName = "tieJuren", .mainSkill = &SpawnManager::ironGiantSkill, .poolPlace = 4},
    // sky dragon
    {.type = HT::Tianlong, .tag = &G::heroTagTianlong, .objectTag = &G::heroTagTianlong, .inGame = true,
     .logo = &G::logoPosTianlong, .greyLogo = &G::lopHuiTianlong, .changeLogo = &G::posChan_tl,
     .medal = &G::uiPos_card_tl, .relic = &G::uiPos_sts_tl, .relicOffset = 20, .skillNames = &G::skName2,
     .pageKey = "Tianlong", .cardNo = 2, .rank = 2, .cost = 100, .switchPrice = 100, .targets = 2, .deathSound = 4,
     .saveKey = "tianlongMsg", .savePlace = 2, .statsRow = 21,
     .skillRow = 1100, .magic = true, .controllerOn = controller<TianlongCtrl>, .fieldTurn = 3, .offFieldY = -1,
     .templateName = "tianlong", .mainSkill = &SpawnManager::skyDragonSkill},
    // lancer
    {.type = HT::Yuangu, .tag = &G::heroTagYuangu, .objectTag = &G::heroTagYuangu, .inGame = true,
     .logo = &G::logoPosYuangu, .greyLogo = &G::lopHuiYuangu, .changeLogo = &G::posChan_yg,
     .medal = &G::uiPos_card_yg, .relic = &G::uiPos_sts_yg, .relicOffset = 80, .skillNames = &G::skName8,
     .pageKey = "Yuangu", .cardNo = 7, .rank = 7, .cost = 100, .deathSound = 65, .saveKey = "yuanguMsg",
     .savePlace = 9, .statsRow = 61, .skillRow = 1700,
     .controllerOn = controller<YuanguCtrl>, .fieldTurn = 5, .offFieldY = -4, .templateName = "yuanGu",
     .mainSkill = &SpawnManager::lancerSkill, .poolPlace = 5},
    // assassin
    {.type = HT::Cike, .tag = &G::heroTagCike, .objectTag = &G::heroTagCike, .inGame = true, .logo = &G::logoPosCike,
     .greyLogo = &G::lopHuiCike, .changeLogo = &G::posChan_ck, .medal = &G::uiPos_card_ck, .relic = &G::uiPos_sts_ck,
     .relicOffset = 70, .skillNames = &G::skName5, .pageKey = "Cike", .cardNo = 9, .rank = 9, .cost = 100,
     .pageUnlock = false, .comingSoon = true, .unlockScores = false, .saveKey = "cikeMsg", .savePlace = 4,
     .statsRow = 51, .skillRow = 1400, .magic = true, .controllerOn = noController,
     .poolPlace = 8},
    // heavy sword
    {.type = HT::Zhongjian, .tag = &G::heroTagZhongjian, .objectTag = &G::heroTagZhongjian, .inGame = true,
     .logo = &G::logoPosZhongjian, .greyLogo = &G::lopHuiZhongjian, .changeLogo = &G::posChan_zj,
     .medal = &G::uiPos_card_zj, .relic = &G::uiPos_sts_zj, .relicOffset = 30, .skillNames = &G::skName4,
     .pageKey = "Zhongj", .cardNo = 8, .rank = 8, .cost = 100, .shardUnlock = false, .targets = 2, .deathSound = 64,
     .saveKey = "zhongjianMsg", .savePlace = 7, .statsRow = 81,
     .skillRow = 1300, .controllerOn = controller<Zhongjian>, .fieldTurn = 8, .offFieldY = -4,
     .templateName = "zhongjian", .mainSkill = &SpawnManager::heavySwordSkill, .poolPlace = 7},
    // ghost warrior
    {.type = HT::Guiwu, .tag = &G::heroTagGuiwu, .objectTag = &G::heroTagGuiwu, .inGame = true,
     .logo = &G::logoPosGuiwu, .greyLogo = &G::lopHuiGuiwu, .changeLogo = &G::posChan_gw, .medal = &G::uiPos_card_gw,
     .relic = &G::uiPos_sts_gw, .relicOffset = 90, .skillNames = &G::skName6, .pageKey = "Guiwu", .cardNo = 10,
     .rank = 10, .cost = 100, .pageUnlock = false, .comingSoon = true, .saveKey = "guiwuMsg",
     .savePlace = 6, .statsRow = 71, .skillRow = 1500,
     .controllerOn = noController, .poolPlace = 6},
    // sniper
    {.type = HT::Jujishou, .tag = &G::heroTagJujishou, .objectTag = &G::heroTagJujishou, .inGame = true,
     .logo = &G::logoPosJujishou, .greyLogo = &G::lopHuiJujishou, .changeLogo = &G::posChan_jj,
     .medal = &G::uiPos_card_jj, .relic = &G::uiPos_sts_jj, .relicOffset = 40, .skillNames = &G::skName10,
     .pageKey = "Jujish", .cardNo = 5, .rank = 5, .cost = 0, .shardUnlock = false, .pageUnlock = false,
     .saveKey = "jujishouMsg", .savePlace = 10, .statsRow = 31,
     .skillRow = 1900, .controllerOn = controller<Jujishou>, .fieldTurn = 6, .offFieldY = -4,
     .templateName = "juJiShou", .poolPlace = 3},
    // mage
    {.type = HT::Fashi, .tag = &G::heroTagFashi, .objectTag = &G::heroTagFashi, .inGame = true,
     .logo = &G::logoPosFashi, .greyLogo = &G::lopHuiFashi, .changeLogo = &G::posChan_fs, .medal = &G::uiPos_card_fs,
     .relic = &G::uiPos_sts_fs, .relicOffset = 60, .skillNames = &G::skName9, .pageKey = "Fashi", .cardNo = 4,
     .rank = 4, .cost = 0, .unlockShards = 0, .startsUnlocked = true, .shardUnlock = false, .deathSound = 33,
     .saveKey = "fashiMsg", .savePlace = 8, .statsRow = 41,
     .skillRow = 1800, .magic = true, .controllerOn = controller<FashiCtrl>, .fieldTurn = 7, .offFieldY = -4,
     .templateName = "fashi", .mainSkill = &SpawnManager::mageSkill, .poolPlace = 2},
    // The dragon mage is not in the game: the sniper's portraits, no skill
    // pictures, and on the field it is looked up as the knight.
    {.type = HT::Molong, .tag = &G::heroTagMolong, .objectTag = &G::heroTagQishi, .logo = &G::logoPosJujishou,
     .greyLogo = &G::lopHuiJujishou, .changeLogo = &G::posChan_ml, .medal = &G::uiPos_card_ml, .saveKey = "molongMsg",
     .savePlace = 11, .statsRow = 101, .skillRow = 2000},
}};

}  // namespace

// The span points straight at the static table, so nothing is copied and it stays valid for the
// whole run. Callers meet the rows in table order, not in cardNo order, and they also meet kinds
// that cannot be fielded: the dragon mage sets neither inGame nor controllerOn, the assassin and
// the ghost warrior have no templateName, and the sniper has no mainSkill. Check a field before
// calling or building through it. A change to the number of rows must go with the size given in
// the array type.
std::span<const HeroKind> heroKinds() { return kRows; }

// All six soldier templates carry the same cry_bing component, so a single lookup serves them and
// no table row is needed. The object is dereferenced at once and must not be null. An object
// without that component, such as a hero, gives a null result, which lets a caller use the call as
// a test for a soldier. The conversion to HeroBase relies on cry_bing deriving from it, as the
// controllers named in the table do.
HeroBase* soldierOn(engine::GameObject* go) { return go->getComponent<cry_bing>(); }
