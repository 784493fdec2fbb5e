/*
 * Wraps engine::UiBuilder in short functions that create one styled element under a parent and
 * return it for further dressing. The larger pieces are put together from the smaller: a text
 * button is a button plus a label, a badge is a dressed image, a panel combines image, label and
 * button. Elements stack in the order they are made, so callers control overlap through call
 * order. Nothing is kept between calls.
 */
#include "lobby/LobbyUi.h"

#include "core/PicsButtons.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UiBuilder.h"
#include "lobby/UISetting.h"

namespace lobbyui {

GameObject* node(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Vec2 anchor,
                 Vec2 pivot) {
    return engine::UiBuilder(e).node(parent, name, pos, size, anchor, pivot);
}

engine::Image* image(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, engine::Color c,
                     bool raycast, Vec2 anchor) {
    return engine::UiBuilder(e).box(parent, name, pos, size, c, raycast, anchor)->getComponent<engine::Image>();
}

engine::Text* label(Engine& e, GameObject* parent, const std::string& name, const std::string& text, int size,
                    Vec2 pos, Vec2 box) {
    const engine::UiBuilder b(e);
    // A box of {0, 0} means "fill the parent", and pos is then ignored; button captions rely on
    // this.
    if (box.x == 0 && box.y == 0) return b.fillText(parent, name, text, size, kInk);
    return b.text(parent, name, pos, box, text, size, kInk)->getComponent<engine::Text>();
}

// An object without an Image is returned unchanged. The colour it was created with is lost, so a
// tint must be set after this call.
GameObject* dress(GameObject* go, const std::string& picture) {
    if (auto* img = go->getComponent<engine::Image>()) {
        img->setSprite(picture);
        img->setColor(engine::Color::white());
    }
    return go;
}

GameObject* button(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                   std::function<void()> click, engine::Color c, Vec2 anchor) {
    // Starts with the common button picture; callers with their own art pass the result through
    // dress, which replaces it.
    GameObject* go = engine::UiBuilder(e).image(parent, name, pos, size, c, GameData::uiPos_button, anchor);
    go->addComponent<engine::Button>()->onClick.addListener(std::move(click));
    return go;
}

GameObject* textButton(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                       const std::string& caption, std::function<void()> click, int fontSize) {
    GameObject* b = button(e, parent, name, pos, size, std::move(click));
    label(e, b, "Text", caption, fontSize);
    return b;
}

GameObject* modal(Engine& e, GameObject* parent, const std::string& name, Vec2 size, float shownScale) {
    // The pop-up's scale multiplies the dimmer too: at 1.5 it is built 1600 wide and shows as
    // 2400. shownScale must not be zero.
    const float side = kWideWidth / shownScale;
    // Taps go through the dimmer: what lies behind keeps its taps (another hero closes a confirmation).
    GameObject* dim = image(e, parent, name, {0, 0}, {side, side}, kDim, false)->gameObject();
    image(e, dim, "face", {0, 0}, size, kPanel, true)->setSprite(kPanelPicture);
    return dim;
}

GameObject* dot(Engine& e, GameObject* parent, const std::string& name, Vec2 pos) {
    engine::Image* d = image(e, parent, name, pos, {22, 22});
    dress(d->gameObject(), kDotPicture);
    d->gameObject()->setActive(false);
    return d->gameObject();
}

GameObject* panel(Engine& e, GameObject* canvas, const std::string& name, const std::string& title, UISetting* ui,
                  void (UISetting::*close)(), bool open) {
    engine::Image* p = image(e, canvas, name, {0, 0}, {kWideWidth, 720}, kPage, true);
    label(e, p->gameObject(), "title", title, 32, {0, 320}, {600, 50});
    if (!open) label(e, p->gameObject(), "notOpen", kNotOpen, 28, {0, 0}, {800, 60});
    dress(button(e, p->gameObject(), "btnClose", {590, 310}, {70, 70}, call(ui, close)), "界面/大厅/关闭");
    // The page stays active and is merely moved away, so showing it is a matter of position. The
    // position is set after the children are added, and they move with it.
    p->transform()->setPosition(kOff);
    return p->gameObject();
}

}  // namespace lobbyui
