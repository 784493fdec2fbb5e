// The battle screen's own three-choice perk panel (bound to controls by the
// scene; no operation opens it) and the tutorial steps held by the screen.
#include <algorithm>
#include <string>

#include "battle/UIManager.h"
#include "battle/sanOneMgr.h"
#include "core/ColumnsHero.h"
#include "core/CommonSet.h"
#include "core/PicsPerk.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Text.h"

namespace {

// The pool that perks are drawn from, with the hundreds digit giving the family. An id listed
// twice, such as 101, is twice as likely on the first draw and can be taken twice, because a pick
// removes one copy.
constexpr int kPerkIds[] = {101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 108, 109,
                            110, 201, 202, 203, 204, 205, 206, 206, 207, 208, 209, 210,
                            301, 302, 303, 304, 305, 306, 307, 308, 309, 310};

void setSprite(engine::GameObject* go, const std::string& sprite) {
    if (go)
        if (auto* img = go->getComponent<engine::Image>()) img->setSprite(sprite);
}

// 0 attack, 1 defence, 2 other; -1 outside 100 to 399.
int family(int id) { return id >= 100 && id <= 399 ? id / 100 - 1 : -1; }

}  // namespace

// Starts a fresh run: counters at zero, logos dark, and the full pool with its duplicates
// restored. The waiting choice is emptied too, so showByIds and the click handlers do nothing
// until selectBuffToList has run.
void UIManager::initSanOne() {
    gongNum = fangNum = fuNum = 0;
    gongIDList.clear();
    gongIDListTemp.clear();
    upSanLeftLogo(0, 0, 0);
    gongIDList.assign(std::begin(kPerkIds), std::end(kPerkIds));
}

void UIManager::selectBuffToList() {
    gongIDListTemp.clear();
    if (gongIDList.empty()) return;
    // Needs three different ids in the list.
    int distinct = 0;
    // An entry counts only if no equal one stands before it, so 101, 101, 102 gives 2.
    for (std::size_t i = 0; i < gongIDList.size(); ++i)
        if (std::find(gongIDList.begin(), gongIDList.begin() + static_cast<long>(i), gongIDList[i]) ==
            gongIDList.begin() + static_cast<long>(i))
            ++distinct;
    // With fewer than three different ids the draw below would never end. The choice stays empty
    // instead.
    if (distinct < 3) return;
    // Draws again whenever an id is already chosen, which keeps the three different while
    // duplicates in the pool still raise the odds.
    while (gongIDListTemp.size() < 3) {
        // The index is valid only because the upper bound of getRandInt is taken as exclusive.
        const int id = gongIDList[static_cast<std::size_t>(CommonSet::getRandInt(0, static_cast<int>(gongIDList.size())))];
        if (std::find(gongIDListTemp.begin(), gongIDListTemp.end(), id) == gongIDListTemp.end())
            gongIDListTemp.push_back(id);
    }
}

// Draws the three choices from gongIDListTemp, so selectBuffToList must have filled it first. The
// reference names do not tie a column to a family: any column takes the frame and logo of the perk
// it holds.
void UIManager::showByIds() {
    if (gongIDListTemp.size() < 3) return;
    ObjRef* frames[] = {&zuoBiao, &midBiao, &youBiao};
    ObjRef* logos[] = {&gongLogo, &fangLogo, &fuLogo};
    ObjRef* texts[] = {&gongShow, &fangShow, &fuShow};
    const std::string* frameSprites[] = {&GameData::sanone_gong, &GameData::sanone_fang, &GameData::sanone_fu};
    const std::string* logoSprites[] = {&GameData::so_buffLogo_gong, &GameData::so_buffLogo_fang,
                                        &GameData::so_buffLogo_fu};
    const char* names[] = {"gong", "fang", "fu"};
    for (std::size_t i = 0; i < 3; ++i) {
        const int id = gongIDListTemp[i];
        const int fam = family(id);
        engine::GameObject* frame = frames[i]->get();
        // An id outside the three families leaves the old frame and logo in place, while its
        // description below is still written.
        if (fam >= 0) {
            setSprite(frame, *frameSprites[fam]);
            setSprite(logos[i]->get(), *logoSprites[fam]);
            if (frame)
                for (int f = 0; f < 3; ++f)
                    if (engine::Transform* ch = frame->transform()->find(names[f])) {
                        // Each frame holds one child per family. Only the matching one is shown,
                        // and it carries the perk's name.
                        ch->gameObject()->setActive(f == fam);
                        if (f == fam)
                            if (auto* t = ch->gameObject()->getComponent<engine::Text>())
                                t->setText(sington->getSanOneData(id, GameData::zd_name));
                    }
        }
        if (engine::GameObject* desc = texts[i]->get())
            if (auto* t = desc->getComponentInChildren<engine::Text>(true))
                t->setText(sington->getSanOneData(id, GameData::zd_show));
    }
}

