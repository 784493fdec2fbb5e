#pragma once
// A battle director on a fresh engine: the real tables (or a wave table of the
// test's own), plain monster, hero and soldier templates, the next-wave button,
// and helpers to kill monsters and read the log.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "battle/SpawnManager.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "heroes/HeroBase.h"
#include "tests/support/FreshGameTest.h"
#include "tests/support/SpawnSlots.h"
#include "tests/support/TempDir.h"

class WavesTest : public FreshGameTest {
protected:
    // Rows of a wave table to use instead of the shipped one ("" keeps it).
    virtual std::string waveTable() const { return {}; }
    // A bare "Canvas/PanelTop/ButtonNX" (tests with the real battle canvas build their own).
    virtual bool plainCanvas() const { return true; }

    // Works on a full copy of the Text folder, because the other tables are still needed, and then
    // overwrites one file. The copying must come first: copy_file refuses an existing target, and
    // the source path is lost once contentDir is redirected in the last line. Text must hold plain
    // files only, since copy_file does not take folders.
    void configure(engine::EngineConfig& cfg) override {
        const std::string table = waveTable();
        if (table.empty()) return;
        content_ = TempDir::make("cl-waves");
        std::filesystem::create_directories(content_ / "Text");
        for (const auto& f : std::filesystem::directory_iterator(cfg.contentDir / "Text"))
            std::filesystem::copy_file(f.path(), content_ / "Text" / f.path().filename());
        // Clip tables, for the game's own templates.
        std::filesystem::create_directories(content_ / "assets");
        // The clips are optional, and copying a missing folder would throw.
        if (std::filesystem::exists(cfg.contentDir / "assets" / "clips"))
            std::filesystem::copy(cfg.contentDir / "assets" / "clips", content_ / "assets" / "clips",
                                  std::filesystem::copy_options::recursive);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the configuration points to it. Two heading lines and one row with ID 0 come before the
        // test's rows.
        std::ofstream(content_ / "Text" / "roundCfg.csv", std::ios::binary | std::ios::trunc)
            << "ID,scNum,roundNum,waveTotle,wave,monster,amount,zhenType,delay\n"
            << "编号,章节,关卡,总波数,波次,怪物编号,数量,阵型,间隔秒数\n"
            << "0,1,1,1,1,1,1,1,0\n"
            << table;
        cfg.contentDir = content_;
    }

    void SetUp() override {
        FreshGameTest::SetUp();
        log_.clear();
        // The sink holds this fixture's address, so TearDown has to take it out before the fixture
        // goes. The text is copied because a string_view does not own its characters.
        engine::log::setSink([this](engine::log::Level, std::string_view m) { log_.emplace_back(m); });
        // The battle-end lines are developer detail: the tests read them.
        engine::log::setDebugEnabled(true);
        sd = SingtonData::getInstance();
        sd->bornGuai = 165;
        // Formation tests depend on these numbers: members stand at the left edge, x = 16.5, and
        // the spacing comes from the height, 3 - (-3.2) = 6.2.
        sd->bornRect = FatRect(16.5f, 17.6f, -3.2f, 3);
        auto plain = [](const char* tag) {
            // The tag is captured as a bare pointer, so the string behind it must outlive the
            // registered templates.
            return [tag](engine::Engine& e, engine::Transform* parent) {
                engine::GameObject* go = e.createObject("plain", parent);
                if (*tag) go->setTag(tag);
                return go;
            };
        };
        engine().templates().registerTemplate("tGuai", plain(""));
        engine().templates().registerTemplate("tBing", plain(GameData::heroTagBing.c_str()));
        for (GameData::HeroType h : heroKinds()) {
            const std::string& tag = CommonSet::GetHeroTag(h);
            // The name is "t" plus the hero's tag and must equal the names that makeDirector
            // writes into heroTemplates. The lambda copies the tag, so it does not depend on the
            // loop's reference.
            engine().templates().registerTemplate("t" + tag, [tag, h](engine::Engine& e, engine::Transform* parent) {
                engine::GameObject* go = e.createObject("hero", parent);
                go->setTag(tag);
                auto* hb = go->addComponent<HeroBase>();
                hb->ht = h;
                hb->isOnline = true;
                return go;
            });
        }
        if (plainCanvas()) {
            engine::GameObject* canvas = engine().createObject("Canvas");
            engine::GameObject* top = engine().createObject("PanelTop", canvas->transform());
            button = engine().createObject("ButtonNX", top->transform());
        }
    }

