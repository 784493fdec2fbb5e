/*
 * Gathers an object and its descendants into a flat list, then swaps the pictures of the first
 * entries. The list is built on start, or by `showHow` if that comes earlier.
 */
#include "lobby/HerModShow.h"

#include "core/PicsLevelMap.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace {

// Depth first: an object goes in before its children, and one child's whole branch before the next
// child.
void addTree(engine::GameObject* go, std::vector<engine::Ref<engine::GameObject>>& out) {
    out.emplace_back(go);
    for (engine::Transform* t : go->transform()->children()) addTree(t->gameObject(), out);
}

}  // namespace

void HerModShow::start() { collect(); }

void HerModShow::collect() {
    lsStar.clear();
    if (engine::GameObject* base = starBase.get()) addTree(base, lsStar);
}

void HerModShow::showHow(int stars) {
    if (lsStar.empty()) collect();
    if (stars < 1 || stars > 6) return;
    // Entry 0 is the base itself, so three stars light entries 1 to 3. Nothing is switched back to
    // unlit here.
    for (int i = 1; i <= stars && i < static_cast<int>(lsStar.size()); ++i)
        if (engine::GameObject* go = lsStar[static_cast<std::size_t>(i)].get())
            if (auto* s = go->getComponent<engine::SpriteRenderer>()) s->setSprite(GameData::cry_xing_on);
}
