// The lobby scene "0508": services, "uiTools", and the canvas "Canvas" with
// the lobby controller, top bar, main menu (locks and badges), the chapter
// maps, the pre-battle panel and the screens' panels, placed off-screen.
#include "lobby/LobbyScene.h"

#include <functional>
#include <string>

#include "core/CommonSet.h"
#include "core/KeptServices.h"
#include "core/UiTools.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/ScrollRect.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UiBuilder.h"
#include "lobby/GongaoBuild.h"
#include "lobby/HeroPageBuild.h"
#include "lobby/CardScreenBuild.h"
#include "lobby/ChallengeBuild.h"
#include "lobby/HondMgr.h"
#include "lobby/IdleGoldBuild.h"
#include "lobby/LobbyUi.h"
#include "lobby/UISetting.h"
#include "lobby/WarConfigBuild.h"
#include "lobby/xianEff.h"
#include "tutorial/LobbyTeachBuild.h"
#include "shop/SettingBuild.h"
#include "lobby/ZhuzaoBuild.h"
#include "shop/JobBuild.h"
#include "shop/QianBuild.h"
#include "shop/QiyBuild.h"
#include "shop/ZhiyBuild.h"
#include "shop/scoreBuild.h"
#include "shop/FishPondBuild.h"
#include "shop/ShopBuild.h"
#include "core/PicsCoins.h"
#include "core/PicsLevelMap.h"
#include "core/PicsTeach.h"


