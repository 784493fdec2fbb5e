// The pre-battle panel of the lobby, laid out for 1280 x 720.
#include "lobby/WarConfigBuild.h"

#include <functional>
#include <string>
#include <vector>

#include "core/CommonSet.h"
#include "core/HeroKind.h"
#include "core/PicsButtons.h"
#include "core/PicsCoins.h"
#include "core/UiTools.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UiBuilder.h"
#include "lobby/BuidSHBean.h"
#include "lobby/SelBuidMgr.h"
#include "lobby/ShowBdMgr.h"
#include "lobby/UISetting.h"
#include "lobby/WarConfig.h"
#include "lobby/selBuidBtn.h"
#include "shop/BtnClickSao.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Ref = engine::Ref<GameObject>;

// kButton is the default button colour handed to the builder, kSelected marks the chosen twin of a
// tab, and kSlot backs the mode and drop pages.
const Color kPanel{0.1f, 0.12f, 0.2f, 1};  // opaque: the panel under it does not show through
const Color kButton{0.22f, 0.36f, 0.62f, 0.95f};
const Color kSelected{0.85f, 0.6f, 0.2f, 1};
const Color kSlot{0.3f, 0.3f, 0.35f, 1};
const std::string kLockPicture = "界面/出战/锁";
// The hero and card pools open over the slots, ending above the start button; their
// close button sits in the top right corner, clear of the last card.
const Vec2 kPoolAt{100, -58};
// Centred on kPoolAt, the pool spans y from -233 to 117; the start button's top edge is at -240,
// which leaves 7 units between them.
const Vec2 kPoolSize{1000, 350};
// With its 44 x 44 size the button covers y from 128 to 172 inside the pool, while the first card
// row ends at 70 + 55 = 125. Moving either one closes that gap of 3.
const Vec2 kPoolClose{470, 150};
// Only the face is this wide. Controls are placed from the centre and keep to the 1280 layout: the
// close button at x 600 ends at 635, inside the half width of 640.
constexpr float kWideWidth = 2400;  // the panel's face also covers the side bars of wide screens

// A cover that takes the taps over what lies below it, showing a lock.
GameObject* cover(const engine::UiBuilder& b, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    return b.image(parent, name, pos, size, Color::white(), kLockPicture);
}
// The defaults suit overlays that need no place of their own, such as teachCfgHero.
GameObject* hidden(const engine::UiBuilder& b, GameObject* parent, const std::string& name, Vec2 pos = {0, 0},
                   Vec2 size = {400, 120}) {
    return b.hidden(parent, name, pos, size);
}

// Searches depth first, testing a child before its descendants, and returns the first match. The
// root itself is not tested. A null root or no match gives nullptr.
GameObject* findByName(engine::Transform* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    for (engine::Transform* child : root->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
        if (GameObject* found = findByName(child, name)) return found;
    }
    return nullptr;
}

// What every section of the panel is built with.
struct PanelBuild {
    // Held by reference, so the builder must outlive this struct; buildWarConfigPanel declares it
    // first for that reason.
    const engine::UiBuilder& b;
    GameObject* panel;
    // The raw pointer is for filling in fields during the build. Click handlers outlive the build
    // and go through w instead, which reads as null once the component is gone.
    WarConfig* wc;
    engine::Ref<WarConfig> w;

    // A click that calls fn on the panel's WarConfig while it lives.
    std::function<void()> call(void (WarConfig::*fn)()) const {
        // Copies w and fn into the closure and does not capture this: the PanelBuild is a local of
        // buildWarConfigPanel and is gone by the time a button is tapped.
        return [w = w, fn] {
            if (auto* p = w.get()) (p->*fn)();
        };
    }
    std::function<void()> callInt(void (WarConfig::*fn)(int), int arg) const {
        // Same as call, with arg fixed at build time; this is how a slot or pool button tells the
        // handler which one it is.
        return [w = w, fn, arg] {
            if (auto* p = w.get()) (p->*fn)(arg);
        };
    }
};

