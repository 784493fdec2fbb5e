#pragma once
// The hero page "hero" of the lobby: hero list, middle column, tabs with the
// statistics, equipment, skills and relic, and their pop-ups.
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {
class Text;
}
class UISetting;
class HondMgr;

engine::GameObject* buildHeroPage(engine::Engine& e, engine::GameObject* canvas, UISetting* ui, HondMgr* hd);

// An upgrade confirmation over the page: the amount owned and needed of one
// currency, the pay button "btnSure", a second button "btnVideo" and a close.
struct UpgradeConfirm {
    engine::GameObject* panel = nullptr;
    engine::Text* have = nullptr;
    engine::Text* need = nullptr;
    engine::GameObject* pay = nullptr;
    engine::GameObject* second = nullptr;
};
UpgradeConfirm buildUpgradeConfirm(engine::Engine& e, engine::GameObject* hero, const std::string& name,
                                   const std::string& title, const std::string& icon, const std::string& payCaption,
                                   std::function<void()> pay, const std::string& secondCaption,
                                   std::function<void()> second, std::function<void()> close);

// Parts of the page (HeroPageBuild_tabs.cpp).
void buildHeroEquips(engine::Engine& e, engine::GameObject* hero, engine::GameObject* right, UISetting* ui, HondMgr* hd);
void buildHeroSkills(engine::Engine& e, engine::GameObject* hero, engine::GameObject* right, UISetting* ui);
void buildEquipPopups(engine::Engine& e, engine::GameObject* hero, UISetting* ui);
