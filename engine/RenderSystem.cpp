/*
 * Gathers draw requests from the registered sprites and skeletons and from the canvases, sorts the
 * world part and presents the result. Components register as raw pointers that render()
 * dereferences, so each must be removed before it is destroyed. render() refills the one list kept
 * in last_, so what lastFrame() returns changes with the next collected frame.
 */
#include "engine/RenderSystem.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"

namespace engine {

RenderSystem::RenderSystem(Engine& e) : engine_(e) {
    engine_.addHook(Phase::Render, 0, [this] { render(); });
}

RenderSystem& RenderSystem::ensure(Engine& e) { return e.service<RenderSystem>(); }

// The search keeps the pointers unique; a sprite listed twice would be drawn twice.
void RenderSystem::addSprite(SpriteRenderer* s) {
    if (std::find(sprites_.begin(), sprites_.end(), s) == sprites_.end()) sprites_.push_back(s);
}
void RenderSystem::removeSprite(SpriteRenderer* s) { std::erase(sprites_, s); }
void RenderSystem::addSkeleton(SkeletonAnimation* s) {
    if (std::find(skeletons_.begin(), skeletons_.end(), s) == skeletons_.end()) skeletons_.push_back(s);
}
void RenderSystem::removeSkeleton(SkeletonAnimation* s) { std::erase(skeletons_, s); }

void RenderSystem::render() {
    Renderer* renderer = engine_.backend().renderer.get();
    // With no renderer at all the list is still built for lastFrame(); a renderer that refuses
    // frames leaves the earlier list untouched.
    if (renderer && !renderer->wantsFrames()) return;
    DrawList& list = last_;
    list.clear();
    list.screenWidth = engine_.screenWidth();
    list.screenHeight = engine_.screenHeight();
    if (const Camera* cam = Camera::main(engine_)) list.camera = cam->view();
    else list.camera = CameraView{};

    // The requests stay put; a small key per request is sorted instead.
    struct Key {
        float z;
        int order;
        int created;
        std::size_t index;
    };
    std::vector<DrawRequest> reqs;
    std::vector<Key> keys;
    reqs.reserve(sprites_.size() + skeletons_.size());
    keys.reserve(reqs.capacity());
    auto add = [&](DrawRequest r, int created) {
        keys.push_back({r.z, r.order, created, reqs.size()});
        reqs.push_back(std::move(r));
    };
    for (const SpriteRenderer* s : sprites_)
        if (s->isActiveAndEnabled()) add(s->drawRequest(), s->instanceId());
    for (const SkeletonAnimation* s : skeletons_)
        if (s->isActiveAndEnabled()) add(s->drawRequest(), s->instanceId());
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        // Requests with (z, order) of (1, 2), (5, 0) and (1, 0) come out as (5, 0), (1, 0), (1,
        // 2). The instance id settles full ties, since std::sort does not keep equal elements in
        // their order.
        if (a.z != b.z) return a.z > b.z;
        if (a.order != b.order) return a.order < b.order;
        return a.created < b.created;
    });
    list.world.reserve(keys.size());
    for (const Key& k : keys) list.world.push_back(std::move(reqs[k.index]));

    Canvas::collectAll(engine_, list.interface);

    if (renderer) renderer->present(list);
}

}  // namespace engine