// The panel's face with its WarConfig, centred on the canvas.
GameObject* buildFace(engine::Engine& e, engine::Transform* canvas) {
    // The name and the WarConfig component are both relied on later: buildWarConfigPanel fetches
    // the component straight after this call and uses it without a null check.
    GameObject* panel = e.createObject("warCfg", canvas);
    auto* rt = engine::RectTransform::of(panel);
    // Both anchors sit on the centre point, so the size delta is the panel's full size whatever
    // the canvas measures.
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->setSizeDelta({kWideWidth, 720});
    panel->addComponent<engine::Image>()->setColor({kPanel.r, kPanel.g, kPanel.b, 1});  // opaque: the map stays behind
    panel->addComponent<WarConfig>();
    return panel;
}

// Title, level and close.
void buildTitle(const PanelBuild& c) {
    const engine::UiBuilder& b = c.b;
    WarConfig* wc = c.wc;
    wc->guoguanTitle = b.text(c.panel, "guoguanTitle", {0, 320}, {500, 50}, "", 30);
    wc->dayRd = b.text(c.panel, "dayRd", {-420, 320}, {340, 40}, "", 24);
    b.button(c.panel, "btnClose", {600, 320}, {70, 70}, "X", c.call(&WarConfig::chaWc));
}

// Page tabs and pages: the mode text and the drop preview.
void buildPages(const PanelBuild& c) {
    const engine::UiBuilder& b = c.b;
    WarConfig* wc = c.wc;
    GameObject* panel = c.panel;
    // Each tab is a pair of buttons on the same spot, a plain one that switches the page and a
    // highlighted one for the open page, whose tap only calls palyAu. Both of a pair must keep the
    // same position and size.
    wc->btnMod = b.button(panel, "btnMod", {-520, 240}, {160, 56}, "模式", c.call(&WarConfig::clBtnMod));
    wc->btnMods = b.button(panel, "btnMods", {-520, 240}, {160, 56}, "模式", c.call(&WarConfig::palyAu), kSelected);
    wc->btnRewd = b.button(panel, "btnRewd", {-340, 240}, {160, 56}, "掉落", c.call(&WarConfig::clBtnRewd));
    wc->btnRewds = b.button(panel, "btnRewds", {-340, 240}, {160, 56}, "掉落", c.call(&WarConfig::palyAu), kSelected);
    GameObject* upMod = b.panel(panel, "upMod", {-430, 60}, {380, 280}, kSlot);
    wc->upMod = upMod;
    wc->guoguanText = b.text(upMod, "guoguanText", {0, 0}, {360, 260}, "", 20);
    GameObject* upRewad = b.panel(panel, "upRewad", {-430, 60}, {380, 280}, kSlot);
    wc->upRewad = upRewad;
    GameObject* dropFirst = b.image(upRewad, "dropFirst", {-120, 40}, {100, 100}, Color::white());
    wc->dropFirst = dropFirst;
    wc->txtPer = b.text(dropFirst, "txtPer", {0, 65}, {140, 30}, "", 18);
    wc->txtNum = b.text(dropFirst, "txtNum", {0, -65}, {140, 30}, "", 18);
    GameObject* dropGold = b.image(upRewad, "dropGold", {0, 40}, {100, 100}, Color::white());
    dropGold->getComponent<engine::Image>()->setSprite(GameData::uiPos_coin_gold);
    // This label and the diamond one are not kept in a WarConfig field, so they can be reached
    // only as children of their icon; the name "Text" should stay the same on both.
    b.text(dropGold, "Text", {0, -65}, {140, 30}, "", 18);
    wc->dropGold = dropGold;
    GameObject* dropZuan = b.image(upRewad, "dropZuan", {120, 40}, {100, 100}, Color::white());
    dropZuan->getComponent<engine::Image>()->setSprite(GameData::uiPos_coin_zuan);
    b.text(dropZuan, "Text", {0, -65}, {140, 30}, "", 18);
    wc->dropZuan = dropZuan;
    // The two pages share one rectangle, so the panel starts with the mode page showing.
    upRewad->setActive(false);
}

