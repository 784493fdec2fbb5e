#pragma once
// The lobby scene's lesson panels: hero level-up and equipment, card recruit,
// building slots, the pre-battle slots and the wishing tip, put on the lobby's
// screens and the pre-battle panel.
namespace engine {
class Engine;
}
class UISetting;

void buildLobbyTeach(engine::Engine& e, UISetting* ui);
