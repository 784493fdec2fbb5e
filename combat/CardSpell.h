#pragma once
// Base of the card spells and traps that stand on the field: the managers they
// find, the cast point, their life and pulse timers and the hits they hand to
// the monsters' card intake.
#include <memory>
#include <string>

#include "core/CardEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class SpawnManager;
class EffectManager;
class AudioManager;

class CardSpell : public engine::Behaviour {
public:
    std::shared_ptr<CardEventArgs> args;
    engine::Ref<engine::GameObject> spawn;
    engine::Ref<SpawnManager> spm;
    engine::Ref<EffectManager> effmr;
    engine::Ref<AudioManager> aum;
    engine::Vec3 skPos;
    float timer = 0;
    float timer2 = 0;

protected:
    // Finds the wave director, the effect factory and the sound player.
    void findManagers();
    // Saved level of card `id` (1 without a record).
    static int cardLevel(int id);
    // True when a live monster stands within `radius` of `center`.
    bool anyGuaiWithin(engine::Vec3 center, float radius) const;
    // Hands `args` to every live monster within `radius` of `center`; logs
    // `logWord` with this object's name for each when it is not empty.
    void hitWithin(engine::Vec3 center, float radius, const std::string& logWord);
    // Effect `number` of the first series placed at `at`.
    engine::GameObject* effectAt(int number, engine::Vec3 at);
    void sound(int number);
    // Adds the frame time to both timers; true when the life of `lifeTime`
    // seconds is over (the object is then removed at the end of the frame).
    bool tick(float lifeTime);
    // True once the pulse timer passed `every` seconds (it restarts).
    bool pulse(float every);
};
