// The hero page's equipment tab (slots, one-key buttons, stock list), its skill
// tab with the upgrade confirmation and skill info, and the equipment pop-ups.
#include <array>
#include <functional>
#include <string>

#include "core/PicsButtons.h"
#include "core/PicsCoins.h"
#include "core/PicsSkills.h"
#include "core/PicsTeach.h"
#include "core/UiTools.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lobby/EquipHuan.h"
#include "lobby/EquipShow.h"
#include "lobby/HeroPageBuild.h"
#include "lobby/HondMgr.h"
#include "lobby/LobbyUi.h"
#include "lobby/UISetting.h"
#include "lobby/UseOnceUi.h"
#include "lobby/heroSkillMgr.h"
#include "lobby/skillShow.h"

namespace {

using namespace lobbyui;

// Shared by both tabs, which also have the same place and size on the right side, so one tab
// covers exactly the area of the other.
const engine::Color kBlock{0.14f, 0.17f, 0.27f, 1};
const engine::Color kSuitInk{0.31f, 0.42f, 0.42f, 1};

// Hands back label's result as a Ref, the type in which the components below hold their texts.
engine::Ref<engine::Text> text(Engine& e, GameObject* parent, const std::string& name, const std::string& s, int size,
                               Vec2 pos, Vec2 box) {
    return engine::Ref<engine::Text>(label(e, parent, name, s, size, pos, box));
}

// A close button in the top right corner that hides `popup` (placed off-screen or deactivated).
void closeButton(Engine& e, GameObject* popup, Vec2 pos, UISetting* ui, bool byPlace) {
    // The handler holds Refs and resolves them on each tap, so a tap that finds no popup does
    // nothing. With byPlace the popup goes through hideLocal and its active flag is not touched
    // here; without it the popup is simply deactivated.
    dress(button(e, popup, "btnClose", pos, {40, 40},
                 [p = engine::Ref<GameObject>(popup), u = engine::Ref<UISetting>(ui), byPlace] {
                     GameObject* g = p.get();
                     if (!g) return;
                     if (!byPlace) g->setActive(false);
                     else if (UISetting* s = u.get()) s->hideLocal(p);
                 }),
          "界面/大厅/关闭");
}

// Turns a function on UISetting into a tap handler. The page is looked up when the tap comes, and
// f is skipped if the Ref gives null. f is stored by copy, so a value it captured, such as a cell
// index, outlives the builder's loop.
template <class F>
std::function<void()> with(UISetting* ui, F f) {
    return [ref = engine::Ref<UISetting>(ui), f] {
        if (UISetting* u = ref.get()) f(u);
    };
}

// The suit block of a pop-up side: a name and three bonus lines.
GameObject* suitBlock(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, engine::Ref<engine::Text>* n,
                      engine::Ref<engine::Text>* l1, engine::Ref<engine::Text>* l2, engine::Ref<engine::Text>* l3) {
    // All four Ref pointers are written through unchecked, so callers pass the addresses of real
    // fields, and the component that holds them has to exist first.
    GameObject* b = node(e, parent, name, pos, {300, 84});
    *n = text(e, b, "stName", "", 20, {0, 30}, {300, 22});
    engine::Ref<engine::Text>* lines[] = {l1, l2, l3};
    // The lines step down by 20 under the name: i = 0, 1, 2 gives y = 9, -11, -31 and the names
    // stIns1 to stIns3.
    for (int i = 0; i < 3; ++i) {
        engine::Text* t = label(e, b, "stIns" + std::to_string(i + 1), "", 18, {0, 9 - static_cast<float>(i) * 20}, {300, 20});
        t->setColor(kSuitInk);
        *lines[i] = t;
    }
    return b;
}

}  // namespace

