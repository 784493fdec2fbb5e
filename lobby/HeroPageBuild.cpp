// The hero page: the list of ten heroes on the left, the middle column with the
// model, name, level, stars, medal bar and action button, the three tab buttons
// and the statistics and relic tabs on the right; the equipment and skill tabs
// and the equipment pop-ups are in HeroPageBuild_tabs.cpp.
#include "lobby/HeroPageBuild.h"

#include <string>
#include <tuple>

#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/HeroKind.h"
#include "core/PicsButtons.h"
#include "core/PicsCoins.h"
#include "core/PicsHeroIcons.h"
#include "core/PicsLevelMap.h"
#include "core/PicsSkills.h"
#include "core/PicsTeach.h"
#include "core/UiTools.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lobby/HondMgr.h"
#include "lobby/LobbyUi.h"
#include "lobby/UISetting.h"
#include "lobby/UseOnceUi.h"
#include "lobby/heroLogo.h"

namespace {

using namespace lobbyui;
using HT = GameData::HeroType;

// Marks the selected version of a tab button.
const engine::Color kTabOn{0.85f, 0.6f, 0.2f, 1};

// The name part used for a hero's objects on this page; a hero without a kind or page key gets
// "Yuangu".
std::string heroKey(HT ht) {
    const HeroKind* k = heroKind(ht);
    return k && k->pageKey ? k->pageKey : "Yuangu";
}

// Like `label`, but returns a reference that can be assigned straight to a field of the page.
engine::Ref<engine::Text> text(Engine& e, GameObject* parent, const std::string& name, const std::string& s, int size,
                               Vec2 pos, Vec2 box) {
    return engine::Ref<engine::Text>(label(e, parent, name, s, size, pos, box));
}

// The level-up effect made by UiTools::getEffct(2): a flash that goes by itself.
void registerUpEffect(Engine& e) {
    // Templates belong to the engine and not to the page, so building the page again must not
    // register this one twice.
    if (e.templates().has("upEff")) return;
    e.templates().registerTemplate("upEff", [](Engine& en, engine::Transform* parent) {
        GameObject* go = en.createObject("upEff", parent);
        engine::RectTransform::of(go)->setSizeDelta({240, 240});
        auto* img = go->addComponent<engine::Image>();
        img->setSprite("界面/英雄/升级特效");
        // The flash lies over the model and must not catch taps meant for what is below it.
        img->setRaycastTarget(false);
        auto* once = go->addComponent<UseOnceUi>();
        once->destroyAfter = true;
        once->seconds = 0.6f;
        return go;
    });
}

// Builds one cell for each hero and appends to four lists: buttons and icons in `ui`, dots and
// lock marks in `hd`. They all grow once per pass, so from empty lists the same index means the
// same hero in each, in the order of `heroOrder`.
void buildList(Engine& e, GameObject* hero, UISetting* ui, HondMgr* hd) {
    GameObject* list = node(e, hero, "heroList", {-540, -20}, {180, 560});
    const auto& order = HondMgr::heroOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const HT ht = order[i];
        // The first cell is at y 243 and the tenth at 243 - 9 * 54 = -243, so ten cells are
        // centred in the list; at 50 high they leave gaps of 4.
        GameObject* b = button(e, list, "heroBtn_" + heroKey(ht), {0, 243 - static_cast<float>(i) * 54}, {170, 50},
                               [ref = engine::Ref<UISetting>(ui), ht] {
                                   // The tap goes through a checked reference, so it does nothing
                                   // once that is empty. `ht` is copied into the callback, because
                                   // the loop variable is gone by then.
                                   if (UISetting* u = ref.get()) u->heroBtnClick(ht);
                               });
        // Qishi alone starts with the picture for `true`; the others start with the one for
        // `false`, which is also their disabled picture below.
        dress(b, CommonSet::getHeroLogo(ht, ht == HT::Qishi));
        auto* look = b->addComponent<heroLogo>();
        // Normal, highlighted and pressed share one picture, so hovering or pressing does not
        // change the icon.
        look->normalSprite = look->highlightedSprite = look->pressedSprite = CommonSet::getHeroLogo(ht);
        look->disabledSprite = CommonSet::getHeroLogo(ht, false);
        // A second listener beside the one given to `button`: one tap reaches both the page and
        // the cell's own heroLogo.
        b->getComponent<engine::Button>()->onClick.addListener(call(look, &heroLogo::OnClickButton));
        ui->lsHeroBtn.emplace_back(b);
        ui->lslogoNorm.emplace_back(b->getComponent<engine::Image>());
        hd->lsHeroHd.emplace_back(dot(e, b, "hd", {75, 14}));
        // The mark of a locked hero.
        GameObject* mark = dress(image(e, b, "get", {-70, 10}, {24, 24})->gameObject(), "界面/大厅/锁");
        // Starts hidden; `hd` keeps the reference through which it can be shown.
        mark->setActive(false);
        hd->lsHeroGet.emplace_back(mark);
    }
}

