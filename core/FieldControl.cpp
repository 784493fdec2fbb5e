/*
 * Finds what a tap hits by asking the physics for the colliders at a point and preferring those
 * whose object carries a FieldControl.
 */
#include "core/FieldControl.h"

#include "engine/GameObject.h"

namespace {

bool isControl(const engine::RaycastHit2D& h) { return h.gameObject && h.gameObject->getComponent<FieldControl>(); }

}  // namespace

engine::RaycastHit2D FieldControl::pick(const engine::Physics2D& physics, engine::Vec2 world) {
    const auto hits = physics.overlapPointAll(world);
    for (const auto& h : hits)
        if (isControl(h)) return h;
    // Without a control the front hit wins; an empty hit means nothing was there.
    return hits.empty() ? engine::RaycastHit2D{} : hits.front();
}

bool FieldControl::under(const engine::Physics2D& physics, engine::Vec2 world) {
    for (const auto& h : physics.overlapPointAll(world))
        if (isControl(h)) return true;
    return false;
}