// ui and hd must both be non-null: the slot table takes addresses of their fields, and the loop
// writes the slot images into ui and the slot dots into hd.
void buildHeroEquips(Engine& e, GameObject* hero, GameObject* right, UISetting* ui, HondMgr* hd) {
    GameObject* tab = image(e, right, "heroEquips", {0, -150}, {620, 300}, kBlock)->gameObject();
    ui->heroEquips = tab;
    // One row holds all that differs between slots. img and dot point at the live fields of ui and
    // hd, so assigning through them in the loop sets those fields. The rows are positional, so
    // keep their values in member order.
    const struct {
        const char* name;
        float x;
        void (UISetting::*tap)();
        void (UISetting::*info)();
        engine::Ref<engine::Image>* img;
        engine::Ref<engine::GameObject>* dot;
        int empty;
    } slots[] = {{"wq", -230, &UISetting::bclWqBtn, &UISetting::infoEq_btn_jian, &ui->eqObj_jian, &hd->herWqHd, -11},
                 {"fj", -100, &UISetting::bclFjBtn, &UISetting::infoEq_btn_kai, &ui->eqObj_kai, &hd->herFjHd, -12},
                 {"sp", 30, &UISetting::bclShipBtn, &UISetting::infoEq_btn_jie, &ui->eqObj_jie, &hd->herSpHd, -13}};
    for (const auto& s : slots) {
        GameObject* b = button(e, tab, s.name, {s.x, 65}, {110, 110}, call(ui, s.tap));
        // The sign is part of the picture name: the wq slot starts with the picture "-11".
        dress(b, "图标/新装备/" + std::to_string(s.empty));
        *s.img = b->getComponent<engine::Image>();
        *s.dot = dot(e, b, "hd", {44, 44});
        textButton(e, b, "info", {40, -40}, {28, 28}, "?", call(ui, s.info), 18);
    }
    textButton(e, tab, "btnOneKey", {220, 95}, {150, 54}, "一键穿戴", call(ui, &UISetting::AonekeyChuan), 22);
    textButton(e, tab, "btnOneKeyTuo", {220, 32}, {150, 54}, "一键卸下", call(ui, &UISetting::AonekeyTuo), 22);

    // The stock list for an empty slot: two rows of nine cells.
    GameObject* pool = image(e, tab, "eqPool", {0, -75}, {600, 140}, {0.08f, 0.1f, 0.16f, 1}, true)->gameObject();
    // Cells run along a row first: i = 0 to 8 is the upper row, 9 to 17 the lower. i % 9 restarts
    // x at -270, so cell10 sits right under cell1, and the last column is at x = 226.
    for (int i = 0; i < 18; ++i) {
        const float x = -270 + static_cast<float>(i % 9) * 62;
        const float y = i < 9 ? 32.0f : -32.0f;
        // Object names count from 1 but the handler passes the index from 0: a tap on "cell1"
        // calls aClPoolPos(0).
        GameObject* cell = button(e, pool, "cell" + std::to_string(i + 1), {x, y}, {58, 58},
                                  with(ui, [i](UISetting* u) { u->aClPoolPos(i); }));
        dress(cell, "图标/新装备/0");
        label(e, cell, "num", "", 16, {16, -18}, {28, 20});
        // Appending in loop order makes position i of lsEqShow the same cell that reports i on a
        // tap. This holds only if the list is empty when the builder runs, so keep the order and
        // do not build twice into one list.
        ui->lsEqShow.emplace_back(cell);
    }
    dress(button(e, pool, "btnClose", {282, 40}, {32, 32},
                 [p = engine::Ref<GameObject>(pool)] {
                     if (GameObject* g = p.get()) g->setActive(false);
                 }),
          "界面/大厅/关闭");
    pool->setActive(false);
    ui->eqPool = pool;

    // A static page on equipment.
    GameObject* info = modal(e, hero, "eq_info", {520, 360});
    label(e, info, "title", "装备说明", 28, {0, 140}, {300, 40});
    label(e, info, "txt",
          "武器、防具、饰品各占一格。\n物理英雄用单数武器，法术英雄用双数武器。\n同一套装的三件装备齐穿时获得套装加成。", 20,
          {0, 10}, {480, 180});
    // Closed by place, so its active flag stays as it is; code that opens or tests this page
    // cannot go by that flag alone.
    closeButton(e, info, {230, 150}, ui, true);
    ui->eq_info = info;
}

