/*
 * Runs the forge: it evaluates one selected piece against the player's stock, lets the player
 * choose a count, and turns materials and gold into pieces. clEquip is the centre; it reads the
 * recipe, refills the widgets and sets canHech, numHeMax and the unit costs that the plus, minus
 * and forge handlers then use. Anything that changes stock must therefore call it again before
 * those values are used. Separately, canForgeOnce checks any piece without touching the selection,
 * and feeds the flags behind the reminder mark.
 */
#include "lobby/ZhuzaoMgr.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/PicsButtons.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "engine/Text.h"
#include "lobby/EquipBean.h"
#include "lobby/HondMgr.h"
#include "lobby/UISetting.h"

namespace {

const engine::Color kWhite = engine::Color::white();
const engine::Color kRed{0.95f, 0.25f, 0.25f, 1};

// How many times the need fits into the stock: 7 of 3 gives 2. A need of zero or less gives 0,
// which clEquip reads as not enough.
int ratio(int have, int need) { return need > 0 ? have / need : 0; }

void setInk(const ZhuzaoMgr::TextRef& t, bool ok) {
    if (engine::Text* x = t.get()) x->setColor(ok ? kWhite : kRed);
}

void setNumber(const ZhuzaoMgr::TextRef& t, int value) { engine::setLabel(t, std::to_string(value)); }

void setIcon(const ZhuzaoMgr::ImageRef& i, int equipId) {
    if (engine::Image* x = i.get()) x->setSprite(CommonSet::getEquipLogo(equipId));
}

}  // namespace

ZhuzaoMgr::Recipe ZhuzaoMgr::recipeOf(int id) {
    const ExcelTable& t = SingtonData::getInstance()->EquipsDataDic;
    Recipe r;
    // An unknown id yields a default Recipe instead of reading a missing row.
    if (id <= 0 || !t.hasRow(id)) return r;
    r.material1 = t.cellInt(id, "material1");
    r.materialAmount = t.cellInt(id, "material_amount");
    r.material2 = t.cellInt(id, "material2");
    r.material2Amount = t.cellInt(id, "material2_amount");
    r.coinCost = t.cellInt(id, "coin_cost");
    return r;
}

// Base pieces are what forging starts from: clEquip gives them no source piece and canForgeOnce
// refuses them.
bool ZhuzaoMgr::isBase(int id) { return id == 1 || id == 2 || id == 35 || id == 52; }

// Looks at one unit, straight from the table and the save, so it is independent of the selected
// piece and its cached numbers.
bool ZhuzaoMgr::canForgeOnce(int id) {
    if (id <= 0 || id > kPieces || isBase(id)) return false;
    const Recipe r = recipeOf(id);
    if (r.material1 == 0) return false;
    if (CommonSet::getEquipSata(r.material1) < r.materialAmount) return false;
    if (SingtonData::getInstance()->mysaveData.getGold() < r.coinCost) return false;
    if (r.material2 > 0 && CommonSet::getCaidSata(r.material2) < r.material2Amount) return false;
    return true;
}

int ZhuzaoMgr::getCailID(int eqID) { return recipeOf(eqID).material1; }

void ZhuzaoMgr::awake() {
    audio = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    sington = SingtonData::getInstance();
    for (const ObjRef* p : {&equipShow, &equipShowSuit, &equipShowCai, &equipShowJin}) engine::setShown(*p, false);
    // One extra entry lets piece ids, which start at 1, index the list directly; entry 0 is
    // unused.
    lsEqHdStat.assign(kPieces + 1, false);
}

void ZhuzaoMgr::playSound(int number) {
    if (!audio)
        audio = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    if (audio) audio->playEffct(number);
}

void ZhuzaoMgr::initStart() {
    wqNum = 34;
    fjNum = 17;
    shiNum = 17;
    // Piece 3 is the first one that is not a base piece, so the panel opens with a real recipe.
    clEquip(3);
    showTab(0);
    upAllBeans();
}

void ZhuzaoMgr::doShutDown() {
    engine::GameObject* canvas = engine().find("Canvas");
    UISetting* ui = canvas ? canvas->getComponent<UISetting>() : nullptr;
    HondMgr* hd = ui && ui->hdMgr ? ui->hdMgr->getComponent<HondMgr>() : nullptr;
    // The flags are recomputed only when the reminder manager is found, as ifShowTan is called
    // inside this check.
    if (hd) hd->setBtnTan(2, ifShowTan());
}

