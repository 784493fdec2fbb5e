/*
 * Fits interface trees to the screen and turns their graphics into one ordered list of draw
 * requests. Each canvas registers itself on waking, and a begin-frame hook then places the active
 * root canvases before positions are read. Collection walks the same sorted list, so placement and
 * drawing agree on which canvases count.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {

// Every canvas that has woken, in creation order.
struct CanvasRegistry {
    // The hook keeps a reference to the engine, which must outlive it.
    explicit CanvasRegistry(Engine& e) {
        // Canvases follow the screen before anything reads positions this frame.
        e.addHook(Phase::BeginFrame, -40, [&e] { Canvas::refreshAll(e); });
    }
    std::vector<Ref<Canvas>> canvases;
};

// Parents come before their children, so children draw on top. An inactive object ends the walk
// for its whole subtree. Nested canvases are not treated specially: their graphics take their
// place in the tree, whatever their own sortingOrder.
void collectFrom(const GameObject* go, std::vector<Graphic*>& out) {
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && !g->destroyRequested()) out.push_back(g);
    for (const Transform* ch : go->transform()->children()) collectFrom(ch->gameObject(), out);
}

}  // namespace

float Canvas::scaleFor(Vec2 reference, float match, int width, int height) {
    if (reference.x <= 0 || reference.y <= 0 || width <= 0 || height <= 0) return 1;
    // Blending logarithms treats doubling and halving alike. For reference 1280x720 on a 2560x720
    // screen the logs are 1 and 0, so match 0.5 gives 2^0.5, about 1.41.
    const float logW = std::log2(float(width) / reference.x);
    const float logH = std::log2(float(height) / reference.y);
    return std::exp2(math::lerp(logW, logH, math::clamp01(match)));
}

float Canvas::scaleFactor() const {
    const Engine& e = engine();
    return scaleFor(referenceResolution, matchWidthOrHeight, e.screenWidth(), e.screenHeight());
}

RectTransform* Canvas::rectTransform() { return RectTransform::of(gameObject()); }

bool Canvas::isRootCanvas() const {
    const Transform* p = transform()->parent();
    // The search starts at the parent, so this canvas does not find itself.
    return !p || !p->gameObject()->getComponentInParent<Canvas>();
}

void Canvas::refresh() {
    if (!isRootCanvas()) return;
    const Engine& e = engine();
    const float w = float(e.screenWidth()), h = float(e.screenHeight());
    const float s = scaleFactor();
    Transform* t = transform();
    RectTransform* rt = rectTransform();
    t->setPosition({w * 0.5f, h * 0.5f, 0});
    t->setRotationZ(0);
    const Vec3 parentScale = t->parent() ? t->parent()->lossyScale() : Vec3::one();
    // Dividing by the parent's scale cancels it, so the world scale comes out as s. A parent scale
    // near 0 cannot be cancelled and is ignored.
    auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    t->setLocalScale({div(s, parentScale.x), div(s, parentScale.y), div(1, parentScale.z)});
    // In canvas units the size covers the screen: 1920x1080 at scale 1.5 gives 1280x720.
    rt->setSizeDelta({w / s, h / s});
}

Vec2 Canvas::screenToCanvasPoint(Vec2 screen) const {
    return transform()->inverseTransformPoint({screen.x, screen.y, 0}).xy();
}

Vec2 Canvas::canvasToScreen(Vec2 canvasPoint) const {
    return transform()->transformPoint({canvasPoint.x, canvasPoint.y, 0}).xy();
}

void Canvas::awake() {
    engine().service<CanvasRegistry>().canvases.emplace_back(this);
    engine().service<EventSystem>();  // a canvas takes pointer events from its first frame
    refresh();
}

// A disabled canvas is skipped by refreshAll, so its placement may be out of date by now.
void Canvas::onEnable() { refresh(); }

std::vector<Canvas*> Canvas::activeCanvases(Engine& engine) {
    auto& reg = engine.service<CanvasRegistry>();
    // Destroyed canvases leave the registry here, which is why the loop below can use r.get()
    // without a null check.
    std::erase_if(reg.canvases, [](const Ref<Canvas>& r) { return !r.get(); });
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& r : reg.canvases) {
        Canvas* c = r.get();
        if (c->isActiveAndEnabled() && !c->destroyRequested() && c->isRootCanvas()) out.push_back(c);
    }
    // Registration is creation order, so a stable sort keeps it for ties.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void Canvas::refreshAll(Engine& engine) {
    for (Canvas* c : activeCanvases(engine)) c->refresh();
}

void Canvas::collectGraphics(std::vector<Graphic*>& out) const { collectFrom(gameObject(), out); }

void Canvas::collectAll(Engine& engine, std::vector<DrawRequest>& out) {
    std::vector<Graphic*> graphics;
    for (Canvas* c : activeCanvases(engine)) {
        // Placed again because the canvas or the screen may have changed since the begin-frame
        // hook.
        c->refresh();
        c->collectGraphics(graphics);
    }
    int order = 0;
    for (const Graphic* g : graphics) {
        DrawRequest req;
        if (!g->buildDrawRequest(req)) continue;
        // The number runs on across canvases and is used up only by graphics that produce a
        // request, so it has no gaps.
        req.order = order++;
        out.push_back(std::move(req));
    }
}

}  // namespace engine

