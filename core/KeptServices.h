#pragma once
// The service objects a game scene makes again on load: "CommonSet", the
// network and video service, the effect pool (when its template is
// registered) and the sound player. Each keeps its first instance; a copy
// made while the loading scene's one is there removes itself.
namespace engine {
class Engine;
}

class KeptServices {
public:
    static void create(engine::Engine& e);
};
