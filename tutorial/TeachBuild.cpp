// The battle scene's tutorial panels (1280 x 720 interface units).
#include "tutorial/TeachBuild.h"

#include <functional>
#include <string>

#include "battle/ShuijingManager.h"
#include "battle/UIManager.h"
#include "combat/BuidUIMgr.h"
#include "core/HeroTags.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "heroes/HeroBase.h"
#include "tutorial/HerBaseNoSee.h"
#include "tutorial/NoSeeTch62.h"
#include "tutorial/OutAddTch.h"
#include "tutorial/PanalFail.h"
#include "tutorial/PanelCryup.h"
#include "tutorial/PanelFashi.h"
#include "tutorial/PanelHuan.h"
#include "tutorial/PanelJuji.h"
#include "tutorial/PanelNe62.h"
#include "tutorial/PanelNe63.h"
#include "tutorial/PanelNeZhao.h"
#include "tutorial/PanelNew1.h"
#include "tutorial/PanelNew2.h"
#include "tutorial/PanelTchNe6.h"
#include "tutorial/QuanScale.h"
#include "tutorial/TeachKit.h"
#include "tutorial/TeachMv.h"
#include "tutorial/TeachSk.h"
#include "tutorial/TeachXuan.h"
#include "tutorial/shoumove.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using Tap = std::function<void()>;

using Kit = TeachKit;
const engine::Color kBox = TeachKit::kBox;
const engine::Color kDim = TeachKit::kDim;
const engine::Color kMage = TeachKit::kMage;
const engine::Color kKnight = TeachKit::kKnight;

template <class T> T* comp(GameObject* go) { return TeachKit::comp<T>(go); }

ShuijingManager* crystalOf(UIManager* ui) {
    GameObject* c = ui->shuijing.get();
    return c ? c->getComponent<ShuijingManager>() : nullptr;
}

// The summon button on hero circle k's ring.
GameObject* summonButton(UIManager* ui, int k) {
    ShuijingManager* sj = crystalOf(ui);
    if (!sj) return nullptr;
    return Kit::childAt((k == 1 ? sj->youquan1 : sj->youquan2).get(), "hero_" + std::to_string(k));
}

// The intro: the mage and the knight speak in turn; a tap skips ahead.
void intro(Kit& k, UIManager* ui) {
    GameObject* panel = ui->showTchNe1.get();
    auto* p = comp<PanelNew1>(panel);
    p->uim = ui;
    k.surface(panel, [p] { p->test(); }, true);
    GameObject* mageBox = nullptr;
    GameObject* knightBox = nullptr;
    p->texShowFs = k.speech(panel, "boxFs", {-120, -200}, "法师", kMage, &mageBox);
    p->texShowQs = k.speech(panel, "boxQs", {120, -200}, "骑士", kKnight, &knightBox);
    p->logFs = mageBox;
    p->logQs = knightBox;
    knightBox->setActive(false);
    k.text(panel, "skip", {560, -320}, {160, 40}, 20, "点击继续", engine::TextAlign::Center);
}

// The walk step: the panel stands on the place to walk to.
void walk(Kit& k, UIManager* ui) {
    GameObject* panel = ui->teach2.get();
    auto* rt = engine::RectTransform::of(panel);
    rt->setSizeDelta({10, 10});
    auto* m = comp<TeachMv>(panel);
    m->teachPanl = panel;
    m->quan = k.pointer(panel, "quan", {0, 0}, {130, 130}, [m] { m->clQuan(); });
    k.speech(panel, "box", {0, 190}, "骑士", kKnight)->getComponent<engine::Text>()->setText(
        "史莱姆来了！点击光圈，让我走到这里迎战。");
}

// The mage summon beside seat 1.
void mageStep(Kit& k, UIManager* ui) {
    GameObject* panel = ui->teach1.get();
    auto* p = comp<PanelFashi>(panel);
    p->sjObj = ui->shuijing;
    k.surface(panel, [p] { p->dobyStep(); }, false);
    p->texShow = k.speech(panel, "box", {420, -170}, "法师", kMage);
    k.text(panel, "next", {640, -260}, {200, 36}, 20, "点击继续", engine::TextAlign::Center);
    GameObject* h = nullptr;
    p->quan = k.pointer(panel, "quan", {40, 40}, {120, 120}, [p] { p->clQuan(); }, &h);
    p->shou = h;
    p->quan->setActive(false);
    // The circle first, then the summon button on its ring.
    Kit::aim(p->quan.get(), [p, ui]() -> GameObject* {
        if (p->cl_step == 0) {
            ShuijingManager* sj = crystalOf(ui);
            return sj ? sj->fazhen1.get() : nullptr;
        }
        return summonButton(ui, 1);
    });
}

