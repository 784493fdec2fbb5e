/*
 * On a click, compares the picture now shown with the grey logos of the in-game heroes, and either
 * leaves it alone or installs the normal picture and the pictures by state.
 */
#include "lobby/heroLogo.h"

#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/HeroKind.h"
#include "engine/Button.h"
#include "engine/Image.h"

namespace {

bool greyPortrait(const std::string& picture) {
    for (const HeroKind& k : heroKinds())
        if (k.inGame && picture == CommonSet::getHeroLogo(k.type, false)) return true;
    return false;
}

}  // namespace

void heroLogo::OnClickButton() {
    auto* button = getComponent<engine::Button>();
    engine::Image* img = button ? button->image() : getComponent<engine::Image>();
    if (img && greyPortrait(img->sprite())) {
        // With ColorTint the button no longer swaps sprites, so the grey portrait stays.
        if (button) button->setTransition(engine::Selectable::Transition::ColorTint);
        return;
    }
    if (img) img->setSprite(normalSprite);
    if (!button) return;
    button->setTransition(engine::Selectable::Transition::SpriteSwap);
    button->setSpriteState({highlightedSprite, pressedSprite, disabledSprite});
}
