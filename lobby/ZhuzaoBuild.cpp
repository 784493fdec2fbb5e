/*
 * Builds the forge panel's object tree and hands the widgets to ZhuzaoMgr, which later fills and
 * switches them. The left side holds three tabs of paged piece cells, the right side the recipe of
 * the selected piece, and four hidden pop-ups lie on top. A tap on a cell goes to its EquipBean,
 * which knows the manager; the other buttons call the manager directly. Numbers and names that
 * depend on the selection start blank, so nothing useful shows until the manager has evaluated a
 * piece.
 */
#include "lobby/ZhuzaoBuild.h"

#include <string>

#include "core/CommonSet.h"
#include "core/PicsCoins.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "lobby/EquipBean.h"
#include "lobby/LobbyUi.h"
#include "lobby/PagerBuild.h"
#include "lobby/UISetting.h"
#include "lobby/ZhuzaoMgr.h"

using namespace lobbyui;

namespace {

// Tied to the layout in buildGrid: four columns by three rows. Changing it alone would push cells
// off the page or leave gaps.
constexpr int kCellsPerPage = 12;
const engine::Color kTabOn{0.85f, 0.6f, 0.2f, 1};
const engine::Color kCover{0.1f, 0.12f, 0.2f, 1};

// A button with a caption in its own colour.
GameObject* captioned(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                      const std::string& caption, std::function<void()> click, engine::Color c) {
    GameObject* b = button(e, parent, name, pos, size, std::move(click), c);
    label(e, b, "Text", caption, 24);
    return b;
}

engine::Ref<engine::Text> text(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, Vec2 box,
                               int size = 24) {
    // Starts empty; the returned reference is what lets the manager write the value later.
    return label(e, parent, name, "", size, pos, box);
}

// One tab's cells, pieces first..last, in pages of twelve.
GameObject* buildGrid(Engine& e, GameObject* panel, ZhuzaoMgr* z, const std::string& name, int first, int last) {
    GameObject* grid = node(e, panel, name, {-310, -10}, {600, 440});
    const int count = last - first + 1;
    // Rounds up, so a partly filled page still counts: 34 pieces give 45 / 12 = 3 pages, 17 give
    // 28 / 12 = 2.
    const int pages = (count + kCellsPerPage - 1) / kCellsPerPage;
    Pager pager = buildPager(e, grid, name + "View", {0, 14}, {600, 400}, pages, 1);
    for (int id = first; id <= last; ++id) {
        // Ids run on across the tabs, so the position is taken relative to the tab's first id. In
        // the grid starting at 1, id 20 has k = 19, which is page 1, slot 7, column 3, row 1, at
        // (210, 0).
        const int k = id - first;
        GameObject* page = pager.pages[static_cast<std::size_t>(k / kCellsPerPage)];
        const int slot = k % kCellsPerPage;
        const Vec2 pos{-210 + 140 * static_cast<float>(slot % 4), 125 - 125 * static_cast<float>(slot / 4)};
        GameObject* cell =
            dress(image(e, page, "eq" + std::to_string(id), pos, {110, 110}, kButton, true)->gameObject(),
                  CommonSet::getEquipLogo(id));
        // The bean needs its id and manager before a tap can arrive, so both are set before the
        // listener is added.
        auto* bean = cell->addComponent<EquipBean>();
        bean->id = id;
        bean->mgr = z;
        bean->yuan = dot(e, cell, "yuan", {44, 44});
        cell->addComponent<engine::Button>()->onClick.addListener(call(bean, &EquipBean::onTap));
        // The manager keeps each bean so that upAllBeans can refresh them. The three grids are
        // built in id order, so entry i holds piece i + 1.
        z->lsEqBeans.emplace_back(bean);
    }
    return grid;
}

GameObject* popUp(Engine& e, GameObject* panel, const std::string& name) {
    GameObject* p = image(e, panel, name, {0, 0}, {480, 380}, kCover, true)->gameObject();
    // Captures a reference that is checked on click instead of a bare pointer, so a click does
    // nothing once the object is gone.
    textButton(e, p, "btnOk", {0, -145}, {180, 60}, "确定", [ref = engine::Ref<GameObject>(p)] {
        if (GameObject* g = ref.get()) g->setActive(false);
    });
    // Hidden from the start; content added to it afterwards stays invisible until something
    // activates it.
    p->setActive(false);
    return p;
}

// Every widget that clEquip rewrites is stored in the manager; the slashes and the coin picture
// never change and are not stored.
void buildRecipe(Engine& e, GameObject* panel, ZhuzaoMgr* z) {
    GameObject* r = image(e, panel, "recipe", {330, -20}, {580, 560}, kCover, true)->gameObject();
    z->logoZao = image(e, r, "logoZao", {0, 190}, {120, 120}, engine::Color::white(), true);
    z->logoZao->gameObject()->addComponent<engine::Button>()->onClick.addListener(call(z, &ZhuzaoMgr::clLogoShow));

    z->heLeft = image(e, r, "heLeft", {-160, 50}, {100, 100}, engine::Color::white(), true);
    z->heLeft->gameObject()->addComponent<engine::Button>()->onClick.addListener(call(z, &ZhuzaoMgr::clHerLeft));
    // Stock on the left of the slash, need on the right; clEquip turns the stock red when it is
    // too small.
    z->txtAll = text(e, r, "txtAll", {-200, -25}, {64, 32});
    label(e, r, "slash1", "/", 24, {-160, -25}, {20, 32});
    z->txtNeed = text(e, r, "txtNeed", {-120, -25}, {64, 32});

    // Groups everything about the second material under one node, so clEquip can hide it in one
    // call for pieces that need none.
    GameObject* mid = node(e, r, "midNode", {120, 20}, {200, 170});
    z->midNode = mid;
    z->midlogo = image(e, mid, "midlogo", {0, 30}, {100, 100}, engine::Color::white(), true);
    z->midlogo->gameObject()->addComponent<engine::Button>()->onClick.addListener(call(z, &ZhuzaoMgr::clHerMid));
    z->nCaiAll = text(e, mid, "nCaiAll", {-40, -45}, {64, 32});
    label(e, mid, "slash2", "/", 24, {0, -45}, {20, 32});
    z->nCaiNeed = text(e, mid, "nCaiNeed", {40, -45}, {64, 32});

    dress(button(e, r, "jinLogo", {-90, -100}, {50, 50}, call(z, &ZhuzaoMgr::clJinLogo)), GameData::uiPos_coin_gold);
    z->txtGold = text(e, r, "txtGold", {20, -100}, {150, 40});

    textButton(e, r, "btnJian", {-130, -170}, {64, 60}, "-", call(z, &ZhuzaoMgr::clJian), 32);
    // The number of pieces to forge, stepped by the buttons on either side.
    z->txtUp = text(e, r, "txtUp", {0, -170}, {120, 50}, 30);
    textButton(e, r, "btnAdd", {130, -170}, {64, 60}, "+", call(z, &ZhuzaoMgr::clAdd), 32);

    // Kept by the manager because its picture tells whether forging is possible; the button itself
    // stays clickable and clZhuzao does the check.
    z->btnHech = textButton(e, r, "btnHech", {0, -240}, {220, 64}, "锻造", call(z, &ZhuzaoMgr::clZhuzao), 28);
}

// One pop-up each for a single piece, a suit piece, a second material and gold. The first three
// get their texts from the manager.
void buildPopUps(Engine& e, GameObject* panel, ZhuzaoMgr* z) {
    GameObject* eq = popUp(e, panel, "equipShow");
    z->equipShow = eq;
    z->insLogo = image(e, eq, "insLogo", {0, 110}, {100, 100});
    z->insName = text(e, eq, "insName", {0, 35}, {420, 36}, 28);
    z->insTxt1 = text(e, eq, "insTxt1", {0, -5}, {420, 32});
    z->insTxt2 = text(e, eq, "insTxt2", {0, -45}, {420, 32});
    z->insDetails = text(e, eq, "insDetails", {0, -85}, {420, 32}, 20);

    GameObject* st = popUp(e, panel, "equipShowSuit");
    z->equipShowSuit = st;
    z->stLogo = image(e, st, "stLogo", {-160, 110}, {90, 90});
    z->stName = text(e, st, "stName", {60, 140}, {300, 32}, 26);
    z->stTxt1 = text(e, st, "stTxt1", {60, 100}, {300, 30}, 22);
    z->stTxt2 = text(e, st, "stTxt2", {60, 65}, {300, 30}, 22);
    z->stType = text(e, st, "stType", {0, 20}, {420, 32}, 26);
    z->stIns1 = text(e, st, "stIns1", {0, -15}, {420, 30}, 22);
    z->stIns2 = text(e, st, "stIns2", {0, -50}, {420, 30}, 22);
    z->stIns3 = text(e, st, "stIns3", {0, -85}, {420, 30}, 22);

    GameObject* cai = popUp(e, panel, "equipShowCai");
    z->equipShowCai = cai;
    z->caiLogo = image(e, cai, "caiLogo", {0, 100}, {100, 100});
    z->caiName = text(e, cai, "caiName", {0, 25}, {420, 36}, 28);
    z->caiDetail = text(e, cai, "caiDetail", {0, -40}, {440, 60}, 20);

    // Gold has a single fixed description, so its picture and texts are written here and just the
    // pop-up itself is stored.
    GameObject* jin = popUp(e, panel, "equipShowJin");
    z->equipShowJin = jin;
    dress(image(e, jin, "logo", {0, 100}, {100, 100})->gameObject(), GameData::uiPos_coin_gold);
    label(e, jin, "name", "金币", 28, {0, 25}, {420, 36});
    label(e, jin, "detail", "普通货币", 22, {0, -40}, {420, 36});
}

}  // namespace