// Builds the column between list and tabs. Values such as "1" or "0 /" are placeholders; the
// objects are stored in `ui` and `hd` so that they can be updated later.
void buildMiddle(Engine& e, GameObject* hero, UISetting* ui, HondMgr* hd) {
    GameObject* mid = node(e, hero, "hero_mid", {-250, -20}, {340, 560});
    ui->mid_name = text(e, mid, "mid_name", "", 30, {0, 255}, {320, 40});
    label(e, mid, "lvCaption", "等级", 24, {-50, 215}, {80, 32});
    ui->mid_level = text(e, mid, "mid_level", "1", 26, {40, 215}, {100, 32});
    // Entry i receives the model built for `order[i]`, so this array must follow the sequence of
    // `heroOrder`. Another sequence would put a hero's picture in another hero's field, and an
    // order longer than ten would run past the end.
    engine::Ref<engine::GameObject>* models[] = {&ui->model_qishi, &ui->model_tianl, &ui->model_dilong,
                                                 &ui->model_fashi, &ui->model_jujishou, &ui->model_tiejuren,
                                                 &ui->model_yuangu, &ui->model_zhongj, &ui->model_cike,
                                                 &ui->model_guiwu};
    const auto& order = HondMgr::heroOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        GameObject* m = dress(image(e, mid, "model_" + heroKey(order[i]), {0, 50}, {260, 300})->gameObject(),
                              CommonSet::getHeroLogo(order[i]));
        // The models are stacked on the same spot, so all start hidden and one can be shown at a
        // time.
        m->setActive(false);
        *models[i] = m;
        ui->lsModel.emplace_back(m);
    }
    ui->upEffObj = node(e, mid, "upEffObj", {0, 50}, {10, 10});
    GameObject* stars = node(e, mid, "stars", {0, -125}, {260, 40});
    for (int i = 0; i < 6; ++i) {
        // Six stars from x -105 to 105 in steps of 42, centred on the row, with gaps of 6.
        engine::Image* s = image(e, stars, "star" + std::to_string(i + 1), {-105 + static_cast<float>(i) * 42, 0}, {36, 36});
        s->setSprite(GameData::cry_xing_off);
        ui->lsStar.emplace_back(s);
    }
    ui->mid_card_logo = image(e, mid, "mid_card_logo", {-130, -170}, {40, 40});
    engine::Image* bar = image(e, mid, "mid_card_show", {25, -170}, {230, 30}, {0.05f, 0.06f, 0.1f, 1});
    ui->mid_card_show = bar->gameObject();
    engine::Image* fill = image(e, bar->gameObject(), "mid_card_per", {0, 0}, {230, 30});
    dress(fill->gameObject(), "界面/英雄/勋章进度");
    // A filled image can show part of its picture by its fill amount, so progress needs no change
    // of the bar's width.
    fill->setType(engine::Image::Type::Filled);
    ui->mid_card_per = fill;
    ui->mid_card_t1 = text(e, bar->gameObject(), "mid_card_t1", "0 /", 20, {-45, 0}, {110, 28});
    ui->mid_card_t2 = text(e, bar->gameObject(), "mid_card_t2", "0", 20, {55, 0}, {90, 28});

    GameObject* up = button(e, mid, "btnUp", {0, -240}, {220, 80}, call(ui, &UISetting::up_btn_hero));
    dress(up, GameData::btnPos_lan);
    ui->mid_btn = up;
    ui->mid_btn_text = text(e, up, "mid_btn_text", "升    级", 26, {0, -12}, {200, 28});
    engine::Image* price = image(e, up, "mid_btn_price", {-40, 20}, {32, 32});
    price->setSprite(GameData::uiPos_coin_gold);
    // The amount is a child of the coin icon, so hiding the icon hides the number as well.
    label(e, price->gameObject(), "Text", "", 20, {70, 0}, {100, 30});
    ui->mid_btn_price = price->gameObject();
    hd->herUpLkHd = dot(e, up, "hd", {100, 32});
    // Each tuple holds the address of a field in `ui`, its object name and its words. Both plates
    // lie at the centre of the button and start hidden, one for too little gold and one for too
    // few medals.
    for (auto [ref, name, words] : {std::tuple{&ui->buzu_gold, "buzu_gold", "金币不足"},
                                    std::tuple{&ui->buzu_card, "buzu_card", "英雄勋章不足"}}) {
        engine::Image* n = image(e, up, name, {0, 0}, {200, 44}, {0.5f, 0.1f, 0.1f, 0.9f});
        label(e, n->gameObject(), "Text", words, 22);
        n->gameObject()->setActive(false);
        *ref = n->gameObject();
    }
    // The teaching ring is a child of the upgrade button and moves and hides with it; it starts
    // hidden.
    engine::Image* tch2 = image(e, up, "tchNe3_2", {0, 0}, {80, 80}, {1, 0.85f, 0.2f, 0.9f});
    tch2->setSprite(GameData::uiPos_teachRing);
    ui->tchNe3_2 = tch2->gameObject();
    ui->tchNe3_2->setActive(false);
}

