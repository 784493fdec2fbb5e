#pragma once
// A line of text over every scene telling the player that the save file
// could not be read or written. Kept across scene loads; hides itself after
// a few real seconds (the bar hides; the object stays).
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

class SaveNotice : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "saveNotice";
    static constexpr double kShownSeconds = 6;

    // Shows the text on the engine's notice (made on first use).
    static SaveNotice* show(engine::Engine& e, const std::string& text);

    const std::string& text() const;
    bool shown() const;

protected:
    void update() override;

private:
    engine::GameObject* bar_ = nullptr;  // children of this object: they go with it
    engine::Text* label_ = nullptr;
    double left_ = 0;
};