// Difficulty tabs and their covers.
void buildDifficulty(const PanelBuild& c) {
    const engine::UiBuilder& b = c.b;
    WarConfig* wc = c.wc;
    GameObject* panel = c.panel;
    // Tabs, highlighted twins and covers share this height, and the covers repeat the tabs' x
    // positions. The covers are created last so that they lie over both buttons and take the taps.
    const float degY = -130;
    wc->btnCom = b.button(panel, "btnCom", {-560, degY}, {110, 56}, "普通", c.call(&WarConfig::clDegCom));
    wc->btnComs = b.button(panel, "btnComs", {-560, degY}, {110, 56}, "普通", c.call(&WarConfig::clDegCom), kSelected);
    wc->btnNan = b.button(panel, "btnNan", {-430, degY}, {110, 56}, "困难", c.call(&WarConfig::clDegNan));
    wc->btnNans = b.button(panel, "btnNans", {-430, degY}, {110, 56}, "困难", c.call(&WarConfig::clDegNan), kSelected);
    wc->btnDiyu = b.button(panel, "btnDiyu", {-300, degY}, {110, 56}, "地狱", c.call(&WarConfig::clDegDiyu));
    wc->btnDiyus =
        b.button(panel, "btnDiyus", {-300, degY}, {110, 56}, "地狱", c.call(&WarConfig::clDegDiyu), kSelected);
    wc->lockNan = cover(b, panel, "lockNan", {-430, degY}, {110, 56});
    wc->lockDiyu = cover(b, panel, "lockDiyu", {-300, degY}, {110, 56});
    // The locked difficulties keep their names beside the lock.
    wc->lockNan->getComponent<engine::Image>()->setSprite("界面/出战/困难未解锁");
    wc->lockDiyu->getComponent<engine::Image>()->setSprite("界面/出战/地狱未解锁");
}

// Hero slots, their levels and covers.
void buildHeroSlots(const PanelBuild& c) {
    const engine::UiBuilder& b = c.b;
    WarConfig* wc = c.wc;
    GameObject* panel = c.panel;
    auto heroSlot = [&](int i, void (WarConfig::*fn)()) {
        // Slots stand 150 apart from -120, giving x -120, 30, 180 and 330. The covers below write
        // the first three as plain numbers, so a change here must be repeated there.
        GameObject* slot = b.button(panel, "wtHero" + std::to_string(i), {-120.0f + 150.0f * float(i - 1), 200},
                                    {120, 120}, "", c.call(fn), Color::white());
        slot->getComponent<engine::Image>()->setSprite(GameData::logoPosAdd);
        return slot;
    };
    wc->wtHero1 = heroSlot(1, &WarConfig::cl_pos_hero_1);
    wc->wtHero2 = heroSlot(2, &WarConfig::cl_pos_hero_2);
    wc->wtHero3 = heroSlot(3, &WarConfig::cl_pos_hero_3);
    wc->wtHero4 = heroSlot(4, &WarConfig::cl_pos_hero_4);
    // Kept hidden: it gets no level label and no cover, and its handler cl_pos_hero_4 is empty.
    wc->wtHero4->setActive(false);
    for (GameObject* slot : {wc->wtHero1.get(), wc->wtHero2.get(), wc->wtHero3.get()})
        wc->lsHerWtonLv.emplace_back(b.text(slot, "lv", {0, -75}, {120, 28}, "", 18));
    wc->lockHero1 = cover(b, panel, "lockHero1", {-120, 200}, {120, 120});
    wc->lockHero2 = cover(b, panel, "lockHero2", {30, 200}, {120, 120});
    wc->lockHero3 = cover(b, panel, "lockHero3", {180, 200}, {120, 120});
    wc->lockHero1->setActive(false);  // the first slot is always open
}