    // The sink goes first, so nothing logged during the base tear-down reaches log_. The folder is
    // deleted last, after the game that reads from it.
    void TearDown() override {
        engine::log::setDebugEnabled(false);
        engine::log::setSink({});
        FreshGameTest::TearDown();
        TempDir::remove(content_);
    }

    static std::vector<GameData::HeroType> heroKinds() {
        using H = GameData::HeroType;
        return {H::Qishi, H::Dilong, H::Tianlong, H::Tiejuren, H::Yuangu, H::Jujishou, H::Fashi, H::Zhongjian};
    }

    // Prepares the battle state and places the director; its set-up runs on the next frame.
    SpawnManager* makeDirector(GameData::RoundMod mod, int scene, int round, bool firstBattle = false) {
        sd->mysaveData.ifTchNe1 = firstBattle;
        sd->sceneNum = scene;
        sd->roundNum = round;
        sd->roundMod = mod;
        sd->reInitGameData(scene, round, mod);
        // Set after reInitGameData so that the reset cannot overwrite it.
        sd->ifNxHide = firstBattle;
        engine::GameObject* go = engine().createObject("SpawnManager");
        go->setTag(GameData::tagSpwan);
        SpawnManager* s = go->addComponent<SpawnManager>();
        // Every monster slot gets the same template, so tests tell kinds apart by guiaType or
        // object name. The slots can be filled after addComponent because the director reads them
        // no earlier than its set-up on the next frame.
        for (engine::Prefab* p : monsterSlots(*s)) *p = "tGuai";
        for (engine::Prefab* p : soldierSlots(*s)) *p = "tBing";
        s->heroTemplates[GameData::HeroType::Qishi] = "tQishi";
        s->heroTemplates[GameData::HeroType::Dilong] = "tDiLong";
        s->heroTemplates[GameData::HeroType::Tianlong] = "tTianlong";
        s->heroTemplates[GameData::HeroType::Tiejuren] = "tTieJuren";
        s->heroTemplates[GameData::HeroType::Yuangu] = "tYuangu";
        s->heroTemplates[GameData::HeroType::Jujishou] = "tJujishou";
        s->heroTemplates[GameData::HeroType::Fashi] = "tFashi";
        s->heroTemplates[GameData::HeroType::Zhongjian] = "tZhongjian";
        spm = s;
        return s;
    }

    // Kills a live monster the way a death does: off the list, then gone.
    void kill(engine::GameObject* go) {
        spm->removeDeathGuai(go);
        engine().destroy(go);
    }
    // Needs at least n live monsters, because front() on an empty list is undefined. Each kill
    // moves the next monster to the front.
    void killFirst(int n) {
        for (int i = 0; i < n; ++i) kill(spm->guaiStructList.front().obj.get());
    }
    int live() const { return static_cast<int>(spm->guaiStructList.size()); }
    // Counts monsters the wave still has to lose, including those not yet spawned.
    int owed() const { return sd->guaiNumWave - sd->guaiDieNumWave; }
    int logCount(std::string_view line) const {
        int n = 0;
        // Only a line equal to the whole text counts; each match adds 1.
        for (const std::string& l : log_) n += l == line;
        return n;
    }

    SingtonData* sd = nullptr;
    SpawnManager* spm = nullptr;
    engine::GameObject* button = nullptr;
    std::vector<std::string> log_;

private:
    std::filesystem::path content_;
};
