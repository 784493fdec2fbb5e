// The lobby's lesson panels (1280 x 720 interface units, positions in the
// parent panel's space).
#include "tutorial/LobbyTeachBuild.h"

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Button.h"
#include "lobby/SelBuidMgr.h"
#include "lobby/ShowBdMgr.h"
#include "lobby/UISetting.h"
#include "lobby/WarConfig.h"
#include "engine/Image.h"
#include "lobby/CardBean.h"
#include "lobby/CardMgr.h"
#include "tutorial/PanelNe48.h"
#include "tutorial/PanelNe4_2.h"
#include "tutorial/PanelNew3.h"
#include "tutorial/PanelNew3_3.h"
#include "tutorial/PanelTchNe44.h"
#include "tutorial/PanelTchNe45.h"
#include "tutorial/PanelNe4_1.h"
#include "tutorial/PanelTchNe51.h"
#include "tutorial/PanelTchNe55.h"
#include "tutorial/TeachCfgCard.h"
#include "tutorial/TeachCfgHero.h"
#include "tutorial/TchQiyuan.h"
#include "tutorial/TeachKit.h"
#include "shop/QiyMgr.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using K = TeachKit;

// Pre-battle panel places (from the panel's centre).
constexpr Vec2 kHeroSlot2{30, 200};
// Taken relative to kHeroSlot2 to give the lesson's shift, so the two places must be measured from
// the same centre.
constexpr Vec2 kHeroPool2{-200, -40};
constexpr Vec2 kCardSlot2{-80, 20};
constexpr Vec2 kCardPool2{-250, 20};
constexpr Vec2 kBuildSlot1{-130, 20};
constexpr Vec2 kBuildSlot2{20, 20};
constexpr Vec2 kBuiltEntry1{-350, 20};  // the list's first two entries
constexpr Vec2 kBuiltEntry2{-250, 20};
constexpr Vec2 kStart{480, -280};
// Hero page places (from the page's centre).
constexpr Vec2 kOneKeyWear{500, -75};
// The first hero step is itself moved here, so its ring and speech are placed relative to this
// point and not to the page's centre.
constexpr Vec2 kActionButton{-250, -260};
// Card screen places (from the screen's centre).
constexpr Vec2 kCard1{-560, 195};
// The rings start at these places; K::aim then makes them follow the real control.
constexpr Vec2 kCard12{-436, -117};
constexpr Vec2 kCardSize{130, 165};
constexpr Vec2 kBuild{320, -200};
constexpr Vec2 kBuildNow{500, -200};
constexpr Vec2 kBuildYes{-110, -115};
constexpr Vec2 kBuildNowYes{-100, -90};
constexpr Vec2 kActSize{180, 72};
constexpr Vec2 kClose{590, 310};

engine::Vec3 v3(Vec2 v) { return {v.x, v.y, 0}; }

// A full-screen overlay of `parent`, inactive.
GameObject* overlay(K& k, GameObject* parent, const std::string& name) {
    // Covers the whole 1280 x 720 area and starts hidden; the lesson panel that holds it opens it
    // when its turn comes.
    GameObject* o = k.at(parent, name, {0, 0}, {1280, 720});
    o->setActive(false);
    return o;
}

// One sub-step: a dim overlay with a ring and hand over `at`, and its words.
GameObject* subStep(K& k, GameObject* parent, const std::string& name, Vec2 at, Vec2 size, K::Tap tap,
                    const std::string& words, Vec2 speechAt, std::function<GameObject*()> target) {
    // The backdrop gets no tap action, so the step can advance only through the ring's tap. The
    // caller stores the returned overlay in the panel that will open it.
    GameObject* o = overlay(k, parent, name);
    k.surface(o, nullptr, true);
    // Empty words leave out the speech box and its portrait.
    if (!words.empty())
        k.speech(o, "box", speechAt, "法师", K::kMage)->getComponent<engine::Text>()->setText(words);
    K::aim(k.pointer(o, "quan", at, size, std::move(tap)), std::move(target));
    return o;
}

// A fixed control, followed while it lives.
std::function<GameObject*()> fixed(GameObject* go) {
    // The Ref is copied into the function, so a control destroyed later yields null and not a
    // dangling pointer. A null control is accepted as well and simply gives no target.
    return [ref = engine::Ref<GameObject>(go)] { return ref.get(); };
}