// Card slots, right of the mode and drop page, and their locks.
void buildCardSlots(const PanelBuild& c) {
    const engine::UiBuilder& b = c.b;
    WarConfig* wc = c.wc;
    // Centred at x 170 and 800 wide, the row starts at -230, just right of the page that ends at
    // -240. The building row uses the same place, so only one of the two should be shown at a
    // time.
    GameObject* selCard = b.node(c.panel, "selCard", {170, 20}, {800, 120});
    wc->selCard = selCard;
    // Lets the loop fill the eight named fields. Each slot is stored twice, in its field and in
    // lsCardWton at index i - 1, and both refer to the same object.
    Ref* cardSlots[8] = {&wc->wtCard1, &wc->wtCard2, &wc->wtCard3, &wc->wtCard4,
                         &wc->wtCard5, &wc->wtCard6, &wc->wtCard7, &wc->wtCard8};
    for (int i = 1; i <= 8; ++i) {
        GameObject* slot = b.button(selCard, "wtCard" + std::to_string(i), {-350.0f + 100.0f * float(i - 1), 0},
                                    {90, 110}, "", c.callInt(&WarConfig::cl_pos_Card, i), Color::white());
        slot->getComponent<engine::Image>()->setSprite(GameData::logoPosAdd);
        *cardSlots[i - 1] = slot;
        wc->lsCardWton.emplace_back(slot);
    }
    // Slot 1 has no lock, so the list is shifted: the lock of slot i is at index i - 2, with slot
    // 2 at 0 and slot 8 at 6. Slots 3 to 8 can be bought and get a button that passes the slot
    // number; slot 2 has no price and gets a plain cover.
    for (int i = 2; i <= 8; ++i) {
        const Vec2 pos{-350.0f + 100.0f * float(i - 1), 0};
        GameObject* lock = i >= 3 ? b.button(selCard, "lockCard" + std::to_string(i), pos, {90, 110}, "",
                                             c.callInt(&WarConfig::clLockCard, i), Color::white())
                                  : cover(b, selCard, "lockCard" + std::to_string(i), pos, {90, 110});
        if (i >= 3) lock->getComponent<engine::Image>()->setSprite(kLockPicture);
        wc->lsLockCardImg.emplace_back(lock);
    }
}

// Building slots with their locks and prices; returns the row's manager.
SelBuidMgr* buildBuildingSlots(const PanelBuild& c) {
    const engine::UiBuilder& b = c.b;
    GameObject* selBuid = b.node(c.panel, "selBuid", {170, 20}, {800, 120});
    // Starts hidden because the card row occupies the same place.
    selBuid->setActive(false);
    c.wc->selBuid = selBuid;
    SelBuidMgr* sbm = selBuid->addComponent<SelBuidMgr>();
    // The click handlers hold this reference and not the raw pointer, so a tap after the manager
    // is gone does nothing.
    engine::Ref<SelBuidMgr> sb(sbm);
    for (int i = 1; i <= 5; ++i) {
        GameObject* slot = b.button(
            selBuid, "buid" + std::to_string(i), {-300.0f + 150.0f * float(i - 1), 0}, {110, 110}, "",
            [sb, i] {
                if (auto* p = sb.get()) p->clPosBuid(i);
            },
            Color::white());
        slot->getComponent<engine::Image>()->setSprite(GameData::logoPosAdd);
        auto* btn = slot->addComponent<selBuidBtn>();
        GameObject* lv = b.text(slot, "lv", {0, 70}, {110, 26}, "", 18);
        GameObject* num = b.text(slot, "num", {0, -70}, {110, 26}, "", 18);
        // Both labels start hidden, so an empty slot shows only its add picture.
        lv->setActive(false);
        num->setActive(false);
        btn->lvel = lv;
        btn->buidNum = num;
        sbm->lsBtnBuid.emplace_back(slot);
    }
    // Uses the slots' own position formula, so lock 3 lands on x 0, exactly over slot 3. The locks
    // are built after the slots and therefore lie on top of them.
    auto lockBtn = [&](int i, void (SelBuidMgr::*fn)()) {
        return b.button(
            selBuid, "btnLock" + std::to_string(i), {-300.0f + 150.0f * float(i - 1), 0}, {110, 110}, "",
            [sb, fn] {
                if (auto* p = sb.get()) (p->*fn)();
            },
            Color::white());
    };
    sbm->btnLock3 = lockBtn(3, &SelBuidMgr::clLockbtn3);
    sbm->btnLock4 = lockBtn(4, &SelBuidMgr::clLockbtn4);
    sbm->btnLock5 = lockBtn(5, &SelBuidMgr::clLockbtn5);
    for (GameObject* lock : {sbm->btnLock3.get(), sbm->btnLock4.get(), sbm->btnLock5.get()})
        lock->getComponent<engine::Image>()->setSprite(kLockPicture);
    // Prices under the lock.
    b.text(sbm->btnLock3.get(), "Text", {0, -38}, {110, 30}, std::to_string(SelBuidMgr::kPrice3), 22);
    // The price labels of slots 4 and 5 are kept in fields of the manager; the one of slot 3 is
    // reachable only as a child of its lock.
    sbm->lockZuan4 =
        b.text(sbm->btnLock4.get(), "lockZuan4", {0, -38}, {110, 30}, std::to_string(SelBuidMgr::kPrice4), 22);
    sbm->lockZuan5 =
        b.text(sbm->btnLock5.get(), "lockZuan5", {0, -38}, {110, 30}, std::to_string(SelBuidMgr::kPrice5), 22);
    return sbm;
}

