// The CommonSet service object: one instance kept across scene loads.
#include "core/CommonSet.h"

#include "core/HeroBasicMsg.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"

void CommonSet::awake() {
    if (!Instance) {
        Instance = this;
        engine().dontDestroyOnLoad(gameObject());
    } else {
        // A copy that came with a later scene.
        engine().destroy(gameObject());
    }
    qishiList.clear();
    GameData::Create();
}

void CommonSet::start() {
    sington = SingtonData::getInstance();
}