GameObject* buildZhuzaoPanel(Engine& e, GameObject* canvas, UISetting* ui) {
    GameObject* p = panel(e, canvas, "zhuzao", "锻造", ui, &UISetting::minochaZhuzao);
    // The manager must exist before the widgets, since each builder below stores into it and binds
    // clicks to it.
    auto* z = p->addComponent<ZhuzaoMgr>();

    // The five arrays run in parallel: index i must mean the same tab in all of them.
    const char* names[] = {"武器", "防具", "饰品"};
    void (ZhuzaoMgr::*taps[])() = {&ZhuzaoMgr::clWuqi, &ZhuzaoMgr::clFangju, &ZhuzaoMgr::clShipin};
    engine::Ref<GameObject>* plain[] = {&z->btWq, &z->btFj, &z->btShi};
    engine::Ref<GameObject>* selected[] = {&z->btWq_s, &z->btFj_s, &z->btShi_s};
    const char* keys[] = {"Wq", "Fj", "Shi"};
    for (int i = 0; i < 3; ++i) {
        // Both looks of a tab share one position and one handler, at x = -470, -310 and -150;
        // switching tabs means swapping which of the two is active.
        const Vec2 pos{-470 + 160 * static_cast<float>(i), 250};
        *plain[i] = captioned(e, p, std::string("bt") + keys[i], pos, {150, 56}, names[i], call(z, taps[i]), kButton);
        *selected[i] =
            captioned(e, p, std::string("bt") + keys[i] + "_s", pos, {150, 56}, names[i], call(z, taps[i]), kTabOn);
    }
    // The ranges must join without gaps and agree with ZhuzaoMgr: its initStart counts 34, 17 and
    // 17, and its base pieces 35 and 52 are the first cells of their tabs.
    z->wqNode = buildGrid(e, p, z, "wqNode", 1, 34);
    z->fjNode = buildGrid(e, p, z, "fjNode", 35, 51);
    z->shiNode = buildGrid(e, p, z, "shiNode", 52, 68);
    z->fjNode->setActive(false);
    z->shiNode->setActive(false);
    // Opens on the first tab: its selected button and grid stay active, and the plain button
    // beneath is hidden along with the other tabs' selected ones.
    for (int i = 1; i < 3; ++i) (*selected[i])->setActive(false);
    (*plain[0])->setActive(false);

    buildRecipe(e, p, z);
    buildPopUps(e, p, z);
    return p;
}