// The list of buildings to put in a slot of the row sbm manages.
void buildBuildingList(const PanelBuild& c, SelBuidMgr* sbm) {
    // Needs the row to exist already, since every entry is given both the row object and its
    // manager. The list is a child of the panel, not of the row, so hiding the row does not hide
    // the list.
    const engine::UiBuilder& b = c.b;
    GameObject* selBuid = sbm->gameObject();
    const engine::Ref<SelBuidMgr> sb(sbm);
    GameObject* showBuid = b.panel(c.panel, "showBuid", kPoolAt, kPoolSize, kPanel);
    showBuid->setActive(false);
    c.wc->showBuid = showBuid;
    sbm->showBuid = showBuid;
    auto* sbList = showBuid->addComponent<ShowBdMgr>();
    // A tap outside the list closes it: a clear catcher over the screen, under the entries.
    const engine::Ref<GameObject> list(showBuid);
    // Created before the close button and the entries, so those lie above it and get their taps
    // first.
    GameObject* outside = b.box(showBuid, "outside", {0, 0}, {4000, 2000}, {0, 0, 0, 0}, true);
    outside->addComponent<engine::Button>()->onClick.addListener([list] {
        GameObject* go = list.get();
        const engine::Vec2 at = engine::EventSystem::current().pointerData().position;
        // The catcher also lies under the list's own face, so a tap between two entries can reach
        // it. Testing the pointer against the list's rectangle keeps such a tap from closing the
        // list.
        if (go && !engine::RectTransform::of(go)->containsScreenPoint(at)) go->setActive(false);
    });
    b.button(showBuid, "btnClose", {450, 160}, {60, 60}, "X", [list] { engine::setShown(list, false); });
    for (int i = 1; i <= 19; ++i) {
        // Ten entries fill the first row and nine the second. Entry 10 gives row 0, column 9, at x
        // 450 and y 70; entry 11 gives row 1, column 0, at x -450 and y -90.
        const int row = (i - 1) / 10, col = (i - 1) % 10;
        GameObject* entry =
            b.image(showBuid, "entry" + std::to_string(i),
                    {-450.0f + 100.0f * float(col), 70.0f - 160.0f * float(row)}, {90, 110}, Color::white());
        auto* bean = entry->addComponent<BuidSHBean>();
        engine::Ref<BuidSHBean> beanRef(bean);
        entry->addComponent<engine::Button>()->onClick.addListener([beanRef] {
            if (auto* p = beanRef.get()) p->clSel();
        });
        bean->lvel = b.text(entry, "lv", {0, 70}, {90, 26}, "", 18);
        bean->buidNum = b.text(entry, "num", {0, -70}, {90, 26}, "", 18);
        bean->selBuid = selBuid;
        bean->sbMgr = sb;
        // Entries start hidden and are stored in number order, entry i at index i - 1 of lsBuids.
        entry->setActive(false);
        sbList->lsBuids.emplace_back(entry);
    }
}

