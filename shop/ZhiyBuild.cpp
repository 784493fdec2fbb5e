/*
 * Builds the reward panel once and hands its parts to a ZhiyMgr component, which drives them
 * afterwards. The panel holds a scrolling strip of reward cells, a claim button, a countdown with
 * a bar, and a notice for missing network time. The texts and cells start blank or hidden, and
 * ZhiyMgr::doInit fills them from the save.
 */
#include "shop/ZhiyBuild.h"

#include <string>

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/RectMask.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lobby/LobbyUi.h"
#include "lobby/UISetting.h"
#include "shop/DailyClock.h"
#include "shop/ZhiBean.h"
#include "shop/ZhiyMgr.h"
#include "core/PicsButtons.h"
#include "core/PicsForge.h"

using namespace lobbyui;

engine::GameObject* buildZhiyPanel(Engine& e, GameObject* canvas, UISetting* ui) {
    GameObject* p = panel(e, canvas, "zhiyuan", "补给", ui, &UISetting::minochaZhiy);
    auto* mgr = p->addComponent<ZhiyMgr>();
    mgr->hongMgr = ui->hdMgr;

    // The strip: a horizontal view whose content's local x is the scroll position.
    const float viewW = 1200, viewH = 260;
    // The view is placed by its left edge, so x -600 with width 1200 spans -600 to 600 around the
    // panel's centre.
    GameObject* view = node(e, p, "scrView", {-viewW / 2, 60}, {viewW, viewH}, {0.5f, 0.5f}, {0, 0.5f});
    view->addComponent<engine::RectMask>();  // the cells outside the view are hidden
    auto* sr = view->addComponent<engine::ScrollRect>();
    sr->setVertical(false);
    const Vec2 left{0, 0.5f};
    // ZhiyMgr::start reads this starting width as recWidth, the smallest width the strip is later
    // given.
    GameObject* cont = node(e, view, "scrCont", {0, 0}, {viewW, viewH}, left, left);
    image(e, cont, "strip", {viewW / 2, 0}, {viewW, viewH}, {0, 0, 0, 0}, true, left);
    sr->setContent(engine::RectTransform::of(cont));
    mgr->scrCont = cont;
    for (int i = 0; i < ZhiyMgr::kCount; ++i) {
        // Cells sit del apart from the left edge: with del 164 the first is at x 90, the second at
        // 254, the third at 418. ZhiyMgr::setBeanByLs scrolls by the same del, so both must use
        // one spacing.
        engine::Image* bg = image(e, cont, "good" + std::to_string(i + 1), {90 + mgr->del * static_cast<float>(i), 0},
                                  {150, 220}, engine::Color::white(), false, left);
        bg->setSprite(GameData::posZhiNot);
        GameObject* cell = bg->gameObject();
        auto* b = cell->addComponent<ZhiBean>();
        b->bg = bg;
        b->ming = label(e, cell, "ming", "", 22, {0, 80}, {140, 30});
        b->logo = image(e, cell, "logo", {0, 10}, {90, 90});
        b->num = label(e, cell, "num", "", 22, {0, -55}, {140, 30});
        GameObject* tick = dress(image(e, cell, "gou", {50, -92}, {36, 36})->gameObject(), "界面/通用界面/已领取");
        tick->setActive(false);
        b->gou = tick;
        // The order of lsShow matters: the cell at index i draws lsGoods[i].
        mgr->lsShow.emplace_back(b);
    }

    GameObject* get = button(e, p, "btnGet", {0, -200}, {260, 80}, call(mgr, &ZhiyMgr::clBtnGet));
    dress(get, GameData::btnPos_lan);
    mgr->btnGet = get;
    mgr->txtGet = label(e, get, "Text", "领 取", 28);

    // The countdown takes the same spot as the claim button; ZhiyMgr::upUIbyData shows one and
    // hides the other.
    GameObject* cd = node(e, p, "tmObj1", {0, -200}, {420, 90});
    label(e, cd, "tip", "下次领取", 22, {0, 30}, {200, 30});
    mgr->tmfen = label(e, cd, "tmfen", "00", 26, {-30, 0}, {50, 30});
    label(e, cd, "colon", ":", 26, {0, 0}, {10, 30});
    mgr->tmmiao = label(e, cd, "tmmiao", "00", 26, {30, 0}, {50, 30});
    image(e, cd, "barBg", {0, -32}, {400, 16}, {0.05f, 0.06f, 0.1f, 1});
    mgr->perBar = image(e, cd, "perBar", {0, -32}, {400, 16}, {0.3f, 0.8f, 1, 1})->gameObject();
    cd->setActive(false);
    mgr->tmObj1 = cd;

    mgr->txtNet = label(e, p, "txtNet", DailyClock::kNoTime, 22, {0, -290}, {800, 36});
    mgr->txtNet->gameObject()->setActive(false);
    return p;
}
