#pragma once
// Builds each frame's draw list in the Render phase and hands it to the
// renderer of the back end, if any. A renderer that wants no frames gets none,
// and then nothing is collected.
//
// World requests (sprites and skeletal objects of active objects) are ordered
// back to front: larger z first, then ascending sorting order, then creation
// order. Interface requests come from every canvas, in hierarchy order.
#include <vector>

#include "engine/DrawList.h"

namespace engine {

class Engine;
class Component;
class SkeletonAnimation;
class SpriteRenderer;

class RenderSystem {
public:
    explicit RenderSystem(Engine& e);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The engine's render system, created (and hooked into Render) on first call.
    static RenderSystem& ensure(Engine& e);

    // Collects and presents one frame (the Render hook calls it).
    void render();
    const DrawList& lastFrame() const { return last_; }

    void addSprite(SpriteRenderer* s);
    void removeSprite(SpriteRenderer* s);
    void addSkeleton(SkeletonAnimation* s);
    void removeSkeleton(SkeletonAnimation* s);

private:
    Engine& engine_;
    DrawList last_;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<SkeletonAnimation*> skeletons_;
};

}  // namespace engine
