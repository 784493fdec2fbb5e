#pragma once
// Root of an interface tree, drawn over the world in screen space.
// The canvas scales a fixed reference resolution to the screen: its transform sits at
// the screen centre with localScale = scaleFactor(), so every element's world position
// is in screen pixels (origin bottom-left) and a camera's screen point can be assigned
// to an element's position directly. Placement is refreshed every frame and on demand.
// A canvas under another canvas is a plain container of its outer canvas.
// Inside a build scope the canvas is placed when it wakes at the end of the build;
// call refresh() first to place elements by world (screen) position during a build.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class Engine;
class Graphic;
class RectTransform;

class Canvas : public Behaviour {
public:
    Vec2 referenceResolution{1280, 720};
    // 0 matches the width, 1 the height; in between a logarithmic blend.
    float matchWidthOrHeight = 0.5f;
    // Canvases draw in ascending order (ties: creation order); higher is on top.
    int sortingOrder = 0;

    // Screen pixels per canvas unit at the current screen size.
    float scaleFactor() const;
    // Places the canvas for the current screen size.
    void refresh();
    RectTransform* rectTransform();
    bool isRootCanvas() const;

    // Canvas units (relative to the canvas centre) from a screen point, and back.
    Vec2 screenToCanvasPoint(Vec2 screen) const;
    Vec2 canvasToScreen(Vec2 canvasPoint) const;

    // Active, enabled root canvases in drawing order.
    static std::vector<Canvas*> activeCanvases(Engine& engine);
    static void refreshAll(Engine& engine);
    // Appends the draw requests of every active canvas, bottom to top.
    static void collectAll(Engine& engine, std::vector<DrawRequest>& out);
    // Appends this canvas's active, enabled graphics in drawing order
    // (depth first, sibling order).
    void collectGraphics(std::vector<Graphic*>& out) const;

protected:
    void awake() override;
    void onEnable() override;

private:
    static float scaleFor(Vec2 reference, float match, int width, int height);
};

}  // namespace engine
