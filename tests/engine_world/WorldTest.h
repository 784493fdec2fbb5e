/*
 * The first call of eng() builds the engine from the screen size and the two backend flags, so a
 * test sets these, and writes its content files, before that call. Later calls return the same
 * engine, and frames() goes through eng() too. The recorders are owned by the backend handed to
 * the engine, while the fixture keeps bare pointers to read what was drawn or played. TearDown
 * ends the engine before it deletes the folders the engine was given.
 */
#pragma once
// A fresh engine per test with a recording renderer and audio device and a
// temporary content folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/Engine.h"
#include "tests/support/TempDir.h"

namespace world_test {

struct RecordingRenderer : engine::Renderer {
    std::vector<engine::DrawList> frames;
    void present(const engine::DrawList& frame) override { frames.push_back(frame); }
};

struct RecordingAudio : engine::AudioDevice {
    std::vector<engine::AudioCommand> commands;
    void submit(const engine::AudioCommand& cmd) override { commands.push_back(cmd); }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = TempDir::make("cl-world");
        std::filesystem::create_directories(dir_ / "content" / "Text");
        std::filesystem::create_directories(dir_ / "data");
    }
    void TearDown() override {
        engine_.reset();
        TempDir::remove(dir_);
    }

    // Writes a content file (UTF-8) before the engine reads it.
    void writeContent(const std::string& relPath, const std::string& text) {
        // Going through u8string makes the path read the bytes as UTF-8 whatever the platform's
        // narrow encoding is.
        const auto p = dir_ / "content" / std::filesystem::path(std::u8string(relPath.begin(), relPath.end()));
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    engine::Engine& eng() {
        if (!engine_) {
            engine::EngineConfig cfg;
            cfg.dataDir = dir_ / "data";
            cfg.contentDir = dir_ / "content";
            cfg.seed = 1;
            cfg.screenWidth = screenWidth;
            cfg.screenHeight = screenHeight;
            engine::Backend b;
            auto r = std::make_unique<RecordingRenderer>();
            auto a = std::make_unique<RecordingAudio>();
            // The bare pointers are taken before the moves below, which leave r and a empty.
            renderer = r.get();
            audio = a.get();
            if (withRenderer) b.renderer = std::move(r);
            else renderer = nullptr;
            if (withAudio) b.audio = std::move(a);
            else audio = nullptr;
            engine_ = std::make_unique<engine::Engine>(cfg, std::move(b));
        }
        return *engine_;
    }

    void frames(int n) {
        // frames(60) runs one second of game time; zero runs nothing and does not build the
        // engine.
        for (int i = 0; i < n; ++i) eng().step(1.0 / 60.0);
    }

    int screenWidth = 1600;
    int screenHeight = 720;
    bool withRenderer = true;
    bool withAudio = true;
    RecordingRenderer* renderer = nullptr;
    RecordingAudio* audio = nullptr;

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace world_test
