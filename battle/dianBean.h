#pragma once
// One strike of the crystal's lightning skill: hits up to maxD random monsters
// in range at once, draws a chain of bolt pieces from the muzzle through them
// and removes itself after 2 s.
#include <memory>
#include <vector>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"

class SpawnManager;
class AudioManager;

class dianBean : public engine::Behaviour {
public:
    std::shared_ptr<AttackEventArgs> args;
    engine::Ref<engine::GameObject> shotDian;
    float gongRange = 0;
    int sklv = 0;
    int maxD = 0;
    float lifeTm = 0;
    std::vector<engine::Ref<engine::GameObject>> lsDianTars;
    std::vector<engine::Ref<engine::GameObject>> lsTarSel;
    std::vector<engine::Vec3> lsSelPos;
    std::vector<engine::Vec3> lsDianPos;
    std::vector<engine::Vec2> lsDianDir;
    std::vector<float> lsDianScl;
    std::vector<engine::Vec3> lsPosTem;
    std::vector<engine::Vec2> lsDirTem;
    std::vector<float> lsSclTem;
    engine::Prefab dianPre;
    engine::Ref<SpawnManager> spm;
    engine::Ref<AudioManager> audio_m;

    // Sets the strike up and fires it at once from the muzzle's position.
    void doInit(float range, int level, engine::GameObject* muzzle, const std::shared_ptr<AttackEventArgs>& record);
    void doInit(float range, int level, engine::GameObject* muzzle, const AttackEventArgs& record);
    // Chooses the victims, hits them and lays the chain out from point s.
    void fireFrom(engine::Vec3 s);
    // Cuts the leg from a to b into pieces of at most 2 units (lsPosTem, lsDirTem, lsSclTem).
    void legToPieces(engine::Vec3 a, engine::Vec3 b);
    // Most victims of one strike at a level; 0 outside 0 to 5.
    static int maxDByLevel(int level);

protected:
    void update() override;

private:
    void findManagers();
    void sound2(int n);
};
