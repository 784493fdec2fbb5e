/*
 * Fills a two-sided comparison of equipment pieces and passes the button taps on to the lobby.
 * `setByPar` stores both ids and redraws; each side is drawn by one shared helper that leans on
 * the static functions of EquipShow. The taps read the stored `id`, so `setByPar` has to come
 * before them.
 */
#include "lobby/EquipHuan.h"

#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "lobby/EquipShow.h"
#include "lobby/UISetting.h"

namespace {

// An unset text reference is skipped, so a layout may leave out a line.
void put(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (engine::Text* x = t.get()) x->setText(s);
}

}  // namespace

void EquipHuan::start() {
    sington = SingtonData::getInstance();
    lobby();
}

// Looks the lobby up on first need and keeps it; null when there is no Canvas or it has no
// UISetting, which the tap methods check.
UISetting* EquipHuan::lobby() {
    if (!uim)
        if (engine::GameObject* c = engine().find("Canvas")) uim = c->getComponent<UISetting>();
    return uim.get();
}

void EquipHuan::setByPar(int id_, int idOld_) {
    id = id_;
    idOld = idOld_;
    showEquip(id, idOld);
}

// `piece` supplies the values and `formatId` only the layout of the stat lines. `chosen` is set on
// each call, to null for a piece without a suit.
bool EquipHuan::drawSide(int piece, int formatId, const TextRef& name, const engine::Ref<engine::Image>& logo,
                         const TextRef& t1, const TextRef& t2, const ObjRef& suit, const TextRef& sn,
                         const TextRef& s1, const TextRef& s2, const TextRef& s3,
                         const std::array<std::string, 5>*& chosen) {
    put(name, SingtonData::getInstance()->getEquipData(piece, "equip_name"));
    if (engine::Image* l = logo.get()) l->setSprite(CommonSet::getEquipLogo(piece));
    const auto lines = EquipShow::statLines(piece, formatId, "生命");
    put(t1, lines[0]);
    put(t2, lines[1]);
    return EquipShow::drawSuit(piece, suit, sn, s1, s2, s3, chosen);
}

void EquipHuan::showEquip(int newId, int oldId) {
    // Both sides in the format of the worn piece's kind.
    const bool suitL = drawSide(oldId, oldId, insName, insLogo, insTxt1, insTxt2, nodeSuit, stName, stIns1, stIns2,
                                stIns3, stshow);
    // Moves the text node down to make room for the suit block: 1.0 unit is 60 pixels, and 0 puts
    // it right on its anchor.
    EquipShow::placeBelow(nodeTxt, flagTxt, suitL ? 1.0f : 0);
    const bool suitR = drawSide(newId, oldId, insName2, insLogo2, insTxt1_2, insTxt2_2, nodeSuit2, stName2, stIns1_2,
                                stIns2_2, stIns3_2, stshow2);
    EquipShow::placeBelow(nodeTxt2, flagTxt2, suitR ? 0.8f : 0);
    EquipShow::placeBelow(btnHan, flagBtn2, suitR ? 0.4f : 0);
}

void EquipHuan::clChuan() {
    if (UISetting* u = lobby()) u->aClChuan(id);
}
void EquipHuan::clTuo() {
    if (UISetting* u = lobby()) u->aClTuoxia(id);
}
void EquipHuan::clHuan() {
    if (UISetting* u = lobby()) u->aClTihuan(id);
}
