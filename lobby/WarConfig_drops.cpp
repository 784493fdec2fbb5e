// Pre-battle panel: the level's drop list, the drop preview, start or sweep,
// the sweep itself and the ticket video.
#include <string>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/GoodGrant.h"
#include "core/PicsCoins.h"
#include "core/SingtonData.h"
#include "engine/RefUi.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "lobby/WarConfig.h"
#include "shop/BtnClickSao.h"

namespace {

using ObjRef = engine::Ref<engine::GameObject>;

// The picture of a sweep entry: its child "icon", or its own image.
void setIcon(const ObjRef& entry, const std::string& sprite) {
    // A child "icon" without an Image leaves the entry unchanged; the entry's own image is used
    // when there is no such child.
    auto* go = entry.get();
    if (!go) return;
    if (auto* icon = go->transform()->find("icon")) {
        if (auto* im = icon->gameObject()->getComponent<engine::Image>()) im->setSprite(sprite);
        return;
    }
    engine::setPicture(entry, sprite);
}

goodData good(int id, int secId, int count, int perc = 0) {
    goodData g;
    g.setInsBox(id, secId, count);
    g.perc = perc;
    return g;
}

// Rounds count from 1, so round 1 reads element 0. A round outside the list gives 0, which
// setLsDrop treats as not new.
int entryOf(const std::vector<int>& list, int r) {
    if (r < 1 || r > static_cast<int>(list.size())) return 0;
    return list[static_cast<std::size_t>(r - 1)];
}

// Rounds 1 to 4 each have their own saved state. Another round reads as 0 here, and
// setChallengeState ignores it.
int challengeState(const SaveData& sv, int r) {
    switch (r) {
        case 1: return sv.stateTz1;
        case 2: return sv.stateTz2;
        case 3: return sv.stateTz3;
        case 4: return sv.stateTz4;
        default: return 0;
    }
}

void setChallengeState(SaveData& sv, int r, int state) {
    switch (r) {
        case 1: sv.stateTz1 = state; break;
        case 2: sv.stateTz2 = state; break;
        case 3: sv.stateTz3 = state; break;
        case 4: sv.stateTz4 = state; break;
        default: break;
    }
}

}  // namespace

// The fraction is cut off, not rounded: 55 at 0.1 gives 5, and 9 at 0.1 gives 0.
int WarConfig::scaleDrop(int amount, float mult) {
    const float v = static_cast<float>(amount) * mult;
    return static_cast<int>(v);
}

// The list has to be rebuilt before setDrop, which draws whatever sington->lsDrop holds. The
// difficulty that counts is the one in sington, as setLsDrop ignores its arguments.
void WarConfig::upDropBylv() {
    setLsDrop(sington->ifGameNew ? 1 : 0, static_cast<int>(sington->degree));
    setDrop();
}

