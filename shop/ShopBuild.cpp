/*
 * Builds the whole shop panel in code and wires it to its logic. Each builder creates the widgets
 * of one area, binds taps to ShopMgr or to a component on the widget, and stores in those
 * components the objects they change later. Widgets that take turns in one place are stacked here,
 * and some start hidden. Nothing is priced or granted here: taps go to the bound methods, and
 * video rewards come back through the numbered handlers set at the end. The panel must be built in
 * the order used there, since some parts copy references made earlier.
 */
#include "shop/ShopBuild.h"

#include <string>
#include <tuple>

#include "core/PicsButtons.h"
#include "core/PicsCoins.h"
#include "core/UiTools.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lobby/LobbyUi.h"
#include "lobby/UISetting.h"
#include "shop/BtnClickCtrl.h"
#include "shop/ShopMgr.h"
#include "shop/ShopPurse.h"
#include "shop/boxGoodBean.h"
#include "shop/goodBean.h"

namespace {

using namespace lobbyui;

const engine::Color kCell{0.18f, 0.22f, 0.34f, 1};
const engine::Color kGold{1, 0.86f, 0.35f, 1};

// A text button with the shared button picture on it. The returned object is what dress() hands
// back, so callers can go on adding labels to it.
GameObject* blueButton(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                       const std::string& caption, std::function<void()> click, int font = 22) {
    GameObject* b = textButton(e, parent, name, pos, size, caption, std::move(click), font);
    return dress(b, GameData::btnPos_lan);
}

void buildGoods(Engine& e, GameObject* shop, ShopMgr* mgr) {
    label(e, shop, "goodsTitle", "每日商品", 26, {-360, 272}, {460, 34});
    for (int i = 0; i < 6; ++i) {
        // Three columns by two rows: i = 4 falls in column 1 of the second row, at x = -360 and y
        // = -60. The 160 step leaves a gap of 10 between cells 150 wide.
        const Vec2 pos{-520.0f + 160.0f * static_cast<float>(i % 3), i < 3 ? 150.0f : -60.0f};
        engine::Image* cellImg = image(e, shop, "good" + std::to_string(i + 1), pos, {150, 200}, kCell);
        GameObject* cell = cellImg->gameObject();
        // The texts start empty and the goodBean keeps references to them, so the same six cells
        // can be refilled without being rebuilt.
        auto* gb = cell->addComponent<goodBean>();
        gb->shop = mgr;
        gb->ming = label(e, cell, "ming", "", 20, {0, 80}, {140, 28})->gameObject();
        gb->logo = button(e, cell, "logo", {0, 25}, {70, 70}, call(gb, &goodBean::clLogo), engine::Color::white());
        gb->num = label(e, cell, "num", "", 20, {0, -25}, {140, 26})->gameObject();
        GameObject* buy = button(e, cell, "btnBuy", {0, -70}, {130, 50}, call(gb, &goodBean::clBtnDay2));
        dress(buy, GameData::btnPos_lan);
        gb->btnBuy = buy;
        // The video, gold, diamond and bought looks all lie on top of each other on the one buy
        // button. Here just the bought look is hidden; choosing among the rest is left to the
        // goodBean that holds them.
        gb->showVedio = label(e, buy, "showVedio", "看视频免费", 18, {0, 0}, {130, 40})->gameObject();
        GameObject* gold = node(e, buy, "showGold", {0, 0}, {130, 40});
        dress(image(e, gold, "icon", {-40, 0}, {30, 30})->gameObject(), GameData::uiPos_coin_gold);
        label(e, gold, "Text", "", 20, {15, 0}, {80, 36})->setColor(kGold);
        gb->showGold = gold;
        GameObject* zuan = node(e, buy, "showZuan", {0, 0}, {130, 40});
        dress(image(e, zuan, "icon", {-40, 0}, {30, 30})->gameObject(), GameData::uiPos_coin_zuan);
        label(e, zuan, "Text", "", 20, {15, 0}, {80, 36});
        gb->showZuan = zuan;
        gb->showBuy = label(e, buy, "showBuy", "已购买", 20, {0, 0}, {130, 40})->gameObject();
        gb->showBuy->setActive(false);
        // Stored by index, not appended, so goodBeans must already have room for six entries.
        // Entry 0 is the cell named good1.
        mgr->goodBeans[static_cast<std::size_t>(i)] = gb;
    }
    // Re-roll by video, with its cooldown.
    GameObject* fresh = button(e, shop, "btnFresh", {-360, -220}, {220, 60}, [] {});
    dress(fresh, GameData::btnPos_lan);
    // The component sits on the button itself, since reward handler 12 looks for a BtnClickCtrl on
    // the object it is given. The tap callback passed to button() above is empty.
    auto* ctrl = fresh->addComponent<BtnClickCtrl>();
    ctrl->btnThis = fresh;
    ctrl->shop = shop;
    ctrl->txtFresh = label(e, fresh, "txtFresh", "看视频刷新商品", 20, {0, 0}, {210, 40})->gameObject();
    GameObject* tm = node(e, fresh, "tmObjAd", {0, 0}, {210, 40});
    label(e, tm, "txt", "冷却中", 20, {-30, 0}, {100, 36});
    ctrl->miaoAd = label(e, tm, "miaoAd", "30", 20, {50, 0}, {50, 36})->gameObject();
    // The countdown covers the same spot as txtFresh, so it starts hidden.
    tm->setActive(false);
    ctrl->tmObjAd = tm;
    // Copies the reference as it is now, so buildShopPanel() has to create mgr->tips before it
    // calls this function.
    ctrl->tipAd = mgr->tips;
    // The lookup happens once, while the shop is built. If uiTools or its component is not there
    // yet, the step is skipped and UiTools does not learn of the button.
    if (GameObject* tools = e.find("uiTools"))
        if (auto* ut = tools->getComponent<UiTools>()) ut->btnFresh = fresh;
}

// The chance text of each shell, shown by its "概率" button.
const char* const kChances[3] = {
    "蓝色贝壳（300钻石）每次5件，显示3件：\n30% 7阶装备  25% 金币1000~3000\n15% 技能石1~3  15% 水晶之痕1~3\n15% 友军碎片1~3\n每9次必得友军碎片",
    "粉色贝壳（500钻石）每次5件，显示3件：\n30% 7阶装备  10% 8阶装备\n25% 技能石2~4  20% 水晶之痕2~4\n15% 英雄勋章2~4\n每9次必得英雄勋章",
    "金色贝壳（钥匙或视频）每次7件，显示5件：\n40% 7阶装备  14% 8阶装备  6% 9阶装备\n10% 技能石3~5  10% 水晶之痕3~5\n10% 英雄勋章3~5  10% 友军碎片3~5\n每6次必得9阶装备"};

// Lays out the three shells from one table that pairs each open method with its chance method. The
// shells are 170 apart and 150 wide. Only the third, btnBox1, gets a daily count, a key display
// and a countdown, so the references to them in ShopMgr exist once.
void buildShells(Engine& e, GameObject* shop, ShopMgr* mgr) {
    label(e, shop, "shellTitle", "贝壳宝箱", 26, {150, 272}, {460, 34});
    const struct {
        const char* name;
        const char* caption;
        float x;
        void (ShopMgr::*open)();
        void (ShopMgr::*chance)();
    } shells[] = {{"btnBox300", "蓝色贝壳\n300钻石", -20, &ShopMgr::clBox300, &ShopMgr::clPershow1},
                  {"btnBox500", "粉色贝壳\n500钻石", 150, &ShopMgr::clBox500, &ShopMgr::clPershow2},
                  {"btnBox1", "金色贝壳", 320, &ShopMgr::clBoxShen, &ShopMgr::clPershow3}};
    for (int i = 0; i < 3; ++i) {
        const auto& s = shells[i];
        GameObject* b = button(e, shop, s.name, {s.x, 170}, {150, 150}, call(mgr, s.open));
        dress(b, GameData::btnPos_lan);
        label(e, b, "caption", s.caption, 22, {0, 35}, {140, 64});
        textButton(e, shop, std::string("btnPer") + std::to_string(i + 1), {s.x, 70}, {100, 36}, "概率",
                   call(mgr, s.chance), 18);
        if (i == 2) {
            mgr->btnBox1 = b;
            // The day's count over the way to open it: the video mark at the left, the words
            // beside it with room for two lines (the no-network message).
            mgr->txtBox1 = label(e, b, "txtBox1", "", 16, {0, -14}, {146, 24})->gameObject();
            // The parts of this button fit edge to edge. This label spans x from -34 to 70 and the
            // video mark from -70 to -34; its top at y = -26 is the bottom of txtBox1. Widening or
            // raising one makes it overlap its neighbour.
            mgr->txtOpen1 = label(e, b, "txtOpen1", "免费开启", 13, {18, -48}, {104, 44})->gameObject();
            mgr->shenAdlogo = label(e, b, "shenAdlogo", "视频", 14, {-52, -48}, {36, 20})->gameObject();
            // The key display shares the lower part of the button with the opening words and the
            // countdown. Only the countdown is hidden here, so ShopMgr has to settle which of the
            // others is seen.
            GameObject* lock = node(e, b, "shenLock", {0, -40}, {140, 40});
            label(e, lock, "txt", "钥匙", 18, {-30, 0}, {60, 30});
            mgr->textShenlk = label(e, lock, "textShenlk", "0", 18, {30, 0}, {50, 30})->gameObject();
            mgr->shenLock = lock;
            GameObject* tm = node(e, b, "timerBox1", {0, -48}, {140, 26});
            mgr->adFen = label(e, tm, "adFen", "00", 16, {-20, 0}, {36, 24})->gameObject();
            label(e, tm, "colon", ":", 16, {0, 0}, {10, 24});
            mgr->adMiao = label(e, tm, "adMiao", "30", 16, {20, 0}, {36, 24})->gameObject();
            tm->setActive(false);
            mgr->timerBox1 = tm;
        }
    }
}

// Builds the special offer, whose progress text and countdown share one spot below the caption;
// the countdown starts hidden.
void buildOffer(Engine& e, GameObject* shop, ShopMgr* mgr) {
    GameObject* b = button(e, shop, "btnTejia", {510, 170}, {170, 150}, call(mgr, &ShopMgr::clTejia));
    dress(b, GameData::btnPos_lan);
    // This label and the next have no field in ShopMgr and are known by their place among the
    // button's children. Nothing may be added to the button before them, and their order must
    // stay.
    label(e, b, "normal", "特惠礼包\n看5次视频", 20, {0, 30}, {160, 60});  // child 0
    GameObject* done = label(e, b, "done", "已领取", 24, {0, 0}, {160, 40})->gameObject();  // child 1
    done->setActive(false);
    mgr->tejiaTex = label(e, b, "tejiaTex", "0/5", 22, {0, -40}, {120, 30})->gameObject();
    GameObject* tm = node(e, b, "tmObjGao", {0, -40}, {120, 30});
    mgr->fenGao = label(e, tm, "fenGao", "00", 20, {-24, 0}, {40, 28})->gameObject();
    label(e, tm, "colon", ":", 20, {0, 0}, {10, 28});
    mgr->miaoGao = label(e, tm, "miaoGao", "30", 20, {24, 0}, {40, 28})->gameObject();
    tm->setActive(false);
    mgr->tmObjGao = tm;
    mgr->btnTejia = b;
    textButton(e, shop, "btnSale", {510, 70}, {100, 36}, "详情", call(mgr, &ShopMgr::clShowSal), 18);
}

// Each row passes on just a method, so the amounts in the captions are plain text: changing a
// caption changes no price. The two must be kept in step by hand.
void buildExchanges(Engine& e, GameObject* shop, ShopMgr* mgr) {
    label(e, shop, "exTitle", "兑换", 26, {235, 5}, {600, 36});
    const struct {
        const char* name;
        const char* caption;
        float x;
        void (ShopMgr::*op)();
    } rows[] = {{"btnBuyk5", "100钻石\n换1000金币", -20, &ShopMgr::clBuyk5},
                {"btnBuyw15", "300钻石\n换3000金币", 150, &ShopMgr::clBuyw15},
                {"btnBuyw25", "500钻石\n换5000金币", 320, &ShopMgr::clBuyw25}};
    for (const auto& r : rows) blueButton(e, shop, r.name, {r.x, -90}, {150, 110}, r.caption, call(mgr, r.op));
    // The caption is left empty because this button needs two lines: a fixed rate and a count that
    // ShopMgr can rewrite through xingnum. The fish button below is made the same way.
    GameObject* xing = blueButton(e, shop, "btnXing", {510, -60}, {170, 80}, "", call(mgr, &ShopMgr::clXing));
    label(e, xing, "txt", "1星星换20钻石", 18, {0, 14}, {160, 28});
    mgr->xingnum = label(e, xing, "xingnum", "0", 18, {0, -16}, {160, 26})->gameObject();
    GameObject* fish = blueButton(e, shop, "btnFish", {510, -160}, {170, 80}, "", call(mgr, &ShopMgr::clFish));
    label(e, fish, "txt", "1条鱼换50钻石", 18, {0, 14}, {160, 28});
    mgr->fishNum = label(e, fish, "fishNum", "0", 18, {0, -16}, {160, 26})->gameObject();
}

// A pop-up with a text and a close button.
GameObject* popup(Engine& e, GameObject* shop, const std::string& name, const std::string& text,
                  std::function<void()> close) {
    // Pop-ups are built once and kept hidden; the caller stores the returned object so that
    // ShopMgr can show it later. The close action is supplied by the caller, because this helper
    // does not hide the pop-up by itself.
    GameObject* p = modal(e, shop, name, {640, 400});
    label(e, p, "txt", text, 22, {0, 30}, {600, 280});
    textButton(e, p, "btnClose", {0, -150}, {160, 56}, "关闭", std::move(close));
    p->setActive(false);
    return p;
}

// Builds the layer on which an opened shell and its goods appear. It is made in full and then
// hidden, with each part that changes reachable through ShopMgr.
void buildShellPanel(Engine& e, GameObject* shop, ShopMgr* mgr) {
    engine::Image* p = image(e, shop, "panlShowBox", {0, 0}, {kWideWidth, 720}, {0, 0, 0, 0.9f}, true);
    GameObject* panel = p->gameObject();
    const struct {
        const char* name;
        const char* picture;
        // Holds the address of a ShopMgr field, so one loop can create six pictures and put each
        // in its own field.
        engine::Ref<GameObject>* ref;
    } looks[] = {{"lanOpen", "界面/商店/蓝色贝壳_开", &mgr->lanOpen}, {"lanIdle", "界面/商店/蓝色贝壳", &mgr->lanIdle},
                 {"fenOpen", "界面/商店/粉色贝壳_开", &mgr->fenOpen}, {"fenIdle", "界面/商店/粉色贝壳", &mgr->fenIdle},
                 {"jinOpen", "界面/商店/金色贝壳_开", &mgr->jinOpen}, {"jinIdle", "界面/商店/金色贝壳", &mgr->jinIdle}};
    for (const auto& l : looks) {
        // All six pictures share one position and start hidden, an open and an idle one for each
        // shell colour.
        GameObject* o = dress(image(e, panel, l.name, {0, 200}, {160, 120})->gameObject(), l.picture);
        o->setActive(false);
        *l.ref = o;
    }
    // Equal to the position given to the six pictures above; move both together.
    mgr->baseStart = {0, 200, 0};
    for (int i = 0; i < 7; ++i) {
        // Seven cells centred on the panel, from x = -450 to 450. With a width of 130 and a step
        // of 150 there are 20 between neighbours. Seven is the largest draw named in the chance
        // texts, that of the golden shell; the other two name five.
        const Vec2 home{-450.0f + 150.0f * static_cast<float>(i), 0};
        GameObject* cell = image(e, panel, "item" + std::to_string(i + 1), home, {130, 170}, kCell)->gameObject();
        auto* bb = cell->addComponent<boxGoodBean>();
        bb->ming = label(e, cell, "ming", "", 18, {0, 65}, {126, 28})->gameObject();
        bb->logo = image(e, cell, "logo", {0, 5}, {80, 80})->gameObject();
        bb->num = label(e, cell, "num", "", 20, {0, -60}, {126, 28})->gameObject();
        cell->setActive(false);
        // Appended in order, so lsGoods[0] is item1 as long as the list was empty before. Running
        // this twice on one ShopMgr would add seven more entries.
        mgr->lsGoods.emplace_back(bb);
    }
    // Kept in ShopMgr, unlike the two buttons after it, so that it can be changed on its own once
    // the panel is open.
    mgr->btnMoreVedio =
        blueButton(e, panel, "btnMoreVedio", {-200, -200}, {240, 64}, "看视频再开2件", call(mgr, &ShopMgr::clVedioMore));
    blueButton(e, panel, "btnGetAll", {200, -200}, {240, 64}, "全部领取", call(mgr, &ShopMgr::getAll));
    dress(button(e, panel, "btnClose", {590, 310}, {70, 70}, call(mgr, &ShopMgr::shutBoxOp)), "界面/大厅/关闭");
    panel->setActive(false);
    mgr->panlShowBox = panel;
}

}  // namespace