// In both pop-ups the component is added before the children, because the buttons bind to its
// methods and each new child is stored straight into one of its fields.
void buildEquipPopups(Engine& e, GameObject* hero, UISetting* ui) {
    // Detail of one piece.
    GameObject* p1 = modal(e, hero, "eqIns1", {380, 440});
    auto* show = p1->addComponent<EquipShow>();
    show->uim = ui;
    show->insName = text(e, p1, "insName", "", 26, {0, 190}, {340, 36});
    show->insLogo = image(e, p1, "insLogo", {0, 120}, {80, 80});
    show->nodeSuit = suitBlock(e, p1, "nodeSuit", {0, 30}, &show->stName, &show->stIns1, &show->stIns2, &show->stIns3);
    // A bare marker on the spot where nodeTxt starts. It is a sibling of nodeTxt, not a child, so
    // it keeps this position if nodeTxt is moved. flagBtn stands in the same relation to nodeBtn;
    // change the positions in pairs.
    show->flagTxt = node(e, p1, "flagTxt", {0, 40}, {4, 4});
    GameObject* txt = node(e, p1, "nodeTxt", {0, 40}, {340, 60});
    show->insTxt1 = text(e, txt, "insTxt1", "", 22, {0, 14}, {340, 28});
    show->insTxt2 = text(e, txt, "insTxt2", "", 22, {0, -14}, {340, 28});
    show->nodeTxt = txt;
    show->flagBtn = node(e, p1, "flagBtn", {0, -130}, {4, 4});
    GameObject* btns = node(e, p1, "nodeBtn", {0, -130}, {340, 56});
    // btn1 and btn2 share one spot, and the pair btn3 and btn4 at -80 and 80 overlaps both. So the
    // layout has room for btn1 alone, btn2 alone, or btn3 with btn4. The two take-off buttons,
    // btn2 and btn4, call the same method.
    show->btn1 = textButton(e, btns, "btn1", {0, 0}, {140, 52}, "穿戴", call(show, &EquipShow::clChuan));
    show->btn2 = textButton(e, btns, "btn2", {0, 0}, {140, 52}, "卸下", call(show, &EquipShow::clTuo));
    show->btn3 = textButton(e, btns, "btn3", {-80, 0}, {140, 52}, "替换", call(show, &EquipShow::clHuan));
    show->btn4 = textButton(e, btns, "btn4", {80, 0}, {140, 52}, "卸下", call(show, &EquipShow::clTuo));
    show->nodeBtn = btns;
    closeButton(e, p1, {165, 195}, ui, true);
    ui->eqIns1 = p1;

    // Worn piece (left) against a stock piece (right).
    GameObject* p2 = modal(e, hero, "eqIns2", {680, 440});
    auto* huan = p2->addComponent<EquipHuan>();
    huan->uim = ui;
    // Collects the addresses of the fields for one half of the comparison, so that one loop can
    // build both. Many neighbours have the same type, so two swapped entries in the table would
    // still compile and put texts in the wrong fields.
    struct Side {
        float x;
        const char* suffix;
        engine::Ref<engine::Text>*name, *t1, *t2, *sn, *s1, *s2, *s3;
        engine::Ref<engine::Image>* logo;
        engine::Ref<GameObject>*suit, *node, *flag;
    };
    const Side sides[] = {{-170, "", &huan->insName, &huan->insTxt1, &huan->insTxt2, &huan->stName, &huan->stIns1,
                           &huan->stIns2, &huan->stIns3, &huan->insLogo, &huan->nodeSuit, &huan->nodeTxt, &huan->flagTxt},
                          {170, "2", &huan->insName2, &huan->insTxt1_2, &huan->insTxt2_2, &huan->stName2,
                           &huan->stIns1_2, &huan->stIns2_2, &huan->stIns3_2, &huan->insLogo2, &huan->nodeSuit2,
                           &huan->nodeTxt2, &huan->flagTxt2}};
    label(e, p2, "worn", "已穿戴", 20, {-170, 200}, {200, 26});
    for (const Side& s : sides) {
        const std::string k = s.suffix;
        // The children have the same names in both halves; only the side node's name tells them
        // apart, so a search by name should start from the side node.
        GameObject* side = node(e, p2, "side" + k, {s.x, -10}, {320, 400});
        *s.name = text(e, side, "insName", "", 24, {0, 175}, {300, 34});
        *s.logo = image(e, side, "insLogo", {0, 110}, {80, 80});
        *s.suit = suitBlock(e, side, "nodeSuit", {0, 20}, s.sn, s.s1, s.s2, s.s3);
        *s.flag = node(e, side, "flagTxt", {0, 30}, {4, 4});
        GameObject* block = node(e, side, "nodeTxt", {0, 30}, {300, 60});
        *s.t1 = text(e, block, "insTxt1", "", 20, {0, 14}, {300, 28});
        *s.t2 = text(e, block, "insTxt2", "", 20, {0, -14}, {300, 28});
        *s.node = block;
        // Only the stock piece on the right gets a button, as replacing means putting that one on;
        // the worn piece is there to compare.
        if (k == "2") {
            huan->flagBtn2 = node(e, side, "flagBtn2", {0, -120}, {4, 4});
            huan->btnHan = textButton(e, side, "btnHan", {0, -120}, {160, 52}, "替换", call(huan, &EquipHuan::clHuan));
        }
    }
    closeButton(e, p2, {315, 195}, ui, true);
    ui->eqIns2 = p2;
}