// Fills sington->lsDrop in an order that setDrop and showGetUI rely on: the special drop at 0,
// gold at 1, diamonds at 2. Challenge round 3 has a single entry, and a scene other than 1, 2 or 9
// leaves the list empty. It also sets the start or sweep state through upSao.
void WarConfig::setLsDrop(int /*ifNew*/, int /*degre*/) {
    using D = GameData::EasyLv;
    SingtonData& s = *sington;
    const SaveData& sv = s.mysaveData;
    std::vector<goodData>& list = s.lsDrop;
    list.clear();
    const int c = s.sceneNum;
    const int r = s.roundNum;
    const D d = s.degree;
    if (c == 1 || c == 2) {
        // Table rows are keyed by chapter and level together: chapter 2, level 5 is row 2005.
        const int row = c * 1000 + r;
        const int t = CommonSet::strToInt(s.getRdData(row, "drop_type"));
        const int n = CommonSet::strToInt(s.getRdData(row, "drop_number"));
        const int gold = CommonSet::strToInt(s.getRdData(row, "drop_coin"));
        const int zuan = CommonSet::strToInt(s.getRdData(row, "drop_gem"));
        // The drop chance in percent, used just by the goods 7 and 15; the other kinds keep perc 0
        // and are granted without a roll.
        const int p = d == D::hard ? 25 : d == D::diyu ? 30 : 20;
        // An unknown drop_type adds nothing, so the list ends with two entries; canSweep then
        // refuses it and setDrop hides gold and diamonds.
        switch (t) {
            case 1: list.push_back(good(3, 0, n)); break;
            case 2: list.push_back(good(7, n, 1, p)); break;
            case 3: list.push_back(good(15, n, 1, p)); break;
            case 4: list.push_back(good(6, n, 1)); break;
            case 5: list.push_back(good(4, 0, n)); break;
            default: break;
        }
        // A first clear pays in full and a repeat pays a tenth of it. With drop_coin 500, hard
        // gives 550 the first time (1.1) and 55 afterwards (0.11).
        bool first = false;
        float mult = 1.0f;
        if (d == D::com) {
            first = s.ifGameNew;
            mult = first ? 1.0f : 0.1f;
        } else if (d == D::hard) {
            // The saved entry must be exactly 1 for the level to count as new on this difficulty.
            // A missing entry reads as 0 and gets the repeat rate.
            first = entryOf(c == 1 ? sv.unlock_sc1_lv2 : sv.unlock_sc2_lv2, r) == 1;
            mult = first ? 1.1f : 0.11f;
        } else {
            first = entryOf(c == 1 ? sv.unlock_sc1_lv3 : sv.unlock_sc2_lv3, r) == 1;
            mult = first ? 1.2f : 0.12f;
        }
        upSao(first);
        list.push_back(good(1, 0, scaleDrop(gold, mult)));
        list.push_back(good(2, 0, scaleDrop(zuan, mult)));
        return;
    }
    if (c != 9) return;
    const int di = d == D::hard ? 1 : d == D::diyu ? 2 : 0;
    const int counts[3] = {5, 7, 10};
    switch (r) {
        case 1: {
            const int golds[3] = {6000, 8000, 10000};
            const int top = di == 1 ? 8 : 10;
            // The id is drawn anew on each call, so refreshing the list can change which hero card
            // a sweep pays. setDrop passes -1 for the picture in challenges and so does not show
            // the drawn id.
            list.push_back(good(5, CommonSet::getRandInt(1, top + 1), counts[di]));
            list.push_back(good(1, 0, golds[di]));
            break;
        }
        case 2: {
            const int golds[3] = {10000, 12000, 14000};
            list.push_back(good(6, CommonSet::getRandInt(1, 20), counts[di]));
            list.push_back(good(1, 0, golds[di]));
            break;
        }
        case 3: list.push_back(good(16, 0, di + 1)); break;
        case 4: {
            const int golds[3] = {20000, 24000, 30000};
            list.push_back(good(6, CommonSet::getRandInt(1, 20), counts[di]));
            list.push_back(good(1, 0, golds[di]));
            break;
        }
        default: break;
    }
    // Appended after gold so that diamonds sit at index 2, as in the chapter lists.
    if (r == 1 || r == 2 || r == 4) {
        const int zuans[3] = {200, 300, 400};
        list.push_back(good(2, 0, zuans[di]));
    }
    upSao(true);
}