// Each tab is a pair of buttons on the same spot, plain and highlighted, which call the same
// method. Both are left active here, so the page has to show one and hide the other.
void buildTabs(Engine& e, GameObject* right, UISetting* ui, HondMgr* hd) {
    // The table keeps addresses of the fields in `ui` and `hd`, so one loop can both build the
    // tabs and fill the references. A new tab needs a row with all eight entries.
    const struct {
        const char* name;
        const char* caption;
        float x;
        void (UISetting::*click)();
        engine::Ref<engine::GameObject>* normal;
        engine::Ref<engine::GameObject>* selected;
        engine::Ref<engine::GameObject>* dot;
        engine::Ref<engine::GameObject>* dotSel;
    } tabs[] = {
        {"zb", "装备", -200, &UISetting::herBtn_zhuangbClick, &ui->zb, &ui->zb_s, &hd->herEqHd, &hd->herEqHds},
        {"sk", "技能", -20, &UISetting::herBtn_skillClick, &ui->sk, &ui->sk_s, &hd->herSkHd, &hd->herSkHds},
        {"sts", "圣物", 160, &UISetting::herBtn_stsClick, &ui->sts, &ui->sts_s, &hd->herStHd, &hd->herStHds},
    };
    for (const auto& t : tabs) {
        GameObject* n = button(e, right, t.name, {t.x, 245}, {160, 50}, call(ui, t.click));
        label(e, n, "Text", t.caption, 24);
        // The "_s" button has its own dot too, since a dot on the plain one would vanish with it
        // when the tab is selected.
        GameObject* s = button(e, right, std::string(t.name) + "_s", {t.x, 245}, {160, 50}, call(ui, t.click), kTabOn);
        label(e, s, "Text", t.caption, 26);
        *t.normal = n;
        *t.selected = s;
        *t.dot = dot(e, n, "hd", {64, 12});
        *t.dotSel = dot(e, s, "hd", {64, 12});
    }
}