// The two pre-battle overlays of level 1-2.
void slotLesson(K& k, WarConfig* wc, GameObject* panel) {
    // A generic lambda: the hero and the card panel are different types but have the same member
    // names, so one body fills both.
    auto fill = [&](GameObject* go, auto* p, Vec2 at, Vec2 size, const std::string& words, GameObject* slot,
                    GameObject* pool) {
        // The backdrop and the ring call the same function, so a tap anywhere on the overlay
        // advances the step.
        k.surface(go, [p] { p->dobyStep(); }, true);
        GameObject* box = nullptr;
        GameObject* logo = nullptr;
        // The speech sits 190 below the slot: at y 10 for the hero slot and at y -170 for the card
        // slot.
        GameObject* label = k.speech(go, "box", {at.x, at.y - 190}, "法师", K::kMage, &box, &logo);
        label->getComponent<engine::Text>()->setText(words);
        p->bg = box;
        p->hero = logo;
        p->Txt = label;
        GameObject* h = nullptr;
        p->quan = k.pointer(go, "quan", at, size, [p] { p->dobyStep(); }, &h);
        p->shou = h;
        p->warCfg = panel;
        // The slot first, then the entry of the pool.
        K::aim(p->quan.get(), [p, s = engine::Ref<GameObject>(slot), e = engine::Ref<GameObject>(pool)] {
            // The step is read anew on each call, so the ring changes from the slot to the pool
            // entry without being aimed again.
            return p->step <= 1 ? s.get() : e.get();
        });
    };
    // Each of the two overlays may be absent, and then only its own lesson is skipped.
    if (GameObject* go = wc->teachCfgHero.get()) {
        auto* p = K::comp<TeachCfgHero>(go);
        fill(go, p, kHeroSlot2, {130, 150}, "点击这里打开英雄列表，再点击法师，让她和你一起出战吧！",
             wc->wtHero2.get(), K::childAt(wc->showHero.get(), "hero2"));
        // The way from the slot to the pool entry: (-200, -40) minus (30, 200) is (-230, -240).
        p->shift = v3(kHeroPool2 - kHeroSlot2);
    }
    if (GameObject* go = wc->teachCfgCard.get()) {
        auto* p = K::comp<TeachCfgCard>(go);
        fill(go, p, kCardSlot2, {110, 130}, "卡槽二已经解锁！点击这里，再选择新的卡牌放进卡槽吧。",
             wc->wtCard2.get(), K::childAt(wc->showBing.get(), "card2"));
        // Here the shift is purely sideways: (-250, 20) minus (-80, 20) is (-170, 0).
        p->shift = v3(kCardPool2 - kCardSlot2);
    }
}

// The building-slot lesson of the defence mode.
void buildingLesson(K& k, WarConfig* wc, GameObject* panel) {
    GameObject* first = wc->tchNe51.get();
    if (!first) return;
    // May be null; slot() below then returns null and the rings have no button to follow.
    auto* sbm = wc->selBuid.get() ? wc->selBuid->getComponent<SelBuidMgr>() : nullptr;
    // This object already exists, unlike the overlays made here, so it is stretched and centred to
    // make positions inside it count from the panel's centre.
    engine::RectTransform::of(first)->setSizeDelta({1280, 720});
    first->transform()->setLocalPosition({0, 0, 0});
    auto* p = K::comp<PanelTchNe51>(first);
    p->selBuidMgr = sbm;
    p->showBuid = wc->showBuid;
    k.surface(first, nullptr, true);
    p->texShow = k.speech(first, "box", {0, -200}, "法师", K::kMage);
    // Looks the button up at once, while the lesson is built, so lsBtnBuid has to be filled by
    // then. An index past its end gives null.
    auto slot = [sbm](std::size_t i) -> GameObject* {
        return sbm && i < sbm->lsBtnBuid.size() ? sbm->lsBtnBuid[i].get() : nullptr;
    };
    // The entry of the built-card list that shows card `id`.
    auto entry = [list = wc->showBuid](int id) {
        // Only returns a search and runs nothing yet. The list is searched whenever the ring asks
        // for its target, so an entry that appears after this build is still found.
        return [list, id]() -> GameObject* {
            auto* m = list.get() ? list->getComponent<ShowBdMgr>() : nullptr;
            if (!m) return nullptr;
            // The ids and the objects are parallel lists; stopping at the shorter one keeps both
            // indices valid.
            for (std::size_t i = 0; i < m->lsBuidIds.size() && i < m->lsBuids.size(); ++i)
                if (m->lsBuidIds[i] == id) return m->lsBuids[i].get();
            return nullptr;
        };
    };
    K::aim(k.pointer(first, "quan", kBuildSlot1, {130, 130}, [p] { p->clQuan2(); }), fixed(slot(0)));

    // The sub-steps hang under the panel and not under the first overlay, so they can show while
    // that one is hidden. Their taps hold p as a plain pointer, so the first overlay must live as
    // long as they do.
    p->tchNe52 = subStep(k, panel, "tchNe52", kBuiltEntry1, {100, 120}, [p] { p->clQuan52(); },
                         "选择刚刚招募的剑兵。", {0, -260}, entry(1));
    // Slot index 1 is the second button, and the step after it fills that slot with card 12.
    p->tchNe53 = subStep(k, panel, "tchNe53", kBuildSlot2, {130, 130}, [p] { p->clQuan53(); },
                         "再点击第二个出战位。", {0, -200}, fixed(slot(1)));
    p->tchNe54 = subStep(k, panel, "tchNe54", kBuiltEntry2, {100, 120}, [p] { p->clQuan54(); },
                         "选择雷暴术。", {0, -260}, entry(12));

    GameObject* last = overlay(k, panel, "tchNe55");
    // The last step has a component of its own, which reveals its text, where the sub-steps above
    // have their words set at once.
    auto* p55 = K::comp<PanelTchNe55>(last);
    p55->wcf = panel;
    k.surface(last, nullptr, true);
    p55->texShow = k.speech(last, "box", {0, -120}, "法师", K::kMage);
    GameObject* h = nullptr;
    p55->quan = k.pointer(last, "quan", kStart, {240, 100}, [p55] { p55->clQuan2(); }, &h);
    p55->shou = h;
    K::aim(p55->quan.get(), fixed(K::childAt(panel, "btnStart")));
    // Completes the chain: the first panel holds tchNe52 to tchNe55 and can open each in turn.
    p->tchNe55 = last;
}