// The manager sits on the tab object itself and is added first: the row table needs its field
// addresses, and the reward handler at the end looks for it on its owner.
void buildHeroSkills(Engine& e, GameObject* hero, GameObject* right, UISetting* ui) {
    GameObject* tab = image(e, right, "heroSkills", {0, -150}, {620, 300}, kBlock)->gameObject();
    auto* mgr = tab->addComponent<heroSkillMgr>();
    mgr->uim = ui;
    ui->heroSkills = tab;
    ui->skillMgr = mgr;
    struct Row {
        engine::Ref<engine::Image>* logo;
        engine::Ref<GameObject>* btn;
        engine::Ref<engine::Text>*txNot, *txUp;
        std::array<engine::Ref<engine::Image>, 6>* pips;
        engine::Ref<GameObject>* ring;
        void (heroSkillMgr::*up)();
        void (heroSkillMgr::*pip)(int);
    };
    const Row rows[] = {
        {&mgr->bd1_logo, &mgr->btn1, &mgr->btn1TxNot, &mgr->btn1TxUp, &mgr->lsQsk1, &mgr->upQuan1, &heroSkillMgr::clUpbtn1, &heroSkillMgr::clQuan1},
        {&mgr->bd2_logo, &mgr->btn2, &mgr->btn2TxNot, &mgr->btn2TxUp, &mgr->lsQsk2, &mgr->upQuan2, &heroSkillMgr::clUpbtn2, &heroSkillMgr::clQuan2},
        {&mgr->msk_logo, &mgr->btn3, &mgr->btn3TxNot, &mgr->btn3TxUp, &mgr->lsQmsk, &mgr->upQuan3, &heroSkillMgr::clUpbtn3, &heroSkillMgr::clQuan3}};
    for (int r = 0; r < 3; ++r) {
        const Row& row = rows[r];
        // Rows are 95 apart: r = 0, 1, 2 gives y = 85, -10, -105, and everything in a row uses
        // this y.
        const float y = 85 - static_cast<float>(r) * 95;
        const std::string n = std::to_string(r + 1);
        // Called while building, it returns the handler for one level, with lv fixed inside. The
        // icon passes 1 and the six pips pass 2 to 7, so a row covers levels 1 to 7, the same top
        // level that HondMgr::upLanSkStat uses.
        auto tapPip = [m = engine::Ref<heroSkillMgr>(mgr), f = row.pip](int lv) {
            return [m, f, lv] {
                if (heroSkillMgr* x = m.get()) (x->*f)(lv);
            };
        };
        GameObject* icon = button(e, tab, "skill" + n, {-255, y}, {72, 72}, tapPip(1), engine::Color::white());
        *row.logo = icon->getComponent<engine::Image>();
        // Pips stand 54 apart, from x = -165 to 105, and pip i is stored at index i although it
        // stands for level i + 2.
        for (int i = 0; i < 6; ++i) {
            GameObject* pip = button(e, tab, "pip" + n + "_" + std::to_string(i + 1),
                                     {-165 + static_cast<float>(i) * 54, y}, {44, 44}, tapPip(i + 2), engine::Color::white());
            dress(pip, GameData::skQhui);
            (*row.pips)[static_cast<std::size_t>(i)] = pip->getComponent<engine::Image>();
        }
        // Both captions fill the middle of this button, so showing one means clearing or hiding
        // the other.
        GameObject* up = button(e, tab, "btnUp" + n, {220, y}, {150, 56}, call(mgr, row.up));
        dress(up, GameData::btnPos_lan);
        *row.btn = up;
        *row.txUp = text(e, up, "txUp", "升级", 22, {0, 0}, {140, 40});
        *row.txNot = text(e, up, "txNot", "", 20, {0, 0}, {140, 40});
        engine::Image* ring = image(e, tab, "upQuan" + n, {0, y}, {60, 60}, {1, 0.85f, 0.3f, 0.8f});
        ring->setSprite(GameData::uiPos_teachRing);
        ring->gameObject()->addComponent<UseOnceUi>();
        *row.ring = ring->gameObject();
    }
    GameObject* hint = button(e, tab, "tchSkShow", {0, 140}, {420, 26},
                              [] {}, {0.85f, 0.6f, 0.2f, 0.9f});
    label(e, hint, "Text", "点击技能图标或等级石查看技能说明", 18);
    // The handler needs a Ref to the button, which does not exist until button() has returned. So
    // the hint is made with an empty handler and the one that hides it is added here.
    hint->getComponent<engine::Button>()->onClick.addListener([h = engine::Ref<GameObject>(hint)] {
        if (GameObject* g = h.get()) g->setActive(false);
    });
    hint->setActive(false);
    mgr->tchSkShow = hint;

    // Upgrade confirmation, over the page.
    const UpgradeConfirm c = buildUpgradeConfirm(
        e, hero, "skSure", "技能升级", GameData::uiPos_coin_skTone, "升级", call(mgr, &heroSkillMgr::clUpSure),
        "免费升级5/5", call(mgr, &heroSkillMgr::clUpSVideo), [m = engine::Ref<heroSkillMgr>(mgr)] {
            if (heroSkillMgr* x = m.get()) x->clCloseSure();
        });
    GameObject* sure = c.panel;
    // c is a local bundle that ends with this function, so each part the manager works with later
    // has to be copied into its fields here.
    mgr->skStone = c.have;
    mgr->needUp = c.need;
    mgr->btnSure = c.pay;
    mgr->btnVideo = c.second;
    mgr->showSure = sure;

    // Skill info.
    GameObject* info = modal(e, hero, "skillShow", {480, 340});
    auto* sk = info->addComponent<skillShow>();
    sk->uim = ui;
    sk->insLogo = image(e, info, "insLogo", {-160, 100}, {80, 80});
    sk->insName = text(e, info, "insName", "", 26, {40, 120}, {280, 36});
    sk->skTxt = text(e, info, "skTxt", "", 20, {0, 80}, {120, 28});
    sk->cdTxt = text(e, info, "cdTxt", "", 20, {140, 80}, {120, 28});
    sk->insTxt1 = text(e, info, "insTxt1", "", 20, {0, -40}, {440, 160});
    // Unlike the equipment pop-ups, this one is closed by deactivating it, so it must be activated
    // again to be seen after a close.
    closeButton(e, info, {215, 145}, ui, false);
    mgr->showInfo = info;

    // Captures nothing and works on the owner it is handed, so it does not tie itself to this
    // page's objects. An owner without a heroSkillMgr is ignored.
    UiTools::setRewardHandler(8, [](GameObject& owner) {
        if (auto* m = owner.getComponent<heroSkillMgr>()) m->rewardVideo();
    });
    // tab is the object that carries heroSkillMgr, the component handler 8 looks for. The link is
    // made only if "uiTools" can be found at this moment, so that object has to be there before
    // the page is built.
    if (GameObject* tools = e.find("uiTools"))
        if (auto* ut = tools->getComponent<UiTools>()) ut->skup = tab;
}
