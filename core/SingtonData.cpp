// Creation and set-up of the game-state singleton.
#include "core/SingtonData.h"

#include <stdexcept>

#include "core/SaveWriter.h"
#include "engine/Engine.h"
#include "engine/Storage.h"

SingtonData* SingtonData::getInstance() {
    if (instance_) return instance_.get();
    // During set-up instance_ is still empty, so without this check a nested call would start a
    // second set-up.
    if (creating_) throw std::logic_error("SingtonData::getInstance called during its own set-up");
    creating_ = true;
    // Clears the flag on every way out, including an exception from setUp, so a later call can try
    // again.
    struct Reset {
        ~Reset() { creating_ = false; }
    } reset;
    JsonPath = (engine::Engine::current().storage().dir() / std::string(kSaveName)).string();
    std::unique_ptr<SingtonData> made(new SingtonData());
    made->setUp();
    instance_ = std::move(made);
    singtonData = instance_.get();
    return singtonData;
}

void SingtonData::resetForTests() {
    instance_.reset();
    singtonData = nullptr;
}

// With no instance there is nothing to write, which counts as success.
bool SingtonData::flushPending() { return !instance_ || instance_->flushSave(); }

// Only waits; a changed record not yet handed to the writer stays pending.
void SingtonData::waitForWrites() {
    if (instance_ && instance_->writer_) instance_->writer_->waitIdle(kFlushLimit);
}

// Defined here because the header only forward-declares SaveWriter, and unique_ptr needs the
// complete type to delete it.
SingtonData::~SingtonData() = default;

void SingtonData::setUp() {
    settingUp_ = true;
    // Statistics objects, working lists.
    heroData_.assign(heroKinds().size(), HeroData{});
    lsCardWtOnTemp.clear();
    ls_hero_WtOn.clear();
    lsMod_sc1.clear();
    lsMod_sc2.clear();
    lsEquips.clear();
    lsBdCfg.clear();
    lsBdCont.clear();
    lsDrop.clear();
    paoGood = goodData{};

    LoadMyData();
    SaveMyData();
    LoadConfiguration();
    // Has to follow LoadConfiguration, since the values it limits are indexes into the tables
    // loaded there.
    keepSavedValuesInRange();
    upAddData();

    resetBattleStart();
    initScreenData();
    ls_hero_WtOn = {GameData::HeroType::Qishi, GameData::HeroType::Fashi, GameData::HeroType::Nobody,
                    GameData::HeroType::Nobody};
    lsMod_sc1 = {1, 3, 2, 5, 4, 3, 2, 1, 5, 3, 2, 4, 1, 5, 3, 2, 1, 4, 1, 3, 2, 5, 4, 3, 6};
    lsMod_sc2 = {1, 2, 3, 4, 5, 2, 3, 4, 5, 1, 2, 4, 3, 5, 1, 4, 3, 2, 1, 5, 3, 2, 4, 1, 5,
                 4, 2, 5, 1, 2, 3, 4, 5, 2, 6};
    lsDanG.clear();
    iffish = false;

    settingUp_ = false;
    // The saves of the set-up reach the file now, in one write.
    flushSave();
    watchFrames();
}

void SingtonData::watchFrames() {
    engine::Engine* e = engine::Engine::currentOrNull();
    // Remembering the engine keeps this instance from adding its hook twice to the same one.
    if (!e || e == hookedEngine_) return;
    hookedEngine_ = e;
    // Pending saves are handed to the writer once, at the end of the frame.
    e->addHook(engine::Phase::EndFrame, 1000, [] {
        if (instance_) instance_->handOverSave();
    });
}