// The card-recruit lesson's first step, on the pre-battle panel's card button.
PanelNe4_1* recruitStart(K& k, UISetting* ui, WarConfig* wc, GameObject* panel) {
    // The null result also stops recruitLesson, which needs this panel to start from.
    GameObject* go = wc->tchNe41.get();
    if (!go) return nullptr;
    auto* p = K::comp<PanelNe4_1>(go);
    p->cavas = ui->gameObject();
    p->warcfg = panel;
    GameObject* h = nullptr;
    p->quan = k.pointer(go, "quan", {0, 0}, {120, 120}, [p] { p->clQuan(); }, &h);
    p->shou = h;
    // The pre-battle panel's card button: its tap is the step's.
    if (GameObject* kp = wc->btnKp.get()) {
        // The step advances by the real button as well as by the ring. The listener may outlive
        // the panel, so it holds a Ref and checks it. It is added whether or not the step is
        // showing, so clQuan also runs on presses made outside the step.
        if (auto* btn = kp->getComponent<engine::Button>())
            btn->onClick.addListener([ref = engine::Ref<PanelNe4_1>(p)] {
                if (PanelNe4_1* q = ref.get()) q->clQuan();
            });
        K::aim(p->quan.get(), fixed(kp));
    }
    GameObject* goMark = k.text(go, "btnGo", {0, 90}, {200, 40}, 26, "去招募", engine::TextAlign::Center);
    p->btnGo = goMark;
    p->texShow = k.speech(go, "box", {380, 160}, "法师", K::kMage);
    return p;
}

// The hero lesson: level up with the ring on the action button, then wear with the
// ring on one-key wear.
void heroLesson(K& k, UISetting* ui) {
    // The main menu's pointer at the hero button gets its hand.
    if (GameObject* menu = ui->tchNe3_1.get()) {
        k.hand(menu, "shou", {70, -50});
        // Here the menu's pointer object itself is aimed, with no separate ring inside it.
        K::aim(menu, fixed(K::named(ui->gameObject(), "btnHero")));
    }
    GameObject* first = ui->tchNe3_2.get();
    GameObject* page = ui->hero.get();
    // The lesson needs both its first overlay and the hero page; the menu's pointer above is set
    // up even when one of them is missing.
    if (!first || !page) return;
    if (auto* img = first->getComponent<engine::Image>()) img->setColor({0, 0, 0, 0});
    // Over the whole page, where the action button is: its words then lie over the page's columns.
    first->transform()->setParent(page->transform(), false);
    // Set after the change of parent, because the position counts from the new parent. The ring at
    // (0, 0) then lies at (-250, -260) on the page, and the speech at (450, 30) lies at (200,
    // -230).
    first->transform()->setLocalPosition(v3(kActionButton));
    auto* p = K::comp<PanelNew3>(first);
    p->cavas = ui->gameObject();
    p->texShow = k.speech(first, "box", {450, 30}, "法师", K::kMage);
    GameObject* h = nullptr;
    p->quan = k.pointer(first, "quan", {0, 0}, {240, 96}, [p] { p->clQuan2(); }, &h);
    p->shou = h;
    K::aim(p->quan.get(), fixed(K::named(page, "btnUp")));

    // A full overlay centred on the page, so unlike in the first step its positions count from the
    // page's centre.
    GameObject* second = overlay(k, page, "tchNe3_3");
    auto* p3 = K::comp<PanelNew3_3>(second);
    p3->cavas = ui->gameObject();
    k.surface(second, nullptr, true);
    p3->texShow = k.speech(second, "box", {-120, 40}, "法师", K::kMage);
    // The variable is used again, so it is cleared to keep the first step's hand from being handed
    // to the second.
    h = nullptr;
    p3->quan = k.pointer(second, "quan", kOneKeyWear, {170, 70}, [p3] { p3->clQuan2(); }, &h);
    p3->shou = h;
    K::aim(p3->quan.get(), fixed(K::named(page, "btnOneKey")));
    p->tchNe3_3 = second;
}

