// The mine chain: laying (juji_zhao), the mine (juji_dai) and its explosion (juji_touch).
#include "combat/EffectManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"
#include "heroes/juji_dai.h"
#include "heroes/juji_touch.h"
#include "heroes/juji_zhao.h"

namespace {

void playSprite(engine::Behaviour& b, bool loop) {
    if (auto* a = b.getComponent<engine::SkeletonAnimation>()) a->play("Sprite", loop, 1);
}

// A missing animation counts as finished, so an object without a clip still moves the chain on
// instead of waiting forever.
bool clipOver(engine::Behaviour& b) {
    auto* a = b.getComponent<engine::SkeletonAnimation>();
    return !a || !a->isPlaying();
}

// The next object of the chain at this one's place, carrying its record and level.
template <class T> void passOn(engine::Behaviour& from, int n, const std::shared_ptr<AttackEventArgs>& args, int lv) {
    // If the manager or the effect is missing the chain simply ends here, because the destroy
    // below runs in either case.
    if (EffectManager* m = ShotKit::effects(from.engine()))
        if (engine::GameObject* go = m->getEffct(n)) {
            go->transform()->setPosition(from.transform()->position());
            if (T* next = go->getComponent<T>()) {
                // Only the pointer is copied: all links share one record, which outlives the
                // object that hands it on.
                next->args = args;
                next->skLv = lv;
            }
        }
    from.engine().destroy(from.gameObject());
}

}  // namespace

void juji_zhao::start() { playSprite(*this, false); }

void juji_zhao::update() {
    // Once destruction is requested the clip is still over, so without the first test another
    // frame could lay a second mine.
    if (!gameObject()->destroyRequested() && clipOver(*this)) zhaoLei();
}

void juji_zhao::zhaoLei() { passOn<juji_dai>(*this, 53, args, skLv); }

void juji_dai::start() {
    exitCD = 30;
    exitTimer = 0;
    playSprite(*this, true);
}

void juji_dai::update() {
    if (gameObject()->destroyRequested()) return;
    exitTimer += static_cast<float>(engine().time().deltaTime());
    // A mine that no monster reaches goes after 30 s without an explosion.
    if (exitTimer > exitCD) {
        engine().destroy(gameObject());
        return;
    }
    const engine::Vec3 p = transform()->position();
    // The first monster closer than 1 is enough; returning at once matters, since going on could
    // start one explosion for each monster in range.
    for (engine::GameObject* g : ShotKit::liveGuai(ShotKit::spawnManager(engine())))
        if (CommonSet::GetDistance(g->transform()->position(), p) < 1) {
            zhaoLei();
            return;
        }
}

void juji_dai::zhaoLei() { passOn<juji_touch>(*this, 54, args, skLv); }

void juji_touch::start() { playSprite(*this, false); }

void juji_touch::update() {
    if (!gameObject()->destroyRequested() && clipOver(*this)) leibao();
}

void juji_touch::leibao() {
    engine::Engine& e = engine();
    const engine::Vec3 p = transform()->position();
    // The picture is optional: without a manager or an effect, the shake, the damage and the
    // destroy still happen.
    if (EffectManager* m = ShotKit::effects(e))
        if (engine::GameObject* boom = m->getEffct(55)) {
            boom->transform()->setPosition(p);
            boom->transform()->setLocalScale({1, 1, 1});
        }
    ShotKit::shakeSmall(e);
    ShotKit::blast(e, p, 3, gameObject(), args);
    e.destroy(gameObject());
}