namespace {

using namespace lobbyui;

// One row of the menu table. The handler is a pointer to member, so the table can be static and is
// bound to the live controller only when its button is made. Because the caption doubles as the
// end of the picture path, rewording it also changes which picture the button asks for.
struct MenuEntry {
    const char* name;
    const char* text;  // also the last part of its picture path
    void (UISetting::*open)();
    bool locked;
};

void buildTopBar(Engine& e, GameObject* canvas, UISetting* ui) {
    GameObject* top = node(e, canvas, "top", {0, 320}, {1280, 80});
    // Counters: the currency's picture at the left, the amount in light ink beside it.
    const struct {
        const char* name;
        float x;
        const std::string* icon;
        engine::Color ink;
    } counters[] = {{"outGold", -480, &GameData::uiPos_coin_gold, {1, 0.86f, 0.35f, 1}},
                    {"outZuan", -220, &GameData::uiPos_coin_zuan, {1, 0.6f, 0.65f, 1}}};
    // The icons are held as pointers to the shared path strings and read here, when the bar is
    // built. The choice of field below tests for "outGold" alone: a third row would land in
    // outZuan and replace the diamond bar.
    for (const auto& c : counters) {
        GameObject* bar = dress(image(e, top, c.name, {c.x, 0}, {220, 54})->gameObject(), "界面/大厅/资源栏");
        label(e, bar, "num", "0", 28, {24, 0}, {160, 54})->setColor(c.ink);
        dress(image(e, bar, "icon", {-84, 0}, {44, 44})->gameObject(), *c.icon);
        (std::string(c.name) == "outGold" ? ui->outGold : ui->outZuan) = bar;
    }
    dress(button(e, top, "btnQun", {395, 0}, {150, 54}, call(ui, &UISetting::gotoQQ)), "界面/大厅/交流群");
    dress(button(e, top, "btnQuit", {560, 0}, {156, 54}, call(ui, &UISetting::quitGame)), "界面/大厅/退出游戏");
}

// Writes into both ui and hd, so both components must exist before this runs. Each button gets its
// click handler from the table, then its badge and, for the three locked screens, the button
// itself are handed on by name; renaming an entry silently breaks that link.
void buildMenu(Engine& e, GameObject* canvas, UISetting* ui, HondMgr* hd) {
    static const MenuEntry entries[] = {
        {"btnHero", "英雄", &UISetting::mainHeroClick, false},
        {"btnKapai", "卡牌", &UISetting::mainKapaiClick, true},
        {"btnZhuzao", "锻造", &UISetting::mainZhuzaoClick, true},
        {"btnTiaozhan", "挑战", &UISetting::mainTiaozhClick, true},
        {"btnShop", "商店", &UISetting::mainShopClick, false},
        {"btnRenwu", "任务", &UISetting::mainRenwuClick, false},
        {"btnChengjiu", "成就", &UISetting::mainCheJiuClick, false},
        {"btnQiyuan", "许愿", &UISetting::mainQiyuanClick, false},
        {"btnQiandao", "签到", &UISetting::mainQiandaoClick, false},
        {"btnZhiyuan", "补给", &UISetting::mainZhiyClick, false},
        {"btnGongao", "公告", &UISetting::mainGongClick, false},
        {"btnSetting", "设置", &UISetting::mainSettingClick, false},
    };
    GameObject* menu = node(e, canvas, "menu", {0, -310}, {1280, 100});
    // Twelve buttons 104 apart starting at -572 end at -572 + 11 * 104 = 572, so the row is
    // centred on the menu. Adding or removing an entry calls for a new start or step.
    float x = -572;
    for (const MenuEntry& m : entries) {
        GameObject* b = button(e, menu, m.name, {x, 0}, {96, 96}, call(ui, m.open));
        dress(b, std::string("界面/大厅/菜单/") + m.text);
        // The creation order fixes the child indexes: the caption comes first, the lock second
        // where there is one. The badge is therefore child 2 on a locked entry and child 1 on the
        // others.
        label(e, b, "txt", m.text, 20, {0, -31}, {96, 28});  // child 0, under the icon
        if (m.locked) dress(image(e, b, "lock", {0, 12}, {56, 56})->gameObject(), "界面/大厅/锁");  // child 1
        // The dot starts inactive. The notice and settings buttons match no branch below, so their
        // dots are handed to no field of HondMgr here.
        GameObject* tan = dot(e, b, "tan", {40, 40});
        const std::string n = m.name;
        if (n == "btnHero") hd->btnHerTan = tan;
        else if (n == "btnZhuzao") hd->btnZhuzTan = tan;
        else if (n == "btnQiyuan") hd->btnQifuTan = tan;
        else if (n == "btnKapai") hd->btnKapTan = tan;
        else if (n == "btnShop") hd->btnShopTan = tan;
        else if (n == "btnRenwu") hd->btnJobsTan = tan;
        else if (n == "btnQiandao") hd->btnQianTan = tan;
        else if (n == "btnZhiyuan") hd->btnBujiTan = tan;
        else if (n == "btnChengjiu") hd->btnChengTan = tan;
        else if (n == "btnTiaozhan") hd->btnTiaoTan = tan;
        if (n == "btnKapai") ui->btnKp = b;
        else if (n == "btnZhuzao") ui->btnDz = b;
        else if (n == "btnTiaozhan") ui->btnTz = b;
        x += 104;
    }

    // The caption and both progress columns are children of this one button, placed in its own
    // coordinates: chapter one 80 left of its centre, chapter two 80 right.
    GameObject* entry = button(e, canvas, "btnRound", {0, 20}, {360, 200}, call(ui, &UISetting::roundBtn1));
    dress(entry, "界面/大厅/冒险");
    label(e, entry, "txt", "冒险", 40, {0, 50}, {300, 60});
    // Each chapter's level reached, under the chapter's name.
    label(e, entry, "jinduName1", "第一章", 20, {-80, -8}, {120, 28});
    label(e, entry, "jinduName2", "第二章", 20, {80, -8}, {120, 28});
    // The numbers "1" and "0" are starting texts; the labels are kept in ui so that they can be
    // rewritten later.
    ui->jindu1 = label(e, entry, "jindu1", "1", 26, {-80, -40}, {120, 40});
    ui->jindu2 = label(e, entry, "jindu2", "0", 26, {80, -40}, {120, 40});
}

// Builds one chapter's scroll view and fills that chapter's lists in ui. Both chapters share this
// code and differ in their round count, spacing, picture list, click handler and target fields.
// The lists are appended to, so a chapter must be built once per controller.
void buildChapter(Engine& e, GameObject* map, UISetting* ui, int chapter) {
    const bool one = chapter == 1;
    const int rounds = one ? UISetting::kRounds1 : UISetting::kRounds2;
    const float step = one ? UISetting::kStep1 : UISetting::kStep2;
    const std::string c = std::to_string(chapter);
    const float viewW = 1280;
    const float viewH = 460;

    // The viewport's origin is its left edge, so the strip's local x is the scroll position.
    GameObject* view = node(e, map, "scrol_sc" + c, {-viewW / 2, 0}, {viewW, viewH}, {0.5f, 0.5f}, {0, 0.5f});
    auto* sr = view->addComponent<engine::ScrollRect>();
    sr->setVertical(false);
    // The last round sits at 100 + (rounds - 1) * step, and the strip ends at 1320 + (rounds - 3)
    // * step. The space after the last round is thus 1220 - 2 * step whatever the number of
    // rounds. With three rounds the strip is 1320 wide, just 40 more than the view.
    const float stripW = viewW + static_cast<float>(rounds - 3) * step + 40;
    GameObject* strip = node(e, view, "rdAll_sc" + c, {0, 0}, {stripW, viewH}, {0, 0.5f}, {0, 0.5f});
    // The strip's children count from its left edge.
    const Vec2 left{0, 0.5f};
    // Fully transparent but taking raycasts, so a drag can begin between the round buttons. It is
    // made first and so lies under the lines and buttons, which keep their own taps.
    image(e, strip, "strip", {stripW / 2, 0}, {stripW, viewH}, {0, 0, 0, 0}, true, left);  // drag surface
    sr->setContent(engine::RectTransform::of(strip));

    // Index 0 gives {100, -60}, index 1 gives {100 + step, 60}, index 2 gives {100 + 2 * step,
    // -60}. The lines and the buttons both take their places from here, so they stay aligned when
    // the spacing changes.
    auto posOf = [step](int i) {  // round i + 1, zig-zag
        return Vec2{100 + static_cast<float>(i) * step, (i % 2 == 0) ? -60.0f : 60.0f};
    };
    auto& lines = one ? ui->lsXian_sc1 : ui->lsXian_sc2;
    auto& nodes = one ? ui->lsCry_sc1 : ui->lsCry_sc2;
    auto& rings = one ? ui->lsQuan_sc1 : ui->lsQuan_sc2;
    const auto& mods = UISetting::modList(chapter);
    // One line fewer than there are rounds, made before the buttons so that the buttons cover the
    // line ends. Neighbours lie at -60 and 60, so each midpoint has y 0. Entry i of the list joins
    // rounds i + 1 and i + 2.
    for (int i = 0; i + 1 < rounds; ++i) {
        const Vec2 a = posOf(i);
        const Vec2 b = posOf(i + 1);
        engine::Image* line =
            image(e, strip, "xian" + std::to_string(i + 1), {(a.x + b.x) / 2, (a.y + b.y) / 2}, {step, 14},
                  engine::Color::white(), false, left);
        line->setSprite(GameData::cry_xian_off);
        line->gameObject()->addComponent<xianEff>();
        lines.emplace_back(line);
    }
    for (int i = 0; i < rounds; ++i) {
        const int rd = i + 1;
        // The two handlers have the same signature, so one pointer covers both chapters. The click
        // captures it and the round number by value, and reaches the controller through a Ref, so
        // a click after the controller is gone does nothing.
        void (UISetting::*choose)(int) = one ? &UISetting::ACl_Sc1_Rd : &UISetting::ACl_Sc2_Rd;
        GameObject* n = button(e, strip, "rd" + std::to_string(rd), posOf(i), {96, 96},
                               [ref = engine::Ref<UISetting>(ui), choose, rd] {
                                   if (UISetting* u = ref.get()) (u->*choose)(rd);
                               },
                               engine::Color::white(), left);
        auto* img = n->getComponent<engine::Image>();
        // Indexed by round, so the chapter's picture list needs at least as many entries as the
        // chapter has rounds. The picture set here is the "off" one.
        img->setSprite(CommonSet::cryLogo_off(mods[static_cast<std::size_t>(i)]));
        // The stars come to stand at x -28, 0 and 28, below the button's 96 by 96 picture. They
        // must stay the first children made, or their indexes shift.
        for (int k = 0; k < 3; ++k) {  // children 0, 1, 2: normal, hard, hell star
            engine::Image* s = image(e, n, "xing" + std::to_string(k + 1),
                                     {static_cast<float>(k - 1) * 28, -66}, {26, 26});
            s->setSprite(GameData::cry_xing_off);
        }
        // Made after the stars, which makes it child 3. It starts hidden, and its object goes into
        // the rings list so that it can be switched on for a round.
        engine::Image* ring = image(e, n, "quan", {0, 0}, {104, 104}, {1, 0.85f, 0.2f, 0.8f});
        ring->setSprite("选关界面/当前关卡环");
        ring->gameObject()->setActive(false);
        // The level's number on a dark plate at the foot of its picture, readable on any colour.
        GameObject* plate = dress(image(e, n, "numPlate", {0, -30}, {44, 30})->gameObject(), "选关界面/关卡号底");
        label(e, plate, "num", std::to_string(rd), 22, {0, 0}, {44, 30});
        image(e, n, "lock", {40, 40}, {30, 30})->setSprite("选关界面/锁");  // the top right corner
        // Pushed in round order, so entry i of both lists belongs to round i + 1.
        nodes.emplace_back(img);
        rings.emplace_back(ring->gameObject());
    }
    engine::Image* bg = image(e, map, "jiembg" + c, {0, 0}, {kWideWidth, 720}, {0.15f, 0.25f, 0.2f, 1});
    // The background is made last and would cover the view, so it is moved to the bottom. After
    // both chapters are built the order is background 2, background 1, view 1, view 2.
    bg->transform()->setSiblingIndex(0);
    (one ? ui->scrol_sc1 : ui->scrol_sc2) = view;
    (one ? ui->rdAll_sc1 : ui->rdAll_sc2) = strip;
    (one ? ui->jiembg1 : ui->jiembg2) = bg->gameObject();
    // Both chapters occupy the same place, so the second starts hidden and the map first shows
    // chapter one. View and background have to be switched together.
    if (!one) {
        view->setActive(false);
        bg->gameObject()->setActive(false);
    }
}

void buildMap(Engine& e, GameObject* canvas, UISetting* ui) {
    // Takes raycasts, so taps beside the map's own elements do not reach the lobby. It is a
    // sibling of the map, not its parent, so the two must be shown and hidden as a pair.
    engine::Image* back = image(e, canvas, "jiemBack", {0, 0}, {kWideWidth, 720}, {0, 0, 0, 0.9f}, true);
    GameObject* map = node(e, canvas, "jiemian", {0, 0}, {kWideWidth, 720});
    // The chapters come before the tabs and the back button, which therefore lie above the scroll
    // views.
    buildChapter(e, map, ui, 1);
    buildChapter(e, map, ui, 2);
    ui->btnSc1 = dress(button(e, map, "btnSc1", {-200, 300}, {160, 60}, call(ui, &UISetting::scene_btn_1)),
                       "选关界面/第一章");
    ui->btnSc2 = dress(button(e, map, "btnSc2", {0, 300}, {160, 60}, call(ui, &UISetting::scene_btn_2)),
                       "选关界面/第二章");
    // The first two tabs get a hidden selection bar 38 below their centre; the third tab gets
    // none.
    for (GameObject* b : {ui->btnSc1.get(), ui->btnSc2.get()}) {
        GameObject* sel = image(e, b, "sel", {0, -38}, {150, 8})->gameObject();
        dress(sel, "选关界面/章节选中");
        sel->setActive(false);
    }
    dress(button(e, map, "btnSc3", {200, 300}, {160, 60}, call(ui, &UISetting::scene_btn_3)), "选关界面/第三章");
    dress(button(e, map, "btnBack", {-560, 300}, {130, 60}, call(ui, &UISetting::chaJiemian)), "选关界面/返回");
    engine::Image* lock = image(e, map, "mapLock", {0, 0}, {560, 64}, {0.06f, 0.08f, 0.14f, 0.92f});
    // No box is passed, so the text fills the bar. It starts empty, and the bar is kept in ui
    // hidden.
    label(e, lock->gameObject(), "txt", "", 26);
    lock->gameObject()->setActive(false);
    ui->mapLock = lock->gameObject();
    ui->jiemBack = back->gameObject();
    ui->jiemian = map;
    back->gameObject()->setActive(false);
    map->setActive(false);
}

}  // namespace