// The card-recruit lesson on the card screen: card 1 built and finished at once,
// then card 12, then back to the map's round 4.
void recruitLesson(K& k, UISetting* ui, PanelNe4_1* start) {
    GameObject* screen = ui->kapai.get();
    CardMgr* mgr = screen ? screen->getComponent<CardMgr>() : nullptr;
    // Without the card manager there are no cards to point at, and without the start panel nothing
    // would open the first overlay.
    if (!mgr || !start) return;
    const Vec2 talk{-120, -300};

    GameObject* o1 = overlay(k, screen, "tchNe4_2");
    auto* p1 = K::comp<PanelNe4_2>(o1);
    p1->card1 = mgr->bean(1);
    p1->cardMgr = mgr;
    k.surface(o1, nullptr, true);
    p1->texShow = k.speech(o1, "box", talk, "法师", K::kMage);
    CardBean* c1 = mgr->bean(1);
    CardBean* c12 = mgr->bean(12);
    // The member pointer chooses which button of a card to take, so one helper serves both buttons
    // of both cards. A card that was not found gives null.
    auto of = [](CardBean* b, CardBean::ObjRef CardBean::*button) -> GameObject* { return b ? (b->*button).get() : nullptr; };
    // The two confirm windows belong to the screen and not to a card, so the steps for card 1 and
    // for card 12 aim at the same two buttons.
    GameObject* buildYes = K::childAt(mgr->buidCfm.get(), "btnYes");
    GameObject* nowYes = K::childAt(mgr->buidNow.get(), "btnYes");
    K::aim(k.pointer(o1, "quan", kCard1, kCardSize, [p1] { p1->clQuan(); }), fixed(c1 ? c1->gameObject() : nullptr));
    // Links the pre-battle panel to the card screen: the start panel opens this overlay.
    start->tchNe4_2 = o1;
    // The taps for card 1 all go to p1, in the order build, confirm, finish now, confirm. The
    // functions keep p1 as a plain pointer, so its overlay must outlive the sub-steps.
    p1->tchNe43 = subStep(k, screen, "tchNe43", kBuild, kActSize, [p1] { p1->clQuan43(); },
                          "点击建造，招募剑兵。", talk, fixed(of(c1, &CardBean::btnBuid1)));
    p1->tchNe43_1 = subStep(k, screen, "tchNe43_1", kBuildYes, kActSize, [p1] { p1->clQuan431(); },
                            "确定建造数量。", talk, fixed(buildYes));
    GameObject* o44 = overlay(k, screen, "tchNe44");
    auto* p44 = K::comp<PanelTchNe44>(o44);
    k.surface(o44, nullptr, true);
    p44->texShow = k.speech(o44, "box", talk, "法师", K::kMage);
    // PanelTchNe44 only drives this overlay's text; the tap still goes to p1, which keeps the
    // steps of card 1 in one place.
    K::aim(k.pointer(o44, "quan", kBuildNow, kActSize, [p1] { p1->clQuan44(); }), fixed(of(c1, &CardBean::btnBuid2)));
    p1->tchNe44 = o44;
    p1->tchNe441 = subStep(k, screen, "tchNe441", kBuildNowYes, kActSize, [p1] { p1->clQuan441(); },
                           "花费少量钻石，招募马上完成。", talk, fixed(nowYes));

    GameObject* o45 = overlay(k, screen, "tchNe45");
    auto* p45 = K::comp<PanelTchNe45>(o45);
    p45->card12 = mgr->bean(12);
    p45->cardMgr = mgr;
    k.surface(o45, nullptr, true);
    p45->texShow = k.speech(o45, "box", talk, "法师", K::kMage);
    K::aim(k.pointer(o45, "quan", kCard12, kCardSize, [p45] { p45->clQuan(); }),
           fixed(c12 ? c12->gameObject() : nullptr));
    // Hands the lesson over from card 1 to card 12.
    p1->tchNe45 = o45;
    // The same four controls as for card 1, now reported to p45 and aimed at the buttons of card
    // 12.
    p45->tchNe46 = subStep(k, screen, "tchNe46", kBuild, kActSize, [p45] { p45->clQuan46(); },
                           "点击建造，准备两个雷暴术。", talk, fixed(of(c12, &CardBean::btnBuid1)));
    p45->tchNe46_1 = subStep(k, screen, "tchNe46_1", kBuildYes, kActSize, [p45] { p45->clQuan461(); },
                             "确定建造数量。", talk, fixed(buildYes));
    p45->tchNe47 = subStep(k, screen, "tchNe47", kBuildNow, kActSize, [p45] { p45->clQuan47(); },
                           "点击这里立即完成。", talk, fixed(of(c12, &CardBean::btnBuid2)));
    p45->tchNe471 = subStep(k, screen, "tchNe471", kBuildNowYes, kActSize, [p45] { p45->clQuan471(); },
                            "确定立即完成。", talk, fixed(nowYes));

    GameObject* o48 = overlay(k, screen, "tchNe48");
    auto* p48 = K::comp<PanelNe48>(o48);
    p48->cavas = ui->gameObject();
    k.surface(o48, nullptr, true);
    p48->texShow = k.speech(o48, "box", talk, "法师", K::kMage);
    GameObject* h = nullptr;
    p48->quan = k.pointer(o48, "quan", kClose, {96, 96}, [p48] { p48->clQuan(); }, &h);
    p48->shou = h;
    K::aim(p48->quan.get(), fixed(K::childAt(screen, "btnClose")));
    // The last link on the card screen: after card 12 the ring points at the close button.
    p45->tchNe48 = o48;

    // The overlay on round 4 of chapter 1's map.
    if (ui->lsCry_sc1.size() >= 4) {
        GameObject* node4 = ui->lsCry_sc1[3]->gameObject();
        // A child of the map node, so (0, 0) is the node's own centre and the overlay moves with
        // it.
        GameObject* o49 = k.at(node4, "TchNe49", {0, 0}, {120, 120});
        o49->setActive(false);
        K::aim(k.pointer(o49, "quan", {0, 0}, {120, 120}, [p48] { p48->clRound(); }), fixed(node4));
        p48->TchNe49 = o49;
    }
}