// Builds four rows of caption, value and bonus on the left and two caption and value pairs on the
// right. The background object is kept as `heroIns`, so the whole block can be switched at once.
void buildStats(Engine& e, GameObject* right, UISetting* ui) {
    GameObject* ins = image(e, right, "heroIns", {0, 120}, {620, 190}, {0.14f, 0.17f, 0.27f, 1})->gameObject();
    ui->heroIns = ins;
    const struct {
        const char* caption;
        engine::Ref<engine::Text>* value;
        // A null caption marks the attack row, whose caption is kept in `gong_type` because it has
        // to change with the attack kind; the other captions are fixed.
        engine::Ref<engine::Text>* add;
    } rows[] = {{"生命", &ui->life_Tx, &ui->hpAdd_Tx},
                {nullptr, &ui->gong_Tx, &ui->gongAdd_Tx},
                {"物理防御", &ui->wufang_Tx, &ui->wfAdd_Tx},
                {"魔法防御", &ui->mofang_Tx, &ui->mfAdd_Tx}};
    for (int i = 0; i < 4; ++i) {
        // Rows lie at y 60, 20, -20 and -60; the pairs on the right reuse the first two heights to
        // line up with them.
        const float y = 60 - static_cast<float>(i) * 40;
        const std::string n = std::to_string(i + 1);
        if (rows[i].caption) {
            label(e, ins, "cap" + n, rows[i].caption, 22, {-220, y}, {104, 34});
        } else {
            // The attack row: its kind's icon (found by path) and caption.
            image(e, ins, "gong", {-290, y}, {28, 28})->setSprite(GameData::uiPos_ins_IMG_wg);
            // Same place and size as the fixed captions, so the column stays even.
            ui->gong_type = text(e, ins, "gong_type", "物理攻击", 22, {-220, y}, {104, 34});
        }
        *rows[i].value = text(e, ins, "val" + n, "0", 22, {-120, y}, {90, 34});
        engine::Text* add = label(e, ins, "add" + n, "+0", 20, {-35, y}, {76, 34});
        // Green sets the bonus apart from the base value beside it.
        add->setColor({0.5f, 1, 0.4f, 1});
        *rows[i].add = add;
    }
    label(e, ins, "capBaoji", "攻击目标", 22, {80, 60}, {120, 34});
    ui->baoji_Tx = text(e, ins, "baoji_Tx", "1个", 22, {190, 60}, {100, 34});
    label(e, ins, "capShanbi", "攻击间隔", 22, {80, 20}, {120, 34});
    ui->shanbi_Tx = text(e, ins, "shanbi_Tx", "", 22, {190, 20}, {100, 34});
}

