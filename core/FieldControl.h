#pragma once
// Marks a collider of the battle field as a control: the summon circles and
// their rings, the crystal and its upgrade ring, the summon portals. A tap on
// a control is the control's: the ground and the units standing over it do
// not take it.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Physics2D.h"

class FieldControl : public engine::Component {
public:
    // The first control under the world point (controls in ray order), else
    // the topmost collider there.
    static engine::RaycastHit2D pick(const engine::Physics2D& physics, engine::Vec2 world);
    // Whether a control lies under the world point.
    static bool under(const engine::Physics2D& physics, engine::Vec2 world);
};
