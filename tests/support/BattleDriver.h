#pragma once
// Plays a battle of the scene "Battle2" to its end the quick way: perks are taken
// as dealt and the monsters near the crystal are killed with its kill shot.
#include <functional>

class SpawnManager;
class UIManager;
namespace engine {
class Engine;
}

class BattleDriver {
public:
    // `stepFrame` advances the game by one frame.
    BattleDriver(engine::Engine& e, std::function<void()> stepFrame) : e_(e), step_(std::move(stepFrame)) {}

    SpawnManager* spawnManager() const;
    UIManager* battleScreen() const;
    // The victory panel is up and the defeat panel is not.
    bool won() const;
    // Kills the monsters on the field left of x = `reach` (near the crystal by default), one by one.
    void killAll(float reach = 9);
    // Kills the first monster left of `maxX` (near the crystal by default); false when
    // none is there or it lived on.
    bool killOne(float maxX = 9);
    // Plays until victory or `limit` seconds of play; false when the game froze.
    bool playToVictory(double limit, float reach = 9);

private:
    void stepFrames(int n) {
        for (int i = 0; i < n; ++i) step_();
    }
    engine::Engine& e_;
    std::function<void()> step_;
};

// A fixture that plays its battles with a BattleDriver; Base gives engine() and stepFrames(n).
template <class Base>
class BattleDriving : public Base {
protected:
    BattleDriver driver() {
        return BattleDriver(this->engine(), [this] { this->stepFrames(1); });
    }
    SpawnManager* spm() { return driver().spawnManager(); }
    UIManager* battleUi() { return driver().battleScreen(); }
    bool won() { return driver().won(); }
    void killAll() { driver().killAll(); }
    bool playToVictory(double limit) { return driver().playToVictory(limit); }
};