// Builds the relic tab under `right` but its confirmation under `hero`, so the confirmation is no
// child of the tab and does not depend on the tab being active.
void buildRelic(Engine& e, GameObject* hero, GameObject* right, UISetting* ui) {
    GameObject* tab = image(e, right, "heroSTs", {0, -20}, {620, 480}, {0.14f, 0.17f, 0.27f, 1})->gameObject();
    ui->heroSTs = tab;
    ui->sts_logo = image(e, tab, "sts_logo", {0, 160}, {120, 120});
    ui->sts_show = text(e, tab, "sts_show", "", 20, {0, 60}, {580, 60});
    for (int i = 0; i < 6; ++i) {
        // Six circles from x -175 to 175 in steps of 70, all with the grey picture until the page
        // sets them.
        engine::Image* q = image(e, tab, "quan" + std::to_string(i + 1), {-175 + static_cast<float>(i) * 70, -30}, {50, 50});
        q->setSprite(GameData::skQhui);
        ui->lsStsQuan.emplace_back(q);
    }
    GameObject* up = button(e, tab, "sts_BtnUp", {0, -140}, {240, 80}, call(ui, &UISetting::clUpSts));
    dress(up, GameData::btnPos_hui);
    ui->sts_BtnUp = up;
    // The upgrade caption, crystal icon and price share this node, so one switch hides them
    // together. The lock text sits beside it under the same button and takes the same space, so
    // one of the two should be visible at a time.
    GameObject* com = node(e, up, "stsCom", {0, 0}, {200, 60});
    label(e, com, "cap", "升阶", 24, {-50, 0}, {80, 40});
    image(e, com, "icon", {20, 0}, {32, 32})->setSprite(GameData::uiPos_coin_crystl);
    ui->sts_price = text(e, com, "sts_price", "0", 22, {70, 0}, {60, 40});
    ui->stsCom = com;
    ui->stsLock = text(e, up, "stsLock", "30级解锁", 24, {0, 0}, {200, 40});
    // The ring is at the height of the circles, y -30, and larger than they are (70 against 50),
    // so it can surround one.
    engine::Image* ring = image(e, tab, "upQuan1", {0, -30}, {70, 70}, {1, 0.85f, 0.3f, 0.8f});
    ring->setSprite(GameData::uiPos_teachRing);
    // Keeps the component's default settings, whereas the level-up flash sets `destroyAfter` and
    // its own time.
    ring->gameObject()->addComponent<UseOnceUi>();
    ring->gameObject()->setActive(false);
    ui->upQuan1 = ring->gameObject();

    // The confirmation, over the page. Its video button is not offered: it says so and costs nothing.
    const UpgradeConfirm c = buildUpgradeConfirm(
        e, hero, "stsSure", "圣物升阶", GameData::uiPos_coin_crystl, "确定", call(ui, &UISetting::clUpSure),
        "视频升阶未开放", call(ui, &UISetting::clUpSVideo), {});
    GameObject* sure = c.panel;
    // Replaces the blue picture the shared builder gave to the second button with the grey one.
    dress(c.second, GameData::btnPos_hui);
    ui->stsAll = c.have;
    ui->stsNeed = c.need;
    ui->btnSure = c.pay;
    sure->setActive(false);
    ui->stsSure = sure;
}

// Builds the before and after table shown for a star upgrade. Both lists get five entries in the
// order level, life, attack, physical defence, magic defence, and whoever fills them must keep to
// it.
void buildStarUp(Engine& e, GameObject* hero, UISetting* ui) {
    GameObject* p = modal(e, hero, "upJieShow", {600, 400});
    label(e, p, "title", "进阶成功", 30, {0, 160}, {400, 44});
    const char* captions[] = {"等级：", "生命：", nullptr, "物理防御：", "魔法防御："};
    for (int i = 0; i < 5; ++i) {
        // Rows run from y 95 down to 95 - 4 * 45 = -85, above the button at -160.
        const float y = 95 - static_cast<float>(i) * 45;
        const std::string n = std::to_string(i + 1);
        // Only the attack row has a null caption; its text is kept in `gongTxt` so that it can
        // name the kind of attack.
        if (captions[i]) label(e, p, "cap" + n, captions[i], 22, {-170, y}, {160, 36});
        else ui->gongTxt = text(e, p, "gongTxt", "物理攻击：", 22, {-170, y}, {160, 36});
        ui->lsInsObef.push_back(text(e, p, "bef" + n, "", 22, {-20, y}, {120, 36}));
        label(e, p, "arrow" + n, "→", 22, {70, y}, {40, 36});
        engine::Text* after = label(e, p, "aft" + n, "", 22, {170, y}, {120, 36});
        after->setColor({0.5f, 1, 0.4f, 1});
        ui->lsInsOAft.emplace_back(after);
    }
    // Closing only hides the panel, so the texts and the references to them stay for the next use.
    textButton(e, p, "btnOk", {0, -160}, {180, 56}, "确定", [s = engine::Ref<GameObject>(p)] {
        if (GameObject* g = s.get()) g->setActive(false);
    });
    ui->upJieShow = p;
}

}  // namespace