void registerLobbyScene(engine::Engine& engine) {
    // The lambda captures nothing and receives the engine as an argument, so registering builds
    // nothing by itself and leaves no reference to this call's locals.
    engine.scenes().registerScene(kLobbySceneName, [](Engine& e) {
        KeptServices::create(e);

        GameObject* tools = e.createObject("uiTools");
        auto* uit = tools->addComponent<UiTools>();

        GameObject* canvas = e.createObject("Canvas");
        auto* cv = canvas->addComponent<engine::Canvas>();
        cv->matchWidthOrHeight = 1;  // wide screens keep the whole height, like the battle
        // Comes after the match setting, so that the refresh works with the new value, and before
        // the children are added.
        cv->refresh();
        // The controller is added before the rest of the canvas because the builders below store
        // their objects in its fields and bind clicks to it.
        auto* ui = canvas->addComponent<UISetting>();
        image(e, canvas, "bg", {0, 0}, {kWideWidth, 720}, {0.12f, 0.16f, 0.24f, 1});

        // Must exist before the menu is built, since buildMenu writes the badge dots into this
        // component.
        GameObject* hdObj = e.createObject("hdMgr", canvas->transform());
        auto* hd = hdObj->addComponent<HondMgr>();
        ui->hdMgr = hdObj;

        // From here on the order of calls is the stacking order: later children of the canvas draw
        // over earlier ones. Moving a call changes what covers what.
        buildTopBar(e, canvas, ui);
        buildMenu(e, canvas, ui, hd);
        buildFishPond(e, canvas);  // under the idle gold and every panel
        idlegold::buildIdleGold(e, canvas, ui);

        // Sits 80 above the centre of the first menu button, "btnHero", and is made after the menu
        // and idle gold, so it lies over them. It takes raycasts because the picture itself is the
        // button, and it starts hidden.
        engine::Image* tch = image(e, canvas, "tchNe3_1", {-572, -230}, {80, 80}, {1, 0.85f, 0.2f, 0.9f}, true);
        tch->setSprite(GameData::uiPos_teachRing);
        tch->gameObject()->addComponent<engine::Button>()->onClick.addListener(call(ui, &UISetting::clShowNe3_1));
        tch->gameObject()->setActive(false);
        ui->tchNe3_1 = tch->gameObject();

        // The map lies under the screens: a screen opened from it (as the card lesson does) shows over it.
        buildMap(e, canvas, ui);
        buildHeroPage(e, canvas, ui, hd);
        ui->shop = buildShopPanel(e, canvas, ui);
        ui->setting = buildSettingPanel(e, canvas, ui);
        ui->renwu = buildJobPanel(e, canvas, ui);
        ui->chengjiu = buildScorePanel(e, canvas, ui);
        ui->kapai = buildKapaiPanel(e, canvas, ui);
        ui->zhuzao = buildZhuzaoPanel(e, canvas, ui);
        ui->tiaozhan = buildTiaozhanPanel(e, canvas, ui);
        ui->qiyuan = buildQiyPanel(e, canvas, ui);
        ui->qiandao = buildQianPanel(e, canvas, ui);
        ui->zhiyuan = buildZhiyPanel(e, canvas, ui);
        ui->gongao = buildGongaoPanel(e, canvas, ui);


        ui->warCfg = buildWarConfigPanel(e, canvas->transform());
        // UiTools takes copies of the panel pointers held in ui, so this block has to follow the
        // panel builders; run earlier, it would copy fields not yet filled. Its uiset is the
        // canvas object, not the controller component.
        uit->uiset = canvas;
        uit->kapai = ui->kapai;
        uit->shop = ui->shop;
        uit->xuyuan = ui->qiyuan;
        uit->qian = ui->qiandao;
        uit->tiaozh = ui->tiaozhan;

        // Built on the canvas after the panels, so it shows over them. The button merely hides the
        // pop-up, which stays in place for the next catch; the picture is kept in ui.
        GameObject* fish = modal(e, canvas, "uiFishGet", {400, 300});
        ui->logoFish = image(e, fish, "logoFish", {0, 40}, {140, 140});
        label(e, fish, "txt", "捕到一条鱼，可在商店兑换钻石", 20, {0, -60}, {380, 30});
        textButton(e, fish, "btnOk", {0, -110}, {140, 50}, "确定", [f = engine::Ref<GameObject>(fish)] {
            if (GameObject* go = f.get()) go->setActive(false);
        });
        ui->uiFishGet = fish;
        fish->setActive(false);
        idlegold::buildOffGold(e, canvas, ui);

        // Comes last, when the controller's fields set above are filled and the objects exist.
        buildLobbyTeach(e, ui);
    });
}
