/*
 * Builds the pond's picture, its notice label and the node the fish swim under, then gives FishMgr
 * a function that makes one fish of a given kind. FishMgr calls it whenever it fills the school,
 * so it has to be set before the first upFish.
 */
#include "shop/FishPondBuild.h"

#include <string>

#include "core/CommonSet.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lobby/LobbyUi.h"
#include "shop/FishMgr.h"
#include "shop/FishRun.h"

namespace {

using namespace lobbyui;

// The pond works in its own units (x 0..2000, y 0..1200), drawn at a fifth.
constexpr float kPondScale = 0.2f;

}  // namespace

GameObject* buildFishPond(Engine& e, GameObject* canvas) {
    GameObject* pond = dress(image(e, canvas, "fishPond", {-420, 40}, {2000, 1200})->gameObject(), "界面/大厅/池塘");
    // The scale covers the children too: the pond takes 400 by 240 on the canvas, and the label's
    // size 110 shows as 22.
    pond->transform()->setLocalScale({kPondScale, kPondScale, 1});
    auto* mgr = pond->addComponent<FishMgr>();
    mgr->tips = label(e, pond, "tips", "", 110, {0, -700}, {2000, 160})->gameObject();
    mgr->tips->setActive(false);
    // The fish swim in pond units counted from the water's lower-left corner.
    GameObject* school = node(e, pond, "fishes", {-1000, -600}, {0, 0});
    mgr->makeFish = [school = engine::Ref<GameObject>(school)](FishMgr& p, int kind) -> FishRun* {
        Engine& en = p.engine();
        // If the school node is gone, the fish hang directly under the pond.
        GameObject* parent = school ? school.get() : p.gameObject();
        GameObject* f = button(en, parent, "fish" + std::to_string(kind), {0, 0}, {160, 100}, [] {},
                               engine::Color::white(), {0, 0});
        dress(f, CommonSet::getFishLogo(kind));
        auto* run = f->addComponent<FishRun>();
        run->id = kind;
        // The button starts with an empty handler because the FishRun to call exists only after
        // the button does.
        f->getComponent<engine::Button>()->onClick.addListener(call(run, &FishRun::ButtonClick));
        return run;
    };
    return pond;
}
