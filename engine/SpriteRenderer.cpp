/*
 * Adds the renderer to the RenderSystem on awake and takes it out on destroy, when the service may
 * already be absent.
 */
#include "engine/SpriteRenderer.h"

#include "engine/Engine.h"
#include "engine/RenderSystem.h"

namespace engine {

void SpriteRenderer::awake() { RenderSystem::ensure(engine()).addSprite(this); }

void SpriteRenderer::onDestroy() {
    if (auto* r = engine().findService<RenderSystem>()) r->removeSprite(this);
}

DrawRequest SpriteRenderer::drawRequest() const { return spriteRequest(*transform(), name()); }

}  // namespace engine
