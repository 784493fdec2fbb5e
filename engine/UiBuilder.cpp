/*
 * Composes interface objects from a few primitives. node() and fill() create an object and place
 * its rect; image() adds a picture to a node, and box(), panel() and button() build on image().
 * Both text calls end in addText(), so they share the same setup. The builder keeps only the
 * engine reference and the style, and hands back plain pointers to what it made.
 */
#include "engine/UiBuilder.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

namespace engine {

GameObject* UiBuilder::node(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Vec2 anchor,
                            Vec2 pivot) const {
    GameObject* go = e_.createObject(name, parent->transform());
    auto* rt = RectTransform::of(go);
    // Both anchors are the same point, so the rect does not stretch with its parent and `size` is
    // its own size.
    rt->setAnchors(anchor, anchor);
    // The pivot is set only when it differs from the centre, so the default call leaves the new
    // rect's pivot as created.
    if (pivot.x != kCentre.x || pivot.y != kCentre.y) rt->setPivot(pivot);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return go;
}

GameObject* UiBuilder::fill(GameObject* parent, const std::string& name) const {
    GameObject* go = e_.createObject(name, parent->transform());
    auto* rt = RectTransform::of(go);
    // Anchors on opposite corners with a zero size delta make the rect follow its parent's size.
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    return go;
}

GameObject* UiBuilder::hidden(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) const {
    GameObject* go = node(parent, name, pos, size);
    go->setActive(false);
    return go;
}

GameObject* UiBuilder::image(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color c,
                             const std::string& sprite, Vec2 anchor) const {
    GameObject* go = node(parent, name, pos, size, anchor);
    auto* img = go->addComponent<Image>();
    img->setColor(c);
    // With an empty sprite name setSprite() is not called and the image has just its colour.
    if (!sprite.empty()) img->setSprite(sprite);
    return go;
}

GameObject* UiBuilder::box(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color c,
                           bool catchesTaps, Vec2 anchor) const {
    GameObject* go = image(parent, name, pos, size, c, "", anchor);
    go->getComponent<Image>()->setRaycastTarget(catchesTaps);
    return go;
}

GameObject* UiBuilder::panel(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color c) const {
    return image(parent, name, pos, size, c, style_.panelSprite);
}

namespace {
Text* addText(GameObject* go, const std::string& text, int size, Color c, TextAlign align) {
    auto* t = go->addComponent<Text>();
    t->setText(text);
    t->setFontSize(size);
    t->setColor(c);
    t->setAlignment(align);
    // Text lets taps through, so a caption lying over a button does not keep them from the
    // button's image.
    t->setRaycastTarget(false);
    return t;
}
}  // namespace

Text* UiBuilder::fillText(GameObject* parent, const std::string& name, const std::string& text, int size, Color c,
                          TextAlign align) const {
    return addText(fill(parent, name), text, size, c, align);
}

GameObject* UiBuilder::text(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                            const std::string& text, int fontSize, Color c, TextAlign align) const {
    GameObject* go = node(parent, name, pos, size);
    addText(go, text, fontSize, c, align);
    return go;
}

GameObject* UiBuilder::button(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                              const std::string& caption, std::function<void()> onClick, Color c,
                              Vec2 anchor) const {
    // Without a caption the button gets neither the style's picture nor a label, only a coloured
    // rect that takes clicks.
    GameObject* go = image(parent, name, pos, size, c, caption.empty() ? std::string() : style_.buttonSprite, anchor);
    go->addComponent<Button>()->onClick.addListener(std::move(onClick));
    if (!caption.empty()) label(go, caption, style_.buttonFontSize);
    return go;
}

}  // namespace engine
