#include "lobby/heroLogo.h"

#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "engine/Button.h"
#include "engine/Image.h"

namespace {

bool greyPortrait(const std::string& picture) {
    using HT = GameData::HeroType;
    for (HT ht : {HT::Qishi, HT::Dilong, HT::Tianlong, HT::Tiejuren, HT::Cike, HT::Zhongjian, HT::Yuangu, HT::Guiwu,
                  HT::Jujishou, HT::Fashi})
        if (picture == CommonSet::getHeroLogo(ht, false)) return true;
    return false;
}

}  // namespace

void heroLogo::OnClickButton() {
    auto* button = getComponent<engine::Button>();
    engine::Image* img = button ? button->image() : getComponent<engine::Image>();
    if (img && greyPortrait(img->sprite())) {
        if (button) button->setTransition(engine::Selectable::Transition::ColorTint);
        return;
    }
    if (img) img->setSprite(normalSprite);
    if (!button) return;
    button->setTransition(engine::Selectable::Transition::SpriteSwap);
    button->setSpriteState({highlightedSprite, pressedSprite, disabledSprite});
}
