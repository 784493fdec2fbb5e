// The forge's tabs and its info pop-ups of pieces, materials and gold.
#include <string>

#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/SingtonData.h"
#include "core/TextsNames.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "lobby/ZhuzaoMgr.h"

namespace {

// An unset label is skipped, so a pop-up that lacks one still fills the rest.
void put(const ZhuzaoMgr::TextRef& t, const std::string& s) {
    if (engine::Text* x = t.get()) x->setText(s);
}

void picture(const ZhuzaoMgr::ImageRef& i, const std::string& path) {
    if (engine::Image* x = i.get()) x->setSprite(path);
}

const std::string& column(int id, const char* key) { return SingtonData::getInstance()->getEquipData(id, key); }

// The two stat lines of a piece by its equipment type.
std::pair<std::string, std::string> statLines(int id) {
    // Only fangju fills the second line. A shipin breaks out to the health line at the bottom, and
    // a type that matches no case ends there too, so the first line is never empty.
    switch (CommonSet::equipType(id)) {
        case GameData::EquipType::wuqi:
            return {column(id, "distribute") + "+" + column(id, "effect1"), ""};
        case GameData::EquipType::fangju:
            return {"物理防御+" + column(id, "effect1"), "魔法防御+" + column(id, "effect2")};
        case GameData::EquipType::shipin:
            break;
    }
    return {"生命值+" + column(id, "effect1"), ""};
}

// Any suit without a case of its own, noSuit included, gets the suitXiuluo texts; showPiece keeps
// noSuit pieces away from here by sending them to showEquip.
const std::array<std::string, 5>& suitTexts(GameData::SuitType s) {
    switch (s) {
        case GameData::SuitType::miyin:
            return GameData::suitMiyin;
        case GameData::SuitType::dashu:
            return GameData::suitDashu;
        case GameData::SuitType::yue:
            return GameData::suitYue;
        default:
            return GameData::suitXiuluo;
    }
}

}  // namespace

// `which` indexes all three arrays, so they must keep the same order: 0 wqNode, 1 fjNode, 2
// shiNode. The chosen tab shows its selected button and its node, the other two their plain
// buttons.
void ZhuzaoMgr::showTab(int which) {
    const ObjRef* plain[] = {&btWq, &btFj, &btShi};
    const ObjRef* selected[] = {&btWq_s, &btFj_s, &btShi_s};
    const ObjRef* nodes[] = {&wqNode, &fjNode, &shiNode};
    for (int i = 0; i < 3; ++i) {
        engine::setShown(*selected[i], i == which);
        engine::setShown(*plain[i], i != which);
        engine::setShown(*nodes[i], i == which);
    }
}

void ZhuzaoMgr::clWuqi() {
    playSound(26);
    showTab(0);
}

void ZhuzaoMgr::clFangju() {
    playSound(26);
    showTab(1);
}

void ZhuzaoMgr::clShipin() {
    playSound(26);
    showTab(2);
}

void ZhuzaoMgr::showPiece(int id) {
    playSound(26);
    // InsID is stored before showEquip or showSuit checks the range, so it changes even when the
    // id opens no pop-up.
    InsID = id;
    if (CommonSet::getSuit(id) == GameData::SuitType::noSuit)
        showEquip(id);
    else
        showSuit(id);
}

void ZhuzaoMgr::clLogoShow() { showPiece(showID); }

void ZhuzaoMgr::clHerLeft() { showPiece(cailID); }

void ZhuzaoMgr::clHerMid() {
    playSound(26);
    // ncaiID names a material and not a piece, so it skips the suit choice of showPiece; -1 means
    // gold.
    InsID = ncaiID;
    showNCai(ncaiID);
}

void ZhuzaoMgr::clJinLogo() {
    playSound(26);
    showJin();
}

void ZhuzaoMgr::popUp(const ObjRef& panel) {
    if (!panel) return;
    panel->setActive(true);
    engine::Transform* t = panel->transform();
    // The scale goes back to 1 first, so a panel reopened in the middle of a punch does not start
    // from a swollen size.
    t->setLocalScale({1, 1, 1});
    engine::tween::punchScale(t, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
}

void ZhuzaoMgr::showEquip(int id) {
    // Valid ids run from 1 to 68. The check stands before popUp, so an unset id of 0 opens nothing
    // instead of an empty panel.
    if (id <= 0 || id > kPieces) return;
    popUp(equipShow);
    put(insName, column(id, "equip_name"));
    picture(insLogo, CommonSet::getEquipLogo(id));
    const auto [a, b] = statLines(id);
    put(insTxt1, a);
    put(insTxt2, b);
    put(insDetails, column(id, "equip_name"));
}

void ZhuzaoMgr::showSuit(int id) {
    if (id <= 0 || id > kPieces) return;
    popUp(equipShowSuit);
    put(stName, column(id, "equip_name"));
    picture(stLogo, CommonSet::getEquipLogo(id));
    const auto [a, b] = statLines(id);
    put(stTxt1, a);
    put(stTxt2, b);
    const auto& texts = suitTexts(CommonSet::getSuit(id));
    put(stType, texts[0]);
    // Entries 1 and 2 are alternatives, picked by the piece's "distribute" column; entries 0, 3
    // and 4 are shown for every piece of the suit.
    put(stIns1, column(id, "distribute") == "法术攻击" ? texts[2] : texts[1]);
    put(stIns2, texts[3]);
    put(stIns3, texts[4]);
}

void ZhuzaoMgr::showNCai(int id) {
    popUp(equipShowCai);
    // Gold has no material entry to look up, so its texts are set here and the lookups below are
    // skipped.
    if (id == -1) {
        put(caiName, "金币");
        picture(caiLogo, CommonSet::getEquipLogo(-1));
        put(caiDetail, "普通货币");
        return;
    }
    put(caiName, CommonSet::getCaiName(id));
    picture(caiLogo, CommonSet::getCaiLogo(id));
    put(caiDetail, CommonSet::getCaiDrop(id));
}

void ZhuzaoMgr::showJin() { popUp(equipShowJin); }
