#pragma once
// Plays the scripted first battle the way a new player does: taps what the
// tutorial's pointing hand points at, closes tap catchers, taps a waiting step
// panel's surface, takes the first perk dealt and places a selected card on
// the field. Every place comes from the scene.
#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class TeachDriver {
public:
    explicit TeachDriver(engine::Engine& e) : e_(e) {}

    // The screen point a player would tap now (origin bottom-left), or nullopt to wait.
    std::optional<engine::Vec2> nextTap();
    // What the last answer of nextTap was ("hand", "catcher", ...).
    const std::string& lastKind() const { return kind_; }
    // The screen point the active pointing hand points at, if a hand is shown.
    std::optional<engine::Vec2> handTarget() const;
    int handTaps() const { return handTaps_; }

private:
    std::optional<engine::Vec2> catcher() const;
    std::optional<engine::Vec2> perk() const;
    std::optional<engine::Vec2> cardPlace() const;
    std::optional<engine::Vec2> surface() const;
    engine::Vec2 screenOf(engine::GameObject* ui) const;

    engine::Engine& e_;
    std::string kind_;
    int handTaps_ = 0;
    long long lastSurfaceFrame_ = -1000;
};