// Hero pool.
void buildHeroPool(const PanelBuild& c) {
    const engine::UiBuilder& b = c.b;
    WarConfig* wc = c.wc;
    GameObject* showHero = b.panel(c.panel, "showHero", kPoolAt, kPoolSize, kPanel);
    wc->showHero = showHero;
    const std::vector<GameData::HeroType>& pool = heroPool();
    // Level labels and covers are added in pool order, so index i means the same hero in both
    // lists. The button passes on the hero index from heroIndexOf instead, which is a different
    // number from the pool position.
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const Vec2 pos{-420.0f + 120.0f * float(i), 40};
        const int id = WarConfig::heroIndexOf(pool[i]);
        GameObject* hb = b.button(showHero, "hero" + std::to_string(i + 1), pos, {110, 130}, "",
                                  c.callInt(&WarConfig::cl_poolHero, id), Color::white());
        hb->getComponent<engine::Image>()->setSprite(CommonSet::getChHeroLogo(CommonSet::getHt(id)));
        wc->lsHerShowLv.emplace_back(b.text(hb, "lv", {0, -80}, {110, 26}, "", 18));
        // The cover is a sibling built after the button on the same rectangle, so a locked hero's
        // tap stops at the cover and does not reach cl_poolHero.
        wc->lsLockHeroPool.emplace_back(cover(b, showHero, "lock" + std::to_string(i + 1), pos, {110, 130}));
    }
    b.button(showHero, "btnClose", kPoolClose, {44, 44}, "X", c.call(&WarConfig::chaHeroPanel));
    showHero->setActive(false);
    wc->showHero_m3 = hidden(b, c.panel, "showHero_m3");
}

// Card pool.
void buildCardPool(const PanelBuild& c) {
    const engine::UiBuilder& b = c.b;
    WarConfig* wc = c.wc;
    GameObject* showBing = b.panel(c.panel, "showBing", kPoolAt, kPoolSize, kPanel);
    wc->showBing = showBing;
    // Both lists are indexed by card id - 1, so cards must be added in id order without gaps. The
    // grid is the one of the building list: the level labels of the second row end at -90 - 70 -
    // 13 = -173, just inside the pool's lower edge at -233 + 58 = -175.
    for (int id = 1; id <= 19; ++id) {
        const int row = (id - 1) / 10, col = (id - 1) % 10;
        const Vec2 pos{-450.0f + 100.0f * float(col), 70.0f - 160.0f * float(row)};
        GameObject* cb = b.button(showBing, "card" + std::to_string(id), pos, {90, 110}, "",
                                  c.callInt(&WarConfig::cl_poolCard, id), Color::white());
        cb->getComponent<engine::Image>()->setSprite(CommonSet::getCardLogo(id));
        wc->lsCardShowLv.emplace_back(b.text(cb, "lv", {0, -70}, {90, 26}, "", 18));
        wc->lsCardShowLock.emplace_back(cover(b, showBing, "cardLock" + std::to_string(id), pos, {90, 110}));
    }
    b.button(showBing, "btnClose", kPoolClose, {44, 44}, "X", c.call(&WarConfig::chaCardPanel));
    showBing->setActive(false);
}

// Slot-unlock dialog.
void buildUnlockDialog(const PanelBuild& c) {
    const engine::UiBuilder& b = c.b;
    GameObject* sure = b.panel(c.panel, "sureUnlock", {0, 0}, {500, 260}, kPanel);
    c.wc->sureUnlock = sure;
    b.text(sure, "title", {0, 80}, {460, 40}, "解锁卡槽", 26);
    // Left empty here, as the price depends on the slot that was tapped. Neither button below
    // passes a slot number, so the choice has to be remembered by WarConfig before the dialog
    // opens.
    c.wc->txtZuan = b.text(sure, "txtZuan", {0, 20}, {300, 40}, "", 26);
    b.button(sure, "btnYes", {-110, -80}, {160, 60}, "确定", c.call(&WarConfig::clSureYes));
    b.button(sure, "btnNo", {110, -80}, {160, 60}, "取消", c.call(&WarConfig::clSureNo));
    sure->setActive(false);
}

