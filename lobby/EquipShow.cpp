/*
 * Fills the detail view of one piece and offers the drawing steps that the compare view reuses.
 * `setByPar` stores the parameters, picks the buttons and calls `showEquip`, which writes the
 * texts, draws the suit block and then shifts the nodes under it by whether there is a suit. The
 * static helpers keep no state of their own, so both views can call them for different pieces in
 * turn.
 */
#include "lobby/EquipShow.h"

#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "core/TextsNames.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Transform.h"
#include "lobby/UISetting.h"

namespace {

void put(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (engine::Text* x = t.get()) x->setText(s);
}

// Splits 0xRRGGBB into channels from 0 to 1, fully opaque: 0x55FF00 gives 85/255, 1 and 0, a
// bright green.
engine::Color hexColour(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, 1};
}

}  // namespace

void EquipShow::start() {
    sington = SingtonData::getInstance();
    lobby();
}

// Keeps the lobby after the first successful search; a failed search is tried again on the next
// call.
UISetting* EquipShow::lobby() {
    if (!uim)
        if (engine::GameObject* c = engine().find("Canvas")) uim = c->getComponent<UISetting>();
    return uim.get();
}

// The kind of `formatId` picks the layout while the numbers come from `id`. A weapon uses its own
// "distribute" text as the caption, armour fills both lines, and other kinds use `lifeCaption`.
// The second line is empty rather than missing, so callers can write both and old text is cleared.
std::array<std::string, 2> EquipShow::statLines(int id, int formatId, const std::string& lifeCaption) {
    SingtonData* s = SingtonData::getInstance();
    const std::string& e1 = s->getEquipData(id, "effect1");
    switch (CommonSet::equipType(formatId)) {
        case GameData::EquipType::wuqi: return {s->getEquipData(id, "distribute") + "+" + e1, ""};
        case GameData::EquipType::fangju: return {"物理防御+" + e1, "魔法防御+" + s->getEquipData(id, "effect2")};
        default: return {lifeCaption + "+" + e1, ""};
    }
}

const std::array<std::string, 5>* EquipShow::suitOf(int id) {
    switch (CommonSet::getSuit(id)) {
        case GameData::SuitType::miyin: return &GameData::suitMiyin;
        case GameData::SuitType::dashu: return &GameData::suitDashu;
        case GameData::SuitType::yue: return &GameData::suitYue;
        case GameData::SuitType::xiuluo: return &GameData::suitXiuluo;
        default: return nullptr;
    }
}

// Entry 0 is the suit's name, entries 1 and 2 are alternatives for the first line, and 3 and 4
// fill the other two. A piece whose "distribute" is magic attack takes entry 2, any other takes
// entry 1. Without a suit the texts keep their old words, hidden with the block.
bool EquipShow::drawSuit(int id, const ObjRef& block, const TextRef& name, const TextRef& l1, const TextRef& l2,
                         const TextRef& l3, const std::array<std::string, 5>*& chosen) {
    chosen = suitOf(id);
    engine::setShown(block, chosen != nullptr);
    if (!chosen) return false;
    const bool magic = SingtonData::getInstance()->getEquipData(id, "distribute") == "法术攻击";
    put(name, (*chosen)[0]);
    put(l1, (*chosen)[magic ? 2 : 1]);
    put(l2, (*chosen)[3]);
    put(l3, (*chosen)[4]);
    return true;
}

// Counts from the anchor and not from the node's present place, so repeated calls do not add up.
// The node also takes the anchor's x and z.
void EquipShow::placeBelow(const ObjRef& node, const ObjRef& anchor, float units) {
    if (!node || !anchor) return;
    engine::Vec3 p = anchor->transform()->localPosition();
    p.y -= units * kUnit;
    node->transform()->setLocalPosition(p);
}

void EquipShow::setByPar(int id_, int btnType_, int ht_) {
    id = id_;
    btnType = btnType_;
    ht = ht_;
    // Buttons 1 to 4 shown for button types 1, 2 and 3; other types leave them.
    static constexpr bool kShown[3][4] = {{true, false, false, false}, {false, true, false, false},
                                          {false, false, true, true}};
    // The table starts at row 0 for type 1: type 3 reads row 2 and shows buttons 3 and 4. The
    // range check keeps the index inside the table.
    if (btnType >= 1 && btnType <= 3) {
        const ObjRef* buttons[] = {&btn1, &btn2, &btn3, &btn4};
        for (int i = 0; i < 4; ++i) engine::setShown(*buttons[i], kShown[btnType - 1][i]);
    }
    showEquip();
}

void EquipShow::showEquip() {
    SingtonData* s = SingtonData::getInstance();
    put(insName, s->getEquipData(id, "equip_name"));
    if (engine::Image* logo = insLogo.get()) logo->setSprite(CommonSet::getEquipLogo(id));
    const auto lines = statLines(id, id, "生命值");
    put(insTxt1, lines[0]);
    put(insTxt2, lines[1]);
    const bool suit = drawSuit(id, nodeSuit, stName, stIns1, stIns2, stIns3, stshow);
    placeBelow(nodeTxt, flagTxt, suit ? 1.3f : 0);
    placeBelow(nodeBtn, flagBtn, suit ? 0.5f : 0);
    if (suit) {
        // The colour tells whether the hero `ht` has the suit complete: green if so, dull
        // grey-green if not. `ht` is cast unchecked, so it must be a valid hero type.
        const bool full = s->dataObj(static_cast<GameData::HeroType>(ht))->equipMsg.ifSuit;
        const engine::Color c = hexColour(full ? 0x55FF00 : 0x4F6A6A);
        for (const TextRef* t : {&stIns1, &stIns2, &stIns3})
            if (engine::Text* x = t->get()) x->setColor(c);
    }
}

void EquipShow::clChuan() {
    if (UISetting* u = lobby()) u->aClChuan(id);
}
void EquipShow::clTuo() {
    if (UISetting* u = lobby()) u->aClTuoxia(id);
}
void EquipShow::clHuan() {
    if (UISetting* u = lobby()) u->aClHuan(id);
}