// The main-skill hint after the mage's summon.
void mageSkillHint(Kit& k, UIManager* ui) {
    GameObject* panel = ui->teach5.get();
    k.surface(panel, nullptr, true);
    k.speech(panel, "box", {0, 120}, "法师", kMage)->getComponent<engine::Text>()->setText(
        "我的必杀技可以治疗受伤的英雄，能量满了就点击头像下的技能按钮吧！");
    GameObject* ok = k.pointer(panel, "btnOk", {0, -10}, {160, 60}, [ui] { ui->chaT5(); });
    k.text(ok, "Text", {0, 0}, {160, 60}, 24, "知道了", engine::TextAlign::Center);
}

// The first soldier card: the panel stands on hand card 1.
void cardStep(Kit& k, UIManager* ui) {
    GameObject* panel = ui->teach8.get();
    auto* rt = engine::RectTransform::of(panel);
    rt->setAnchors({0.5f, 0}, {0.5f, 0});
    rt->setSizeDelta({130, 170});
    rt->setAnchoredPosition({-170, 90});
    auto* p = comp<PanelNeZhao>(panel);
    p->card1 = ui->bingCard_1;
    GameObject* catcher = k.box(panel, "tourange", {0, 0}, {4000, 2000}, {0, 0, 0, 0}, true);
    comp<HerBaseNoSee>(catcher)->pam = 1;
    catcher->setActive(false);
    p->tourange = catcher;
    GameObject* box = nullptr;
    p->texShowFs = k.speech(panel, "node", {300, 260}, "骑士", kKnight, &box);
    p->node = box;
    GameObject* h = nullptr;
    p->quan = k.pointer(panel, "quan", {0, 0}, {140, 180}, [p] { p->clQuan2(); }, &h);
    p->shou = h;
    Kit::aim(p->quan.get(), [ui] { return ui->bingCard_1.get(); });
}

// The sniper summon beside seat 2.
void sniperStep(Kit& k, UIManager* ui) {
    GameObject* panel = ui->teach4.get();
    auto* p = comp<PanelJuji>(panel);
    k.surface(panel, nullptr, false);
    k.speech(panel, "box", {420, 170}, "骑士", kKnight)->getComponent<engine::Text>()->setText(
        "召唤法阵二已解锁！点击光圈打开法阵，再点击一次召唤狙击手。");
    p->quan = k.pointer(panel, "quan", {40, 40}, {120, 120}, [p] { p->dobyStep(); });
    Kit::aim(p->quan.get(), [p, ui]() -> GameObject* {
        if (p->step <= 1) {  // (0 until the step has started)
            ShuijingManager* sj = crystalOf(ui);
            return sj ? sj->fazhen2.get() : nullptr;
        }
        return summonButton(ui, 2);
    });
}

// The crystal upgrade above the crystal.
void crystalStep(Kit& k, UIManager* ui) {
    GameObject* panel = ui->teach6.get();
    auto* p = comp<PanelCryup>(panel);
    p->sjObj = ui->shuijing;
    k.surface(panel, nullptr, false);
    GameObject* box = nullptr;
    GameObject* logo = nullptr;
    GameObject* label = k.speech(panel, "box", {380, 120}, "法师", kMage, &box, &logo);
    label->getComponent<engine::Text>()->setText("升级水晶可以增加生命上限。点击光圈打开升级环，再点击一次升级水晶。");
    p->bg = box;
    p->hero = logo;
    p->Txt = label;
    GameObject* h = nullptr;
    p->quan = k.pointer(panel, "quan", {0, -40}, {140, 140}, [p] { p->dobyStep(); }, &h);
    p->shou = h;
    // The crystal, then the upgrade button on its ring.
    Kit::aim(p->quan.get(), [p, ui]() -> GameObject* {
        ShuijingManager* sj = crystalOf(ui);
        if (!sj) return nullptr;
        return p->step <= 1 ? ui->shuijing.get() : sj->cry_up.get();
    });
}

