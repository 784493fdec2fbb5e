#pragma once
// Turns a horizontal scroll view on the same object into a pager: its content is a
// row of equally wide pages; a drag that ends snaps smoothly to the nearest page
// (pushed on by the drag's own distance times `sensitivity`) and the dots mark the
// page shown. OnPageChanged tells others of every page change.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Listeners.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/ScrollRect.h"

class DotUI;

class pageCtrl : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    engine::Ref<engine::ScrollRect> rect;
    std::vector<engine::Ref<DotUI>> m_dotUIList;
    std::vector<float> posList;
    int currentPageIndex = -1;
    engine::Listeners<int> OnPageChanged;
    float targethorizontal = 0;
    bool isDrag = false;
    bool stopMove = true;
    float smooting = 4;
    float sensitivity = 0;
    float startTime = 0;
    float startDragHorizontal = 0;
    bool isInit = false;

    // The page positions for n pages in a content W wide seen through a pager w wide.
    static std::vector<float> pagePositions(int n, float contentWidth, float viewWidth);
    // The page whose position lies closest to `target`; the lower one on a tie.
    static int nearestPage(const std::vector<float>& positions, float target);

    void pageTo(int index);
    void SetPageIndex(int index);
    void SetIndexMove(int index);
    void showQuan(int index);
    int pageCount() const { return static_cast<int>(posList.size()); }

    void onBeginDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;

protected:
    void start() override;
    void update() override;

private:
    void computePositions();
    void changePage(int index);
    void moveTo(int index);
};
