// The floating-text layer.
#include "battle/piaozi.h"

#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Transform.h"

// Converts the world point to screen space and creates a copy of the red template there as a child
// of this layer; nothing appears when ifhong is 0 or the template is empty.
void piaozi::showzi(int ifhong, const std::string& zi, float x, float y, float z) {
    const engine::Vec2 screen = CommonSet::WorldPointToScreenPoint(x, y, z);
    if (ifhong == 0 || hong.empty()) return;
    engine::GameObject* go = engine().templates().instantiate(hong, {screen.x, screen.y, 0}, transform());
    if (auto* t = go->getComponentInChildren<engine::Text>(true)) t->setText(zi);
    go->transform()->setPosition({screen.x, screen.y, 0});
}