// The knight's change into the sky dragon and its follow-up tip.
void dragonStep(Kit& k, UIManager* ui, GameObject* teachRoot) {
    GameObject* tip = k.at(teachRoot, "offAdd", {0, 0}, {1280, 720});
    tip->setActive(false);
    auto* t = comp<OutAddTch>(tip);
    k.surface(tip, [t] { t->clCha(); }, true);
    t->texShow = k.speech(tip, "box", {0, -200}, "法师", kMage);

    GameObject* panel = ui->teach12.get();
    auto* p = comp<PanelHuan>(panel);
    p->offAdd = tip;
    // The backdrop takes the taps of the first step; it goes with the ring on the knight.
    p->bgImg = k.box(panel, "bgImg", {0, 0}, {4000, 2000}, kDim, true);
    k.onTap(p->bgImg.get(), [p] { p->dobyStep(); });
    GameObject* box = k.box(panel, "box", {0, -200}, {620, 150}, kBox, false);
    p->logoFs = k.portrait(box, "logoFs", {-240, 0}, "法师", kMage);
    p->logoQs = k.portrait(box, "logoQs", {-240, 0}, "骑士", kKnight);
    p->texShow = k.text(box, "Text", {70, 0}, {460, 130}, 24);
    k.text(panel, "next", {0, -300}, {200, 36}, 20, "点击继续", engine::TextAlign::Center);
    GameObject* h = nullptr;
    p->quan = k.pointer(panel, "quan", {0, 0}, {120, 140}, [p] { p->clQuan(); }, &h);
    p->shou = h;
    p->quan->setActive(false);
    h = nullptr;
    p->quan2 = k.pointer(panel, "quan2", {0, 0}, {90, 90}, [p] { p->clQuan2(); }, &h);
    p->shou2 = h;
    p->quan2->setActive(false);
    // The knight, then its switch button.
    engine::Engine* e = &k.e;
    Kit::aim(p->quan.get(), [e] { return e->findWithTag(GameData::heroTagQishi); });
    Kit::aim(p->quan2.get(), [e]() -> GameObject* {
        GameObject* knight = e->findWithTag(GameData::heroTagQishi);
        auto* hb = knight ? knight->getComponent<HeroBase>() : nullptr;
        return hb ? hb->rightHero.get() : nullptr;
    });
}

// The main-skill step over hero slot 1's skill button.
void skillStep(Kit& k, UIManager* ui) {
    GameObject* panel = ui->teachSk.get();
    auto* rt = engine::RectTransform::of(panel);
    rt->setAnchors({0, 0.5f}, {0, 0.5f});
    rt->setSizeDelta({100, 28});
    rt->setAnchoredPosition({70, 78});
    auto* s = comp<TeachSk>(panel);
    k.surface(panel, nullptr, true);
    s->texShow = k.speech(panel, "box", {420, 0}, "法师", kMage);
    s->quan = k.pointer(panel, "quan", {0, 0}, {120, 50}, [s] { s->cl_TMSK(); });
    Kit::aim(s->quan.get(), [ui] { return Kit::childAt(ui->leftBtn_1.get(), "skill"); });
}

// Timed hints: the battle controls and the speed button.
void hints(Kit& k, UIManager* ui) {
    GameObject* batl = ui->teachBatl.get();
    k.speech(batl, "box", {0, 220}, "骑士", kKnight)->getComponent<engine::Text>()->setText(
        "点击英雄选中它，再点击地面，英雄就会走过去。");
    GameObject* speed = ui->tchSpeed.get();
    auto* rt = engine::RectTransform::of(speed);
    rt->setAnchors({0.5f, 1}, {0.5f, 1});
    rt->setSizeDelta({110, 56});
    rt->setAnchoredPosition({420, -40});
    // A tap on the ring is a tap on the speed button; then the hint is marked seen.
    GameObject* r = k.pointer(speed, "quan", {0, 0}, {120, 66}, nullptr);
    HerBaseNoSee* seen = comp<HerBaseNoSee>(r);
    seen->pam = -1;  // not on the press: on the click below
    k.onTap(r, [ui, ref = engine::Ref<HerBaseNoSee>(seen)] {
        ui->clSpeed();
        if (HerBaseNoSee* h = ref.get()) {
            h->pam = 2;
            h->doByPam();
            h->pam = -1;
        }
    });
    Kit::aim(r, [ui] { return ui->btnSpeed.get(); });
    // Left of the ring: the hand and its "点这里" take the side towards the screen's edge and below.
    k.text(speed, "Text", {-250, 0}, {300, 40}, 22, "点击这里可以加快战斗速度", engine::TextAlign::Right);
}

// The outro: its confirm control returns to the lobby.
void outro(Kit& k, UIManager* ui) {
    GameObject* panel = ui->showTchNe2.get();
    auto* p = comp<PanelNew2>(panel);
    k.surface(panel, nullptr, true);
    p->texShowFs = k.speech(panel, "box", {0, -150}, "法师", kMage);
    GameObject* sure = k.pointer(panel, "btnSure", {0, -285}, {200, 64}, [p] { p->clQuan(); });
    k.text(sure, "Text", {0, 0}, {200, 64}, 26, "去升级", engine::TextAlign::Center);
    sure->setActive(false);  // shown once the text is complete
    p->btnSure = sure;
}