// The one-time tip of the wishing screen: the goddess speaks; the ring sits on the
// help button.
void wishTip(K& k, UISetting* ui) {
    GameObject* screen = ui->qiyuan.get();
    auto* mgr = screen ? screen->getComponent<QiyMgr>() : nullptr;
    GameObject* go = mgr ? mgr->tchQy.get() : nullptr;
    // One test covers a missing screen, a missing manager and a missing tip, since each of them
    // ends as null here.
    if (!go) return;
    auto* p = K::comp<TchQiyuan>(go);
    p->qiyuan = screen;
    // The backdrop and the ring act differently here: a tap beside the ring calls clCha, a tap on
    // it clQuan.
    k.surface(go, [p] { p->clCha(); }, true);
    p->texShow = k.speech(go, "box", {0, 60}, "女神", {0.85f, 0.55f, 0.75f, 1});
    K::aim(k.pointer(go, "quan", {180, -250}, {260, 90}, [p] { p->clQuan(); }), fixed(K::childAt(screen, "btnMsg")));
}

}  // namespace

// Builds the lessons whose objects exist and skips the others. The wishing tip and the hero lesson
// need only the interface object, so they come before the test for the pre-battle panel, without
// which the remaining lessons are left out.
void buildLobbyTeach(engine::Engine& e, UISetting* ui) {
    if (!ui) return;
    // The kit lives only for this call; the callbacks set in this code capture panels and Refs,
    // not the kit.
    K k{e};
    wishTip(k, ui);
    heroLesson(k, ui);
    GameObject* panel = ui->warCfg.get();
    auto* wc = panel ? panel->getComponent<WarConfig>() : nullptr;
    if (!wc) return;
    slotLesson(k, wc, panel);
    buildingLesson(k, wc, panel);
    // The inner call runs first and makes the start panel, which the card-screen lesson then hooks
    // itself to.
    recruitLesson(k, ui, recruitStart(k, ui, wc, panel));
}