// Draws the first entry by its goodId, then gold and diamonds. An empty list returns early and
// leaves the earlier pictures and labels in place.
void WarConfig::setDrop() {
    const std::vector<goodData>& list = sington->lsDrop;
    if (list.empty()) return;
    const goodData& e = list.front();
    const bool challenge = sington->sceneNum == 9;
    const std::string count = "x" + std::to_string(e.count);
    switch (e.goodId) {
        case 3:
        case 4:
        case 16:
            engine::setPicture(dropFirst, e.goodId == 3   ? GameData::uiPos_coin_skTone
                               : e.goodId == 4 ? GameData::uiPos_coin_crystl
                                               : GameData::uiPos_coin_lucky);
            engine::setShown(txtPer, false);
            engine::setLabel(txtNum, count);
            break;
        case 5:
            engine::setPicture(dropFirst, CommonSet::getHerCard(challenge ? -1 : e.secId));
            engine::setShown(txtPer, false);
            engine::setLabel(txtNum, count);
            break;
        case 6:
            engine::setPicture(dropFirst, CommonSet::getCdSpLogo(challenge ? -1 : e.secId));
            engine::setShown(txtPer, false);
            engine::setLabel(txtNum, count);
            break;
        case 7:
        case 15:
            engine::setPicture(dropFirst,
                               e.goodId == 7 ? CommonSet::getEquipLogo(e.secId) : CommonSet::getCaiLogo(e.secId));
            engine::setShown(txtPer, true);
            engine::setLabel(txtPer, "掉率" + std::to_string(e.perc) + "%");
            engine::setLabel(txtNum, count);
            break;
        default: break;
    }
    // With three entries, index 1 is gold and index 2 diamonds. Any other size hides both, as for
    // the single entry of challenge round 3.
    const bool three = list.size() == 3;
    engine::setShown(dropGold, three);
    engine::setShown(dropZuan, three);
    if (three) {
        engine::setLabel(dropGold, "x" + std::to_string(list[1].count));
        engine::setLabel(dropZuan, "x" + std::to_string(list[2].count));
    }
}

// Switches the button between start and sweep and records the choice in ifSaod. ifNew true forces
// a normal start; otherwise challenges go by their saved state and chapters by the tickets left.
void WarConfig::upSao(bool ifNew) {
    const SaveData& sv = sington->mysaveData;
    if (sington->sceneNum == 9) {
        engine::setShown(btnSaoVedio, false);
        if (ifNew) {
            ifSaod = false;
            engine::setShown(txtSaod, false);
            engine::setShown(txtStart, true);
            engine::setLabel(txtStart, "开 始");
            return;
        }
        const int state = challengeState(sv, sington->roundNum);
        // State 3 offers the sweep and 4 marks it as done. Any other state changes neither the
        // labels nor ifSaod.
        if (state == 4 || state == 3) {
            engine::setShown(txtStart, true);
            engine::setShown(txtSaod, false);
            engine::setLabel(txtStart, state == 4 ? "已完成" : "扫 荡");
            ifSaod = true;
        }
        return;
    }
    if (ifNew) {
        ifSaod = false;
        engine::setShown(txtSaod, false);
        engine::setShown(txtStart, true);
        engine::setShown(btnSaoVedio, false);
        return;
    }
    // The video button depends on the views used, not on the tickets: it stays visible while
    // numOpen is below numMax, even if the player still has tickets.
    engine::setShown(btnSaoVedio, sv.qySaoVd.numOpen < sv.qySaoVd.numMax);
    ifSaod = sv.saoNum > 0;
    engine::setShown(txtSaod, ifSaod);
    engine::setShown(txtStart, !ifSaod);
    engine::setLabel(txtSaoNum, std::to_string(sv.saoNum));
}

// Guards the indexing in showGetUI, which reads entries 1 and 2 of a three-entry list, or entry 0
// of a challenge's single-entry list.
bool WarConfig::canSweep() const {
    const std::size_t n = sington->lsDrop.size();
    return n == 3 || (n == 1 && sington->sceneNum == 9);
}

