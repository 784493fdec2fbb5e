/*
 * Constructing a rig builds a seeded engine and resets the shared SingtonData, and enter() then
 * loads the battle and looks up its managers. Only after enter() may playFrame(), result() and the
 * manager accessors be used, since they dereference those references. Callers step with
 * playFrame() until result() reports an end or their own time limit is reached. The game's data
 * singleton is shared by the whole process, so the lifetimes of two rigs must not overlap.
 */
#pragma once
// A battle in the scene "Battle2" on the null back end, for the benchmarks:
// a fresh engine on a scratch data folder, the shipped tables and the game's
// templates, the player's save prepared past the tutorials, and helpers that
// step frames, take perk picks and read the result.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "battle/sanOneMgr.h"
#include "apps/GameScenes.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/RenderSystem.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Tagged.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/null/NullBackend.h"
#include "tests/support/SkipTutorials.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"

class BattleRig {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    enum class Result { none, victory, defeat };

    explicit BattleRig(std::uint64_t seed = 20240607) {
        std::string pattern = (std::filesystem::temp_directory_path() / "cl-bench-battle-XXXXXX").string();
        // mkdtemp creates the folder and writes its real name over the XXXXXX in pattern, so
        // pattern may only be copied to dataDir_ afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("BattleRig: no temporary folder");
        dataDir_ = pattern;
        engine::log::setSink([](engine::log::Level, std::string_view) {});
        // Drops the state an earlier rig or benchmark left in the singleton before the new engine
        // is built.
        SingtonData::resetForTests();
        engine::EngineConfig cfg;
        cfg.dataDir = dataDir_;
        cfg.contentDir = engine::Resources::locateContentDir("");
        cfg.seed = seed;
        cfg.frameTime = kFrame;
        engine_ = std::make_unique<engine::Engine>(cfg, engine::null::createBackend(cfg.screenWidth, cfg.screenHeight));
        engine_->service<engine::Input>();
        engine::RenderSystem::ensure(*engine_);
        registerGameScenes(*engine_);

        sd = SingtonData::getInstance();
        sd->initDataStart();
        skipTutorials(sd->mysaveData);
        sd->ls_hero_WtOn = {GameData::HeroType::Qishi, GameData::HeroType::Fashi, GameData::HeroType::Nobody,
                            GameData::HeroType::Nobody};
    }

    ~BattleRig() {
        // The engine goes first, while the singleton and the data folder its objects may still use
        // exist. The log sink is put back after that, so the shutdown stays silent too.
        engine_.reset();
        SingtonData::resetForTests();
        engine::log::setSink({});
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::filesystem::remove_all(dataDir_, ec);
    }

    BattleRig(const BattleRig&) = delete;
    BattleRig& operator=(const BattleRig&) = delete;

    engine::Engine& engine() { return *engine_; }

    // Prepares a level the way the lobby does, loads "Battle2" and runs its start steps.
    void enter(GameData::RoundMod mod, int scene, int round) {
        sd->sceneNum = scene;
        sd->roundNum = round;
        sd->roundMod = mod;
        sd->reInitGameData(scene, round, mod);
        auto& scenes = engine_->scenes();
        scenes.loadScene("Battle2");
        // The scene becomes active during a later step, so up to ten frames are allowed before the
        // load counts as failed.
        for (int i = 0; i < 10 && scenes.activeSceneName() != "Battle2"; ++i) engine_->step(kFrame);
        if (scenes.activeSceneName() != "Battle2") throw std::runtime_error("BattleRig: \"Battle2\" did not load");
        // These frames let the new scene's objects start before their managers are looked up by
        // tag.
        step(2);
        spm_ = find<SpawnManager>(GameData::tagSpwan);
        ui_ = find<UIManager>(GameData::tagUi);
        crystal_ = find<ShuijingManager>(GameData::tagShuij);
        if (!spm_ || !ui_ || !crystal_) throw std::runtime_error("BattleRig: the battle's managers are missing");
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->step(kFrame);
    }

    // One frame; a perk pick that waits for the player is answered first with
    // its first card, as a player tapping straight away would.
    void playFrame() {
        // A deal is answered only once the picker has frozen time, which happens a moment after
        // the cards appear. handClick is called directly, so the guard against early taps does not
        // hold up the run. Any other freeze throws, because a caller looping until the battle ends
        // could otherwise wait forever.
        if (engine_->time().timeScale() == 0) {
            sanOneMgr* p = ui_->sanOneUI ? ui_->sanOneUI->getComponent<sanOneMgr>() : nullptr;
            if (p && p->waitingChoice() && !p->lsThisSan.empty()) p->handClick(p->lsThisSan.front());
            else throw std::runtime_error("BattleRig: the battle froze with nothing to choose");
        }
        engine_->step(kFrame);
    }

    Result result() const {
        engine::GameObject* panel = ui_->uiSuccess.get();
        // The same panel serves both endings and counts as shown only at local y exactly 0.
        // Whether fail_show is active then tells defeat from victory.
        if (!panel || panel->transform()->localPosition().y != 0) return Result::none;
        return ui_->fail_show && ui_->fail_show->activeSelf() ? Result::defeat : Result::victory;
    }

    double simulatedTime() const { return engine_->time().timeExact(); }

    SpawnManager& spm() { return *spm_; }
    UIManager& ui() { return *ui_; }
    ShuijingManager& crystal() { return *crystal_; }

    SingtonData* sd = nullptr;

private:
    template <class T>
    T* find(const std::string& tag) {
        return engine::tagged<T>(*engine_, tag);
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Ref<SpawnManager> spm_;
    engine::Ref<UIManager> ui_;
    engine::Ref<ShuijingManager> crystal_;
};