// Also resets the chosen count to the new maximum, so a caller that wants to keep the player's
// choice must save it first.
void ZhuzaoMgr::clEquip(int id) {
    SingtonData* s = SingtonData::getInstance();
    const Recipe r = recipeOf(id);
    setIcon(logoZao, id);
    showID = id;
    // A base piece gets 0 here, which fails the piece check below and so keeps canHech false.
    cailID = isBase(id) ? 0 : r.material1;
    ncaiID = r.material2;
    numGold = r.coinCost;
    setNumber(txtGold, numGold);

    // 2. Gold.
    const int gold = s->mysaveData.getGold();
    const int goldRatio = ratio(gold, numGold);
    setInk(txtGold, goldRatio > 0);

    // 3. The second material.
    bool caiOk = true;
    int caiRatio = 0;
    if (ncaiID <= 0) {
        // allNcai and neeNcai keep the previous piece's values here; use them only when ncaiID is
        // above 0.
        engine::setShown(midNode, false);
    } else {
        engine::setShown(midNode, true);
        neeNcai = r.material2Amount;
        allNcai = CommonSet::getCaidSata(ncaiID);
        if (engine::Image* m = midlogo.get()) m->setSprite(CommonSet::getCaiLogo(ncaiID));
        setNumber(nCaiAll, allNcai);
        setNumber(nCaiNeed, neeNcai);
        caiRatio = ratio(allNcai, neeNcai);
        caiOk = caiRatio > 0;
        setInk(nCaiAll, caiOk);
    }

    // 4. The pieces consumed.
    bool pieceOk = false;
    int pieceRatio = 0;
    if (cailID != 0) {
        numHeAll = CommonSet::getEquipSata(cailID);
        numHeNeed = r.materialAmount;
        setIcon(heLeft, cailID);
        setNumber(txtNeed, numHeNeed);
        setNumber(txtAll, numHeAll);
        pieceRatio = ratio(numHeAll, numHeNeed);
        pieceOk = pieceRatio > 0;
        setInk(txtAll, pieceOk);
    } else {
        numHeAll = numHeNeed = 0;
        setIcon(logoZao, id);
        setIcon(heLeft, 0);
        setIcon(heRight, 0);
        setNumber(txtGold, 0);
        setNumber(txtNeed, 0);
        setNumber(txtAll, 0);
    }

    // 5 to 8.
    canHech = caiOk && pieceOk && goldRatio > 0;
    numHeMax = 0;
    if (canHech) {
        // The scarcest input sets the limit. With 7 pieces at 3 each, 500 gold at 100 and 4
        // materials at 4, the ratios are 2, 5 and 1, so one can be made.
        numHeMax = std::min(pieceRatio, goldRatio);
        if (ncaiID > 0) numHeMax = std::min(numHeMax, caiRatio);
    }
    engine::setPicture(btnHech, canHech ? GameData::btnPos_lan : GameData::btnPos_hui);
    // The price is hidden while pieces or material are short. If gold alone is short it stays
    // visible, in red.
    engine::setShown(txtGold.get() ? ObjRef(txtGold->gameObject()) : ObjRef(), caiOk && pieceOk);
    numAddAft = numHeMax;
    setNumber(txtUp, numAddAft);
}

void ZhuzaoMgr::clAdd() {
    playSound(25);
    if (!canHech) return;
    numAddAft = std::min(numAddAft + 1, numHeMax);
    setNumber(txtUp, numAddAft);
}

void ZhuzaoMgr::clJian() {
    playSound(25);
    if (!canHech) return;
    // The count may go down to 0; forging then changes no stock.
    numAddAft = std::max(numAddAft - 1, 0);
    setNumber(txtUp, numAddAft);
}

void ZhuzaoMgr::clZhuzao() {
    playSound(26);
    if (!canHech) return;
    // The count was chosen against the stock of the last evaluation; look again.
    const int chosen = numAddAft;
    clEquip(showID);
    // The evaluation just above overwrote numAddAft, hence the saved copy. If 3 were chosen and 2
    // are possible now, 2 are made; if none are, n is 0.
    const int n = std::min(chosen, numHeMax);
    numAddAft = n;
    setNumber(txtUp, n);
    if (n > 0) {
        SingtonData* s = SingtonData::getInstance();
        if (showID == 25 || showID == 26 || showID == 47 || showID == 64) s->upScoreDt(9);
        std::vector<int>& forged = s->mysaveData.lsZhuzao;
        // Each piece is recorded once, however often it is forged.
        if (std::find(forged.begin(), forged.end(), showID) == forged.end()) forged.push_back(showID);
        s->upJobFishData(7, n);
        s->upJobFishData(8, n);
        CommonSet::setEquipSata(showID, CommonSet::getEquipSata(showID) + n);
        // The stock setters receive new totals, whereas setGold is given the batch's cost as a
        // negative amount. Two pieces needing 3 each at 100 gold take 6 source pieces and pass
        // -200.
        CommonSet::setEquipSata(cailID, CommonSet::getEquipSata(cailID) - n * numHeNeed);
        s->mysaveData.setGold(-n * numGold);
        if (ncaiID > 0) CommonSet::setCaidSata(ncaiID, allNcai - neeNcai * n);
        s->SaveMyData();
        // The stock has just shrunk, so the limits and the display are worked out again.
        clEquip(showID);
        playSound(45);
    }
    upAllBeans();
}

bool ZhuzaoMgr::ifShowTan() {
    bool any = false;
    for (int id = 1; id <= kPieces; ++id) {
        // Runs for every piece even after one is found, because the loop also refreshes the whole
        // flag list.
        upHdStat(id);
        any = any || lsEqHdStat[static_cast<std::size_t>(id)];
    }
    return any;
}

void ZhuzaoMgr::upHdStat(int id) {
    if (id <= 0 || id > kPieces || isBase(id)) return;
    // Covers a call that comes before awake has sized the list.
    if (lsEqHdStat.size() < kPieces + 1) lsEqHdStat.assign(kPieces + 1, false);
    lsEqHdStat[static_cast<std::size_t>(id)] = canForgeOnce(id);
}

void ZhuzaoMgr::upAllBeans() {
    // A cell whose bean no longer exists is skipped.
    for (const auto& b : lsEqBeans)
        if (EquipBean* bean = b.get()) bean->resetShow();
}