// Pays the sweep at once while the pop-up reveals the entries one by one, so the grants don't wait
// for the animation. Then the ticket or the challenge state is updated and saved.
void WarConfig::showGetUI() {
    SingtonData& s = *sington;
    SaveData& sv = s.mysaveData;
    const std::vector<goodData> list = s.lsDrop;
    // A list the sweep cannot pay costs no ticket.
    if (!canSweep()) return;
    engine::setShown(showGet, true);
    if (list.size() == 3) {
        getGood(list[1]);
        getGood(list[2]);
        const goodData& first = list[0];
        // Stays true for goods without a chance. A lost roll on 7 or 15 leaves drop1 hidden and
        // unpaid, while gold and diamonds have been paid already.
        bool won = true;
        switch (first.goodId) {
            case 3: setIcon(drop1, GameData::uiPos_coin_skTone); break;
            case 4: setIcon(drop1, GameData::uiPos_coin_crystl); break;
            case 16: setIcon(drop1, GameData::uiPos_coin_lucky); break;
            case 5: setIcon(drop1, CommonSet::getHerCard(first.secId)); break;
            case 6: setIcon(drop1, CommonSet::getCdSpLogo(first.secId)); break;
            case 7:
            case 15: {
                const int roll = CommonSet::getRandInt(0, 100);
                won = roll <= first.perc;
                if (won)
                    setIcon(drop1, first.goodId == 7 ? CommonSet::getEquipLogo(first.secId)
                                                     : CommonSet::getCaiLogo(first.secId));
                break;
            }
            default: break;
        }
        engine::setLabel(drop2, std::to_string(list[1].count));
        engine::setLabel(drop3, std::to_string(list[2].count));
        // All three are hidden first because the pop-up may still show an earlier sweep. delShow
        // then brings them back at 0.2, 0.4 and 0.6 seconds, the special drop last.
        engine::setShown(drop1, false);
        engine::setShown(drop2, false);
        engine::setShown(drop3, false);
        startRoutine(delShow(0.2f, drop2));
        startRoutine(delShow(0.4f, drop3));
        if (won) {
            engine::setLabel(drop1, "x" + std::to_string(first.count));
            startRoutine(delShow(0.6f, drop1));
            getGood(first);
        }
    } else {
        const goodData& only = list[0];
        setIcon(drop3, GameData::uiPos_coin_lucky);
        engine::setLabel(drop3, "x" + std::to_string(only.count));
        engine::setShown(drop1, false);
        engine::setShown(drop2, false);
        engine::setShown(drop3, false);
        startRoutine(delShow(0.3f, drop3));
        getGood(only);
    }
    if (s.sceneNum == 9) {
        // The state must be stored before upSao(false), which reads it back to write the finished
        // label.
        setChallengeState(sv, s.roundNum, 4);
        upSao(false);
    } else {
        sv.saoNum -= 1;
        engine::setLabel(txtSaoNum, std::to_string(sv.saoNum));
        // The buttons need changing just when the last ticket goes: from 1 to 0, upSao(false)
        // turns the sweep back into a normal start. Above 0 the number alone is refreshed.
        if (sv.saoNum <= 0) upSao(false);
    }
    // getGood saved before the ticket or state changed, so this save is the one that records the
    // cost.
    s.SaveMyData();
}

void WarConfig::getGood(const goodData& gd) {
    SingtonData& s = *sington;
    GoodGrant::payDrop(s.mysaveData, gd, gd.count);
    s.SaveMyData();
}

// Takes the reference by value, so the coroutine keeps its own copy across the wait. The object
// may be gone by then, which is why it is looked up after the wait and not before.
engine::Routine WarConfig::delShow(float tm, ObjRef gd) {
    co_await engine::wait::seconds(tm);
    auto* go = gd.get();
    if (!go) co_return;
    go->setActive(true);
    // Resets the scale before the punch, so a repeated sweep starts from the same size instead of
    // one left by an interrupted tween.
    go->transform()->setLocalScale({0.7f, 0.7f, 0.7f});
    engine::tween::punchScale(go->transform(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
}

// Adds five tickets and counts the view. Both values must change before upSao(false): from 0
// tickets it then finds 5 and offers the sweep, and in a chapter it shows the video button again
// if numOpen is still below numMax.
void WarConfig::rewardSaoVedio() {
    SaveData& sv = sington->mysaveData;
    playSound(71);
    sv.qySaoVd.numOpen += 1;
    engine::setShown(btnSaoVedio, false);
    sv.saoNum += 5;
    engine::setLabel(txtSaoNum, std::to_string(sv.saoNum));
    upSao(false);
    if (engine::GameObject* b = btnSaoVedio.get())
        if (auto* sao = b->getComponent<BtnClickSao>()) sao->clAfter();
    sington->SaveMyData();
}