// Tips.
void buildTips(const PanelBuild& c) {
    // A tip is one large button carrying the text, so a tap anywhere on it calls its own close
    // method. All three share the centre of the panel and start hidden.
    auto tip = [&](const std::string& name, const std::string& t, void (WarConfig::*fn)()) {
        GameObject* go = c.b.button(c.panel, name, {0, 0}, {560, 160}, t, c.call(fn), kPanel);
        go->setActive(false);
        return go;
    };
    c.wc->tipKapai = tip("tipKapai", "卡牌模式使用固定手牌", &WarConfig::chaTipsKapai);
    c.wc->tipCfgHero = tip("tipCfgHero", "请先配置出战英雄", &WarConfig::chaTipsCfgHero);
    c.wc->tipCfgCard = tip("tipCfgCard", "请先配置出战卡牌", &WarConfig::chaTipsCfgCard);
}

// Tutorial pointers and overlays, and the card button of the recruit lesson.
void buildTutorialPointers(const PanelBuild& c, engine::Transform* canvas) {
    WarConfig* wc = c.wc;
    // The card button of the recruit lesson (its step performs the tap), under the lesson's ring.
    GameObject* kp = c.b.button(c.panel, "btnKp", {40, -280}, {200, 80}, "卡牌", [] {});
    kp->setActive(false);
    wc->btnKp = kp;
    wc->tchNe41 = hidden(c.b, c.panel, "tchNe41", {0, 0}, {80, 80});
    wc->tchNe51 = hidden(c.b, c.panel, "tchNe51", {0, 0}, {80, 80});
    wc->teachCfgHero = hidden(c.b, c.panel, "teachCfgHero");
    wc->teachCfgCard = hidden(c.b, c.panel, "teachCfgCard");
    // The search covers what is on the canvas at this moment, so the challenge screen has to be
    // built before this panel; otherwise uiTiaozh stays empty.
    if (GameObject* tz = findByName(canvas, "tiaozhan")) wc->uiTiaozh = tz;
}

// Start button, sweep captions and the ticket video.
void buildStart(const PanelBuild& c) {
    const engine::UiBuilder& b = c.b;
    WarConfig* wc = c.wc;
    GameObject* panel = c.panel;
    GameObject* start = b.button(panel, "btnStart", {480, -280}, {220, 80}, "", c.call(&WarConfig::mainBattleClick));
    start->getComponent<engine::Image>()->setSprite(GameData::uiPos_button);
    // The start and sweep captions share one button and one position, so exactly one should be
    // active; the panel begins with the start caption.
    wc->txtStart = b.text(start, "txtStart", {0, 0}, {220, 40}, "开 始", 28);
    wc->txtSaod = b.text(start, "txtSaod", {0, 0}, {220, 40}, "扫 荡", 28);
    wc->txtSaod->setActive(false);
    wc->txtSaoNum = b.text(start, "txtSaoNum", {0, -55}, {220, 28}, "", 18);
    wc->btnSaoVedio = b.button(panel, "btnSaoVedio", {260, -280}, {160, 70}, "+5", [] {});
    wc->btnSaoVedio->setActive(false);
    // Locked for its saved cooldown after each video.
    auto* sao = wc->btnSaoVedio->addComponent<BtnClickSao>();
    sao->btnThis = wc->btnSaoVedio;
    sao->wcf = panel;
    GameObject* tm = b.node(wc->btnSaoVedio.get(), "tmObjAd", {0, -50}, {160, 28});
    sao->miaoAd = b.text(tm, "miaoAd", {0, 0}, {160, 28}, "", 18);
    // miaoAd is a child of this node, so switching the node off hides the countdown text along
    // with it.
    tm->setActive(false);
    sao->tmObjAd = tm;
    // Attached to the panel and not to the button, so the tip can be seen even while the video
    // button is switched off.
    sao->tipAd = b.text(panel, "tipSao", {260, -220}, {420, 30}, "", 18);
    sao->tipAd->setActive(false);
}