// Builds a reusable confirmation and returns the parts its caller needs: the panel, both amounts
// and both buttons. The amounts start at "0" and must be filled before the panel is shown. The pay
// and second buttons only run their callbacks, so hiding the panel after a choice is up to those.
UpgradeConfirm buildUpgradeConfirm(Engine& e, GameObject* hero, const std::string& name, const std::string& title,
                                   const std::string& icon, const std::string& payCaption, std::function<void()> pay,
                                   const std::string& secondCaption, std::function<void()> second,
                                   std::function<void()> close) {
    UpgradeConfirm c;
    GameObject* p = modal(e, hero, name, {480, 320});
    c.panel = p;
    label(e, p, "title", title, 28, {0, 120}, {300, 40});
    label(e, p, "capHave", "拥有", 22, {-120, 60}, {80, 32});
    // The same icon stands in both rows, as the owned and the needed amount are in one currency.
    image(e, p, "iconHave", {-60, 60}, {32, 32})->setSprite(icon);
    c.have = label(e, p, "have", "0", 22, {20, 60}, {100, 32});
    label(e, p, "capNeed", "需要", 22, {-120, 15}, {80, 32});
    image(e, p, "iconNeed", {-60, 15}, {32, 32})->setSprite(icon);
    c.need = label(e, p, "need", "0", 22, {20, 15}, {100, 32});
    // The callback is moved into the button, so `pay` must not be used after this; the same goes
    // for `second` and `close`.
    c.pay = button(e, p, "btnSure", {-110, -60}, {180, 60}, std::move(pay));
    dress(c.pay, GameData::btnPos_lan);
    label(e, c.pay, "Text", payCaption, 24);
    c.second = button(e, p, "btnVideo", {110, -60}, {180, 60}, std::move(second));
    dress(c.second, GameData::btnPos_lan);
    label(e, c.second, "Text", secondCaption, 20);
    // The close button hides the panel, then tells the screen.
    dress(button(e, p, "btnClose", {215, 135}, {40, 40},
                 [ref = engine::Ref<GameObject>(p), close = std::move(close)] {
                     // The callback runs while the panel is still active, and the panel is hidden
                     // afterwards; an empty callback is skipped.
                     if (close) close();
                     if (GameObject* g = ref.get()) g->setActive(false);
                 }),
          "界面/大厅/关闭");
    // Hidden from the start: the screen shows it when there is something to confirm.
    p->setActive(false);
    return c;
}

// Puts the page together and returns its root. `ui` and `hd` are used without a null check, so
// both must exist. The builders append to lists in them, so a second run on the same objects would
// leave double entries and break the match between index and hero.
engine::GameObject* buildHeroPage(Engine& e, GameObject* canvas, UISetting* ui, HondMgr* hd) {
    registerUpEffect(e);
    GameObject* hero = panel(e, canvas, "hero", "英雄", ui, &UISetting::minorChaHero);
    buildList(e, hero, ui, hd);
    buildMiddle(e, hero, ui, hd);
    // The parent of the tab buttons and the tab contents, so it must exist before the calls that
    // follow.
    GameObject* right = node(e, hero, "hero_right", {280, -20}, {640, 560});
    buildTabs(e, right, ui, hd);
    buildStats(e, right, ui);
    buildHeroEquips(e, hero, right, ui, hd);
    buildHeroSkills(e, hero, right, ui);
    buildRelic(e, hero, right, ui);
    buildStarUp(e, hero, ui);
    buildEquipPopups(e, hero, ui);
    // Stored after all the parts are built, so `ui->hero` is set by this function only once the
    // page is complete.
    ui->hero = hero;
    return hero;
}
