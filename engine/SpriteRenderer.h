#pragma once
// Draws a picture centred on its object in world space.
#include "engine/Behaviour.h"
#include "engine/DrawList.h"
#include "engine/SpriteLook.h"

namespace engine {

class SpriteRenderer : public Behaviour, public SpriteLook {
public:
    DrawRequest drawRequest() const;

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace engine
