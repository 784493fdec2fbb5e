/*
 * Assembles tutorial widgets in layers: at, box and text forward to the shared builder, and the
 * larger pieces stack boxes and labels, then add sprites and behaviours. pointer joins a ring, a
 * child hand and a TeachAim; aim may later tell that same TeachAim which control to follow.
 * childAt and named search existing objects and give nullptr when there is no match.
 */
#include "tutorial/TeachKit.h"

#include <utility>

#include "core/PicsHeroHeads.h"
#include "core/PicsTeach.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "tutorial/QuanScale.h"
#include "tutorial/TeachAim.h"
#include "tutorial/shoumove.h"

using engine::GameObject;

GameObject* TeachKit::at(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Vec2 anchor) {
    return b.node(parent, name, pos, size, anchor);
}

GameObject* TeachKit::box(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, engine::Color c,
                          bool catches) {
    return b.box(parent, name, pos, size, c, catches);
}

GameObject* TeachKit::text(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, int font,
                           const std::string& s, engine::TextAlign align) {
    return b.text(parent, name, pos, size, s, font, engine::Color::white(), align);
}

void TeachKit::onTap(GameObject* go, Tap tap) {
    // Adds a new Button on each call instead of reusing one, so call it once per object. A ring
    // that gets its tap later should be built with a null tap.
    go->addComponent<engine::Button>()->onClick.addListener(std::move(tap));
}

GameObject* TeachKit::surface(GameObject* panel, Tap tap, bool dim) {
    GameObject* s = box(panel, "surface", {0, 0}, {4000, 2000}, dim ? kDim : engine::Color{0, 0, 0, 0}, true);
    // Without a tap there is no Button, yet the box still catches presses and keeps them from what
    // lies beneath.
    if (tap) onTap(s, std::move(tap));
    return s;
}

GameObject* TeachKit::portrait(GameObject* parent, const std::string& name, Vec2 pos, const std::string& who,
                               engine::Color c) {
    // The speaker's picture on a plate of their colour, the name on a strip under it.
    GameObject* p = box(parent, name, pos, {110, 110}, c, false);
    GameObject* face = box(p, "face", {0, 12}, {84, 84}, engine::Color::white(), false);
    // Only the two known speakers have fixed sprites; for others the name itself completes the
    // picture path, so it must match an existing picture.
    face->getComponent<engine::Image>()->setSprite(who == "骑士"   ? GameData::logoPosQishi
                                                   : who == "法师" ? GameData::logoPosFashi
                                                                   : "界面/引导/" + who);
    // Centred at -43 and 24 high, the strip spans -55 to -31: flush with the plate's lower edge
    // and just under the face, which ends at -30.
    GameObject* strip = box(p, "nameStrip", {0, -43}, {110, 24}, {0.04f, 0.05f, 0.1f, 1}, false);
    text(strip, "name", {0, 0}, {110, 24}, 18, who, engine::TextAlign::Center);
    return p;
}

GameObject* TeachKit::speech(GameObject* parent, const std::string& name, Vec2 pos, const std::string& who,
                             engine::Color c, GameObject** boxOut, GameObject** logoOut) {
    GameObject* bx = box(parent, name, pos, {620, 150}, kBox, false);
    GameObject* logo = portrait(bx, "logo", {-240, 0}, who, c);
    // The label spans -160 to 300 inside the 620-wide box, clear of the portrait, which ends at
    // -185. Resizing one means checking the other.
    GameObject* label = text(bx, "Text", {70, 0}, {460, 130}, 24);
    if (boxOut) *boxOut = bx;
    if (logoOut) *logoOut = logo;
    return label;
}

GameObject* TeachKit::ring(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Tap tap) {
    GameObject* r = box(parent, name, pos, size, kRing, true);
    r->getComponent<engine::Image>()->setSprite(GameData::uiPos_teachRing);
    r->addComponent<QuanScale>();
    if (tap) onTap(r, std::move(tap));
    return r;
}

GameObject* TeachKit::hand(GameObject* parent, const std::string& name, Vec2 pos) {
    GameObject* h = box(parent, name, pos, {64, 64}, engine::Color::white(), false);
    h->getComponent<engine::Image>()->setSprite(GameData::uiPos_teachHand);
    text(h, "Text", {0, -46}, {96, 30}, 22, "点这里", engine::TextAlign::Center)
        ->getComponent<engine::Text>()
        ->setColor({1, 0.92f, 0.4f, 1});
    auto* m = h->addComponent<shoumove>();
    m->speed = 3;
    // Up and to the left, because pointer puts the hand at the ring's lower right. Normalizing
    // keeps the diagonal from changing the length of the glide.
    m->dir = Vec2{-1, 1}.normalized();
    m->dis = 18;
    return h;
}

GameObject* TeachKit::pointer(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Tap tap,
                              GameObject** handOut) {
    GameObject* r = ring(parent, name, pos, size, std::move(tap));
    // Offsets run from the ring's centre: a 120 by 120 ring puts the hand at (90, -70), beyond its
    // lower right corner.
    GameObject* h = hand(r, "shou", {size.x / 2 + 30, -size.y / 2 - 10});
    if (handOut) *handOut = h;
    comp<TeachAim>(r)->hand = h;  // the hand stays on screen; aim() gives the ring its control
    return r;
}

void TeachKit::aim(GameObject* ring, std::function<GameObject*()> target, GameObject* hand) {
    if (!ring) return;
    auto* a = comp<TeachAim>(ring);
    a->target = std::move(target);
    // Falls back to the child name that pointer uses. If that is missing too, the stored hand is
    // overwritten with null.
    if (!hand)
        if (engine::Transform* h = ring->transform()->find("shou")) hand = h->gameObject();
    a->hand = hand;
}

GameObject* TeachKit::childAt(GameObject* parent, const std::string& path) {
    if (!parent) return nullptr;
    engine::Transform* t = parent->transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

GameObject* TeachKit::named(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    engine::Transform* t = root->transform();
    // Depth first: a match deep under the first child wins over a direct second child. The root's
    // own name is not tested.
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* c = t->getChild(i)->gameObject();
        if (c->name() == name) return c;
        if (GameObject* found = named(c, name)) return found;
    }
    return nullptr;
}