void UIManager::upSanLeftLogo(int gong, int fang, int fu) {
    auto draw = [](std::vector<ObjRef>& list, int n, const std::string& on, const std::string& off) {
        // The first n logos are lit and the rest dark: with n = 2, entries 0 and 1 light up. A
        // count above the list size lights them all.
        for (std::size_t i = 0; i < list.size(); ++i) setSprite(list[i].get(), static_cast<int>(i) < n ? on : off);
    };
    draw(gongLogoList, gong, GameData::sanone_gong, GameData::sanone_gong_not);
    draw(fangLogoList, fang, GameData::sanone_fang, GameData::sanone_fang_not);
    draw(fuLogoList, fu, GameData::sanone_fu, GameData::sanone_fu_not);
}

// Closes the panel, at once or after a short wait. The delayed form comes back through
// closeSanOneLater with false, so the closing sound plays once, at the moment the panel goes.
void UIManager::shutSanOne(bool ifDelay) {
    if (ifDelay) {
        startRoutine(closeSanOneLater());
        return;
    }
    if (engine::GameObject* go = sanOneUI.get()) {
        // The panel stays active and is moved away; the dimmer behind it has to be hidden
        // separately.
        go->transform()->setLocalPosition({0, 3000, 0});
        if (auto* m = go->getComponent<sanOneMgr>()) engine::setShown(m->dimmer, false);
    }
    playSound(26);
}

engine::Routine UIManager::closeSanOneLater() {
    co_await engine::wait::seconds(0.2f);
    shutSanOne(false);
}

namespace {

// Takes one of the three offered perks and updates counters, logos, history and pool. The three
// click handlers differ only in the index they pass.
void pick(UIManager& ui, std::size_t which) {
    // ifSelect allows one pick until it is cleared elsewhere, so a second click during the closing
    // delay does nothing. The size check covers a choice that was never drawn.
    if (ui.ifSelect || ui.gongIDListTemp.size() <= which) return;
    const int id = ui.gongIDListTemp[which];
    auto step = [](int& num, int& add) {
        ++num;
        // Runs 0, 1, 2 and back to 0, so it returns to 0 on each third step, while num keeps
        // growing.
        add = add >= 2 ? 0 : add + 1;
    };
    // For example, 206 gives 206 / 100 - 1 = 1, which is defence.
    switch (family(id)) {
        case 0: ui.soType = GameData::SanOneType::gong; step(ui.gongNum, ui.gongAdd); break;
        case 1: ui.soType = GameData::SanOneType::fang; step(ui.fangNum, ui.fangAdd); break;
        case 2: ui.soType = GameData::SanOneType::fu; step(ui.fuNum, ui.fuAdd); break;
        default: break;
    }
    ui.upSanLeftLogo(ui.gongNum, ui.fangNum, ui.fuNum);
    ui.shutSanOne(true);
    ui.fangSeleList.push_back(id);
    // Removes a single copy, so after 101 is picked once, its second copy can still be offered.
    if (auto it = std::find(ui.gongIDList.begin(), ui.gongIDList.end(), id); it != ui.gongIDList.end())
        ui.gongIDList.erase(it);
    ui.ifSelect = true;
}

}  // namespace

void UIManager::clickLeft() {
    // Time and sound come before the checks in pick, so a click that selects nothing still sets
    // the speed to 1.
    engine().time().setTimeScale(1);
    playSound(25);
    pick(*this, 0);
}

void UIManager::clickMid() {
    engine().time().setTimeScale(1);
    playSound(25);
    pick(*this, 1);
}

void UIManager::clickRight() {
    engine().time().setTimeScale(1);
    playSound(25);
    pick(*this, 2);
}
