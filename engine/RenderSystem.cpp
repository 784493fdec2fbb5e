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
    if (renderer && !renderer->wantsFrames()) return;
    DrawList& list = last_;
    list.clear();
    list.screenWidth = engine_.screenWidth();
    list.screenHeight = engine_.screenHeight();
    if (const Camera* cam = Camera::main(engine_)) list.camera = cam->view();
    else list.camera = CameraView{};

    struct Entry {
        DrawRequest req;
        int created;
    };
    std::vector<Entry> world;
    world.reserve(sprites_.size() + skeletons_.size());
    for (const SpriteRenderer* s : sprites_)
        if (s->isActiveAndEnabled()) world.push_back({s->drawRequest(), s->instanceId()});
    for (const SkeletonAnimation* s : skeletons_)
        if (s->isActiveAndEnabled()) world.push_back({s->drawRequest(), s->instanceId()});
    std::sort(world.begin(), world.end(), [](const Entry& a, const Entry& b) {
        if (a.req.z != b.req.z) return a.req.z > b.req.z;
        if (a.req.order != b.req.order) return a.req.order < b.req.order;
        return a.created < b.created;
    });
    list.world.reserve(world.size());
    for (auto& e : world) list.world.push_back(std::move(e.req));

    Canvas::collectAll(engine_, list.interface);

    if (renderer) renderer->present(list);
}

}  // namespace engine