// Creates the panel and its ShopMgr first, because every later part binds taps to that component
// or fills its fields. Returns the finished panel.
GameObject* buildShopPanel(Engine& e, GameObject* canvas, UISetting* ui) {
    GameObject* shop = panel(e, canvas, "shop", "商店", ui, &UISetting::minorChaShop);
    auto* mgr = shop->addComponent<ShopMgr>();
    // What the player has to spend, beside the title.
    auto* purse = shop->addComponent<ShopPurse>();
    const struct {
        const char* name;
        float x;
        // Points at the picture name in GameData and, in the next member, at the ShopPurse field
        // to fill, so both counters come from one loop. They are 150 apart and 140 wide.
        const std::string* icon;
        engine::Ref<GameObject>* text;
    } counters[] = {{"purseGold", -560, &GameData::uiPos_coin_gold, &purse->gold},
                    {"purseZuan", -410, &GameData::uiPos_coin_zuan, &purse->zuan}};
    for (const auto& c : counters) {
        GameObject* bar = dress(image(e, shop, c.name, {c.x, 320}, {140, 44})->gameObject(), "界面/大厅/资源栏");
        dress(image(e, bar, "icon", {-50, 0}, {32, 32})->gameObject(), *c.icon);
        *c.text = label(e, bar, "num", "0", 22, {16, 0}, {100, 40})->gameObject();
    }
    // Has to come before buildGoods(), which copies this reference into the refresh button's
    // BtnClickCtrl.
    mgr->tips = label(e, shop, "tips", "", 24, {0, -300}, {700, 40})->gameObject();
    mgr->tips->setActive(false);
    buildGoods(e, shop, mgr);
    buildShells(e, shop, mgr);
    buildOffer(e, shop, mgr);
    buildExchanges(e, shop, mgr);
    // The text index is one less than the number in the name: kChances[0] belongs to boxPershow1,
    // opened by clPershow1(). All three close through the same method, so chaPershow() cannot tell
    // from the call which one was open.
    mgr->boxPershow1 = popup(e, shop, "boxPershow1", kChances[0], call(mgr, &ShopMgr::chaPershow));
    mgr->boxPershow2 = popup(e, shop, "boxPershow2", kChances[1], call(mgr, &ShopMgr::chaPershow));
    mgr->boxPershow3 = popup(e, shop, "boxPershow3", kChances[2], call(mgr, &ShopMgr::chaPershow));
    mgr->showSale = popup(e, shop, "showSale", "看5次视频领取：\n5000金币、500钻石\n和英雄重剑士\n每次视频后等待30秒",
                          call(mgr, &ShopMgr::chaShowSal));
    // The two shortage notices differ only in name, text and target field. They have no close
    // button, so hiding them again is up to whoever holds the references.
    for (const auto& [name, text, ref] : {std::tuple{"buzu_gold", "金币不足", &mgr->buzu_gold},
                                          std::tuple{"buzu_zuan", "钻石不足", &mgr->buzu_zuan}}) {
        engine::Image* pop = image(e, shop, name, {0, 0}, {300, 70}, {0.5f, 0.1f, 0.1f, 0.9f});
        label(e, pop->gameObject(), "txt", text, 26);
        pop->gameObject()->setActive(false);
        *ref = pop->gameObject();
    }
    buildShellPanel(e, shop, mgr);

    // The handlers capture nothing and find their component on the object passed in, so they keep
    // no pointer to this panel. If that object lacks the component, the reward is dropped without
    // a message. Numbers 2, 3, 5 and 6 expect a ShopMgr.
    UiTools::setRewardHandler(2, [](GameObject& o) {
        if (auto* m = o.getComponent<ShopMgr>()) m->rewardTejia();
    });
    UiTools::setRewardHandler(3, [](GameObject& o) {
        if (auto* m = o.getComponent<ShopMgr>()) m->rewardDayOne();
    });
    UiTools::setRewardHandler(5, [](GameObject& o) {
        if (auto* m = o.getComponent<ShopMgr>()) m->rewarBoxShen();
    });
    UiTools::setRewardHandler(6, [](GameObject& o) {
        if (auto* m = o.getComponent<ShopMgr>()) m->rewardMore();
    });
    // The one handler that looks for a BtnClickCtrl, so it has to be given the refresh button and
    // not the shop panel.
    UiTools::setRewardHandler(12, [](GameObject& o) {
        if (auto* b = o.getComponent<BtnClickCtrl>()) b->rewardFresh();
    });
    return shop;
}
