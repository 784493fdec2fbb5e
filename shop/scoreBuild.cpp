/*
 * Builds the achievement panel: a scrolling view with 26 rows in two columns, and a hidden reward
 * window above it. Each row gets a scoreBean whose references point at the row's own labels, bar
 * and button, and the manager collects the rows in lsBeans. A claim press goes to the bean, which
 * reports back through jobBase, so that link is set for each row here. No progress is read at this
 * stage; the texts are placeholders until the manager draws the rows.
 */
#include "shop/scoreBuild.h"

#include <string>

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/RectMask.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lobby/LobbyUi.h"
#include "lobby/UISetting.h"
#include "shop/scoreBean.h"
#include "shop/scoreMgr.h"
#include "core/PicsCoins.h"

using namespace lobbyui;

engine::GameObject* buildScorePanel(Engine& e, GameObject* canvas, UISetting* ui) {
    GameObject* p = panel(e, canvas, "chengjiu", "成就", ui, &UISetting::minorChaChej);
    auto* mgr = p->addComponent<scoreMgr>();
    mgr->hongMgr = ui->hdMgr;

    // A vertical view: the content's top edge is the scroll origin.
    const float viewW = 1240, viewH = 580;
    const int rows = 26;
    // Adding 1 before halving rounds an odd count up to a full line. Here 27 / 2 gives 13 lines,
    // so with the default delLong of 85 the content is 40 + 1105 = 1145 high.
    const float contH = 40 + mgr->delLong * static_cast<float>((rows + 1) / 2);
    const Vec2 top{0.5f, 1};
    GameObject* view = node(e, p, "scrView", {0, viewH / 2 - 20}, {viewW, viewH}, {0.5f, 0.5f}, top);
    view->addComponent<engine::RectMask>();  // the cells outside the view are hidden
    auto* sr = view->addComponent<engine::ScrollRect>();
    sr->setHorizontal(false);
    GameObject* cont = node(e, view, "content", {0, 0}, {viewW, contH}, top, top);
    image(e, cont, "strip", {0, -contH / 2}, {viewW, contH}, {0, 0, 0, 0}, true, top);
    sr->setContent(engine::RectTransform::of(cont));

    mgr->baseLeft = {-305, -50};
    mgr->baseRight = {305, -50};
    // Even k goes left and odd k right, and k / 2 is the line: k = 5 lands in the right column at
    // y = -50 - 2 * 85 = -220.
    for (int k = 0; k < rows; ++k) {
        const engine::Vec2 base = k % 2 == 0 ? mgr->baseLeft : mgr->baseRight;
        mgr->lsPos.push_back({base.x, base.y - mgr->delLong * static_cast<float>(k / 2)});
    }
    for (int k = 0; k < rows; ++k) {
        engine::Image* bg = image(e, cont, "score" + std::to_string(k + 1), mgr->lsPos[static_cast<std::size_t>(k)],
                                  {600, 78}, {0.2f, 0.25f, 0.4f, 1}, false, top);
        GameObject* row = bg->gameObject();
        auto* b = row->addComponent<scoreBean>();
        b->id = k + 1;
        b->jobBase = mgr;
        b->logo = image(e, row, "logo", {-262, 0}, {60, 60});
        b->txtShow = label(e, row, "txtShow", "", 18, {-70, 18}, {310, 30});
        image(e, row, "barBg", {-70, -14}, {310, 14}, {0.05f, 0.06f, 0.1f, 1});
        // The pivot sits on the left edge (-70 - 310 / 2 = -225), so scaling x in
        // scoreBean::initByData shortens the bar from the right.
        GameObject* bar = node(e, row, "perBarRoot", {-225, -14}, {310, 14}, {0.5f, 0.5f}, {0, 0.5f});
        b->perBar = bar;
        image(e, bar, "perBar", {0, 0}, {310, 14}, {0.3f, 0.8f, 1, 1});
        GameObject* counts = node(e, row, "counts", {150, 18}, {110, 28});
        b->txtFish = label(e, counts, "txtFish", "0", 18, {-30, 0}, {50, 28});
        label(e, counts, "slash", "/", 18, {0, 0}, {10, 28});
        b->txtNeed = label(e, counts, "txtNeed", "0", 18, {32, 0}, {54, 28});
        b->txtZuan = label(e, row, "txtZuan", "0", 18, {150, -16}, {110, 28});
        GameObject* get = button(e, row, "btnGet", {250, 0}, {90, 54}, call(b, &scoreBean::clBtnGet));
        b->btnGet = get;
        b->txtBtn = label(e, get, "Text", "进行中", 18);
        // The order must match the saved list, because rankAllBeans pairs rows and records by
        // index.
        mgr->lsBeans.emplace_back(b);
    }

    GameObject* got = button(e, p, "showGet", {0, 0}, {420, 260}, call(mgr, &scoreMgr::hideGet), kPanel);
    label(e, got, "title", "获得奖励", 28, {0, 90}, {300, 40});
    GameObject* drop = node(e, got, "drop1", {0, 0}, {140, 140});
    image(e, drop, "icon", {0, 10}, {100, 100})->setSprite(GameData::uiPos_coin_zuan);
    // showGetUI finds this label by the name "Text" directly under drop1, so the name and the
    // nesting must stay.
    label(e, drop, "Text", "", 24, {0, -60}, {140, 30});
    mgr->drop1 = drop;
    got->setActive(false);
    mgr->showGet = got;
    return p;
}