// The first defeat's tip, over the result screen.
void failTip(Kit& k, UIManager* ui) {
    GameObject* panel = ui->showTchFail.get();
    if (!panel) return;
    auto* p = comp<PanalFail>(panel);
    // Below the result panel's buttons, and only the box takes a tap: the
    // buttons stay in sight and in reach while the tip is up.
    GameObject* box = nullptr;
    p->texShow = k.speech(panel, "box", {0, -295}, "法师", kMage, &box);
    engine::RectTransform::of(box)->setSizeDelta({620, 120});
    engine::RectTransform::of(p->texShow.get())->setSizeDelta({460, 110});
    box->getComponent<engine::Image>()->setRaycastTarget(true);
    k.onTap(box, [p] { p->clCha(); });
}

// The hero-selection hint; nothing in the battle opens it.
void selectHint(Kit& k, GameObject* teachRoot) {
    GameObject* panel = k.at(teachRoot, "TeachXuan", {0, 0}, {1280, 720});
    panel->setActive(false);
    auto* p = comp<TeachXuan>(panel);
    k.surface(panel, [p] { p->clCha(); }, false);
    p->texShow = k.speech(panel, "box", {0, -200}, "骑士", kKnight);
}

// The defence mode's three placement steps over the first built-card button.
void placementSteps(Kit& k, UIManager* ui, GameObject* teachRoot) {
    GameObject* first = nullptr;
    if (engine::GameObject* built = ui->panalCard5.get())
        if (auto* m = built->getComponent<BuidUIMgr>(); m && !m->lsBdBtns.empty()) first = m->lsBdBtns.front().get();
    const Vec2 button{-340, -270};  // the first built-card button, from the screen centre

    GameObject* step3 = k.at(teachRoot, "PanelNe63", {0, 0}, {1280, 720});
    step3->setActive(false);
    auto* p3 = comp<PanelNe63>(step3);
    p3->cavas = first;
    k.surface(step3, nullptr, true);
    p3->texShowFs = k.speech(step3, "box", {0, 40}, "骑士", kKnight);
    const engine::Ref<GameObject> firstRef(first);
    auto onFirst = [firstRef] { return firstRef.get(); };
    Kit::aim(k.pointer(step3, "quan", button, {150, 190}, [p3] { p3->clQuan2(); }), onFirst);

    GameObject* step2 = ui->showTchNe62.get();
    auto* p2 = comp<PanelNe62>(step2);
    p2->texShowFs = k.speech(step2, "box", {0, 120}, "骑士", kKnight);
    GameObject* closeBtn = k.box(step2, "close", {330, 170}, {44, 44}, kBox, true);
    k.text(closeBtn, "Text", {0, 0}, {44, 44}, 24, "×", engine::TextAlign::Center);
    k.onTap(closeBtn, [p2] { p2->clQuan2(); });
    // Invisible and catching nothing: the press also reaches the field.
    GameObject* catcher = k.at(step2, "NoSeeTch62", {0, 0}, {10, 10});
    comp<NoSeeTch62>(catcher)->ne63 = step3;

    GameObject* step1 = ui->showTchNe61.get();
    auto* p1 = comp<PanelTchNe6>(step1);
    p1->tchNe6_2 = step2;
    p1->cavas = first;
    k.surface(step1, nullptr, true);
    p1->texShowFs = k.speech(step1, "box", {0, 40}, "骑士", kKnight);
    Kit::aim(k.pointer(step1, "quan", button, {150, 190}, [p1] { p1->clQuan2(); }), onFirst);
}

}  // namespace

void buildBattleTeach(engine::Engine& e, UIManager* ui) {
    if (!ui || !ui->teach1) return;
    Kit k{e};
    // The hero seats of the lessons are the crystal's summoning circles.
    if (engine::GameObject* c = ui->shuijing.get())
        if (auto* sj = c->getComponent<ShuijingManager>()) {
            ui->tazuo1 = sj->fazhen1;
            ui->tazuo2 = sj->fazhen2;
        }
    GameObject* root = ui->teach1->transform()->parent()->gameObject();
    intro(k, ui);
    walk(k, ui);
    mageStep(k, ui);
    mageSkillHint(k, ui);
    cardStep(k, ui);
    sniperStep(k, ui);
    crystalStep(k, ui);
    dragonStep(k, ui, root);
    skillStep(k, ui);
    hints(k, ui);
    outro(k, ui);
    failTip(k, ui);
    selectHint(k, root);
    placementSteps(k, ui, root);
}
