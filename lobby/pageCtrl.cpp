/*
 * Keeps one scroll position from 0 to 1 per child page and brings the view to the chosen one.
 * computePositions fills posList at start and sets isInit; until then page calls and drags are
 * ignored. SetIndexMove and the end of a drag go through moveTo, which sets the target that
 * update() eases towards. pageTo jumps there at once, and SetPageIndex changes only the index and
 * tells the listeners.
 */
#include "lobby/pageCtrl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lobby/DotUI.h"

std::vector<float> pageCtrl::pagePositions(int n, float contentWidth, float viewWidth) {
    std::vector<float> out;
    if (n <= 0) return out;
    out.push_back(0);
    // One page has nowhere to move: its single position is 0.
    if (n == 1) return out;
    const float span = contentWidth - viewWidth;
    // A page's offset divided by the width that can scroll: four pages of 100 seen through 100
    // give a span of 300 and positions 0, 0.33, 0.67 and 1.
    for (int i = 1; i < n - 1; ++i) out.push_back(span > 0 ? viewWidth * static_cast<float>(i) / span : 0);
    out.push_back(1);
    return out;
}

int pageCtrl::nearestPage(const std::vector<float>& positions, float target) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(positions.size()); ++i)
        if (std::fabs(positions[static_cast<std::size_t>(i)] - target) <
            std::fabs(positions[static_cast<std::size_t>(best)] - target))
            best = i;
    return best;
}

void pageCtrl::start() {
    if (!rect) rect = gameObject()->getComponent<engine::ScrollRect>();
    computePositions();
}

void pageCtrl::computePositions() {
    engine::ScrollRect* sr = rect.get();
    if (!sr || !sr->content()) return;
    const auto* view = gameObject()->getComponent<engine::RectTransform>();
    if (!view) return;
    const float w = view->rect().width;
    const float contentW = sr->content()->rect().width;
    // Pages are counted once, at start; children added later get no position.
    const int n = static_cast<int>(sr->content()->transform()->childCount());
    posList = pagePositions(n, contentW, w);
    isInit = true;
}

void pageCtrl::changePage(int index) {
    // Listeners hear only real changes. The index starts at -1, so the first choice of page 0 is
    // reported too.
    if (index == currentPageIndex) return;
    currentPageIndex = index;
    OnPageChanged.invoke(index);
}

void pageCtrl::pageTo(int index) {
    if (!isInit) return;
    if (index < 0 || index >= pageCount()) {
        engine::log::warning("页码不存在");
        return;
    }
    if (rect) rect->setHorizontalNormalizedPosition(posList[static_cast<std::size_t>(index)]);
    changePage(index);
    showQuan(index);
}

void pageCtrl::SetPageIndex(int index) {
    if (!isInit || index < 0 || index >= pageCount()) return;
    changePage(index);
}

void pageCtrl::SetIndexMove(int index) {
    if (!isInit || posList.empty()) return;
    // Stepping past either end wraps round: of four pages, -1 leads to 3 and 4 leads to 0.
    if (index <= -1)
        index = pageCount() - 1;
    else if (index >= pageCount())
        index = 0;
    moveTo(index);
    showQuan(index);
}

void pageCtrl::moveTo(int index) {
    changePage(index);
    targethorizontal = posList[static_cast<std::size_t>(index)];
    isDrag = false;
    startTime = 0;
    stopMove = false;
}

void pageCtrl::onBeginDrag(engine::PointerEventData&) {
    if (!isInit || !rect) return;
    // Stops the easing in update(), which would otherwise pull against the finger.
    isDrag = true;
    startDragHorizontal = rect->horizontalNormalizedPosition();
}

void pageCtrl::onEndDrag(engine::PointerEventData&) {
    if (!isInit || !rect || posList.empty()) return;
    const float p = rect->horizontalNormalizedPosition();
    // With those four pages and a sensitivity of 1, a drag from 0 to 0.15 aims at 0.3 and lands on
    // page 1; with 0 it falls back to page 0.
    const float target = std::clamp(p + (p - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
    const int index = nearestPage(posList, target);
    // Leftover scroll speed would work against the easing that moveTo starts.
    rect->stopMovement();
    moveTo(index);
    engine::log::info("1111111111111      " + std::to_string(pageCount()));
    showQuan(index);
}

void pageCtrl::showQuan(int index) {
    for (std::size_t i = 0; i < m_dotUIList.size(); ++i)
        if (DotUI* d = m_dotUIList[i].get()) d->SetDisp(static_cast<int>(i) == index);
}

void pageCtrl::update() {
    if (!isInit || isDrag || stopMove || !rect) return;
    startTime += engine().time().deltaTime();
    const float t = startTime * smooting;
    const float pos = rect->horizontalNormalizedPosition();
    // `t` grows with the time since moveTo, so the share of the remaining way rises each frame. At
    // a smooting of 4 it reaches 1 after 0.25 seconds, which puts the view on the target and ends
    // the move.
    rect->setHorizontalNormalizedPosition(pos + std::clamp(t, 0.0f, 1.0f) * (targethorizontal - pos));
    if (t >= 1) stopMove = true;
}
