/*
 * Gives spells and traps their shared tools: manager lookup, monster tests, hits and timers. A
 * derived class calls findManagers and fills args before hitWithin, because that record is what
 * each monster's EneBeDam receives. In its update it calls tick first and then pulse, which reads
 * the time tick has added.
 */
#include "combat/CardSpell.h"

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "combat/EneBeDam.h"
#include "combat/ShotKit.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Log.h"

void CardSpell::findManagers() {
    spawn = engine().findWithTag(GameData::tagSpwan);
    spm = spawn ? spawn->getComponent<SpawnManager>() : nullptr;
    effmr = ShotKit::effects(engine());
    if (!effmr) effmr = EffectManager::Instance.get();
    // The sound player is sought by object name first and by tag only if that fails.
    engine::GameObject* a = engine().find("AudioManager");
    if (!a) a = engine().findWithTag(GameData::tagAudio);
    aum = a ? a->getComponent<AudioManager>() : nullptr;
}

int CardSpell::cardLevel(int id) {
    const SavedCardMsg* c = SingtonData::getInstance()->sCardObj(id);
    return c ? c->lv : 1;
}

bool CardSpell::anyGuaiWithin(engine::Vec3 center, float radius) const {
    // The distance test is strict here and in hitWithin: a monster at exactly the radius is
    // outside for both.
    for (engine::GameObject* g : ShotKit::liveGuai(spm.get()))
        if (CommonSet::GetDistance(g->transform()->position(), center) < radius) return true;
    return false;
}

void CardSpell::hitWithin(engine::Vec3 center, float radius, const std::string& logWord) {
    for (engine::GameObject* g : ShotKit::liveGuai(spm.get())) {
        if (CommonSet::GetDistance(g->transform()->position(), center) >= radius) continue;
        if (auto* d = g->getComponent<EneBeDam>()) d->eneBeDamCard(gameObject(), args);
        if (!logWord.empty()) engine::log::info("guai " + logWord + " 222  " + gameObject()->name());
    }
}

engine::GameObject* CardSpell::effectAt(int number, engine::Vec3 at) {
    EffectManager* em = effmr.get();
    engine::GameObject* go = em ? em->getEffct(number) : nullptr;
    if (go) go->transform()->setPosition(at);
    return go;
}

void CardSpell::sound(int number) {
    if (AudioManager* a = aum.get()) a->playEffct(number);
}

bool CardSpell::tick(float lifeTime) {
    const float dt = static_cast<float>(engine().time().deltaTime());
    timer += dt;
    timer2 += dt;
    if (timer <= lifeTime) return false;
    // Removal is only requested here, so code after tick still runs on this object in the same
    // frame.
    engine().destroy(gameObject());
    return true;
}

bool CardSpell::pulse(float every) {
    if (timer2 <= every) return false;
    // The overshoot is dropped: a 0.4 s pulse noticed at 0.41 s counts again from zero, so the
    // next comes after 0.81 s at the earliest.
    timer2 = 0;
    return true;
}