// Sweep result pop-up.
void buildSweepPopup(const PanelBuild& c) {
    const engine::UiBuilder& b = c.b;
    WarConfig* wc = c.wc;
    GameObject* showGet = b.panel(c.panel, "showGet", {0, 0}, {700, 360}, kPanel);
    wc->showGet = showGet;
    Ref* entries[3] = {&wc->drop1, &wc->drop2, &wc->drop3};
    // The second and third pictures are fixed to gold and diamonds, so the entries must keep this
    // order: drop2 is the gold one and drop3 the diamond one.
    const std::string icons[3] = {"", GameData::uiPos_coin_gold, GameData::uiPos_coin_zuan};
    for (int i = 0; i < 3; ++i) {
        GameObject* d = b.node(showGet, "drop" + std::to_string(i + 1), {-200.0f + 200.0f * float(i), 30}, {120, 120});
        GameObject* icon = b.image(d, "icon", {0, 0}, {110, 110}, Color::white());
        icon->getComponent<engine::Image>()->setSprite(icons[i]);
        b.text(d, "Text", {0, -80}, {160, 30}, "", 22);
        *entries[i] = d;
    }
    // The handler keeps its own reference to the pop-up, since the local variables of this
    // function are gone when the button is tapped.
    b.button(showGet, "btnClose", {0, -130}, {200, 60}, "确定", [sg = Ref(showGet)] {
        if (auto* g = sg.get()) g->setActive(false);
    });
    showGet->setActive(false);
}

// Parks the panel, takes rewarded videos of type 1 and tells "uiTools" where the panel is.
void hookUp(engine::Engine& e, GameObject* panel) {
    // A closed panel is moved far above the 720-high layout and not deactivated here, so its
    // object stays active while it waits.
    panel->transform()->setPosition(WarConfig::kParkedPos);
    // The handler captures nothing and finds the WarConfig on the object it is given, so it does
    // not depend on this particular panel. An owner without that component is ignored.
    UiTools::setRewardHandler(1, [](GameObject& owner) {
        if (auto* p = owner.getComponent<WarConfig>()) p->rewardSaoVedio();
    });
    // If "uiTools" does not exist yet, the link is skipped without a message, so that object must
    // be created earlier.
    if (GameObject* tools = e.find("uiTools"))
        if (auto* ut = tools->getComponent<UiTools>()) ut->wcf = panel;
}

}  // namespace

// Builds from back to front, because a later sibling lies over an earlier one: slots come before
// the pools that open over them, and dialogs follow. The building list is made early, together
// with its row, and so has to be raised to the end afterwards; without that, later buttons would
// cover it and its outside catcher would miss their taps.
GameObject* buildWarConfigPanel(engine::Engine& e, engine::Transform* canvas) {
    // Held until the function returns, so the whole panel is built within one scope.
    engine::Engine::BuildScope scope(e);
    const engine::UiBuilder b{e, {GameData::uiPos_button, kButton, 22, GameData::uiPos_panel}};
    GameObject* panel = buildFace(e, canvas);
    WarConfig* wc = panel->getComponent<WarConfig>();
    const PanelBuild c{b, panel, wc, engine::Ref<WarConfig>(wc)};

    buildTitle(c);
    buildPages(c);
    buildDifficulty(c);
    buildHeroSlots(c);
    buildCardSlots(c);
    // The inner call runs first and creates the row; its manager is then passed on to the list.
    buildBuildingList(c, buildBuildingSlots(c));
    buildHeroPool(c);
    buildCardPool(c);
    buildUnlockDialog(c);
    buildTips(c);
    buildTutorialPointers(c, canvas);
    buildStart(c);
    buildSweepPopup(c);
    // The building list opens over the panel's own buttons.
    if (GameObject* list = wc->showBuid.get()) list->transform()->setAsLastSibling();
    // Runs last, once every field of WarConfig that the build sets has been filled in.
    hookUp(e, panel);
    return panel;
}
