/*
 * Builds a horizontal pager: a masked scroll view over a row of equal pages, a pageCtrl that
 * tracks the current page, and a dot per page. A small behaviour on the view then reads pageCtrl's
 * state each update and switches pages on or off. The caller gets the controller and the page
 * objects, and puts its content on the pages.
 */
#include "lobby/PagerBuild.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/RectMask.h"
#include "engine/ScrollRect.h"
#include "engine/Transform.h"
#include "lobby/DotUI.h"
#include "lobby/LobbyUi.h"
#include "lobby/pageCtrl.h"

using namespace lobbyui;

namespace {

// Draws only the pages in sight: the current one, its neighbours while dragged,
// and the page left behind while the snap runs.
class PagesInSight : public engine::Behaviour {
public:
    engine::Ref<pageCtrl> ctrl;
    std::vector<engine::Ref<GameObject>> pages;
    // The page shown when the pager was last at rest.
    int left = 0;

protected:
    void update() override {
        pageCtrl* pc = ctrl.get();
        if (!pc) return;
        // A negative index counts as the first page.
        const int cur = std::max(pc->currentPageIndex, 0);
        // Updated only at rest. Going from page 2 to page 3, it stays 2 while the snap runs, so
        // both pages are drawn; once movement stops it becomes 3 and page 2 is hidden.
        if (pc->stopMove && !pc->isDrag) left = cur;
        for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
            const bool near = pc->isDrag ? std::abs(i - cur) <= 1 : (i == cur || i == left);
            if (GameObject* p = pages[static_cast<std::size_t>(i)].get())
                if (p->activeSelf() != near) p->setActive(near);
        }
    }
};

}  // namespace

Pager buildPager(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, Vec2 viewSize, int pages,
                 float sensitivity) {
    Pager out;
    // The view's origin is its left edge, so the row's local x is the scroll position.
    GameObject* view = node(e, parent, name, {pos.x - viewSize.x / 2, pos.y}, viewSize, {0.5f, 0.5f}, {0, 0.5f});
    view->addComponent<engine::RectMask>();  // the cells outside the view are hidden
    auto* sr = view->addComponent<engine::ScrollRect>();
    sr->setVertical(false);
    // Without inertia the row does not coast on after release, which leaves the movement to the
    // snap.
    sr->setInertia(false);
    const float rowW = viewSize.x * static_cast<float>(pages);
    GameObject* row = node(e, view, "row", {0, 0}, {rowW, viewSize.y}, {0, 0.5f}, {0, 0.5f});
    sr->setContent(engine::RectTransform::of(row));
    // Places are page centres measured from the row's left edge: with a view 600 wide, 300, 900,
    // 1500.
    for (int i = 0; i < pages; ++i) {
        // A clear surface that takes the drag.
        engine::Image* p =
            image(e, row, "page" + std::to_string(i + 1), {viewSize.x * (static_cast<float>(i) + 0.5f), 0}, viewSize,
                  {0, 0, 0, 0}, true, {0, 0.5f});
        out.pages.push_back(p->gameObject());
    }
    auto* pc = view->addComponent<pageCtrl>();
    pc->rect = sr;
    pc->sensitivity = sensitivity;
    GameObject* dots = node(e, parent, name + "Dots", {pos.x, pos.y - viewSize.y / 2 - 24}, {viewSize.x, 28});
    for (int i = 0; i < pages; ++i) {
        // Centres the dots 32 apart: three pages give -32, 0 and 32.
        GameObject* d = node(e, dots, "dot" + std::to_string(i + 1),
                             {(static_cast<float>(i) - static_cast<float>(pages - 1) / 2) * 32, 0}, {24, 24});
        auto* ui = d->addComponent<DotUI>();
        ui->m_smallUI = image(e, d, "small", {0, 0}, {12, 12}, {0.6f, 0.65f, 0.75f, 1})->gameObject();
        ui->m_largeUI = dress(image(e, d, "large", {0, 0}, {22, 22})->gameObject(), "界面/通用界面/当前页");
        ui->SetDisp(i == 0);
        pc->m_dotUIList.emplace_back(ui);
    }
    auto* sight = view->addComponent<PagesInSight>();
    sight->ctrl = pc;
    for (GameObject* p : out.pages) {
        sight->pages.emplace_back(p);
        // Matches the dots' starting state, so no other page shows before the first update.
        p->setActive(p == out.pages.front());
    }
    out.ctrl = pc;
    return out;
}
