/*
 * Tests derive from this class and reach the engine through eng(), which stays valid until
 * makeEngine runs again or the test ends.
 */
#pragma once
// A fresh engine with a fixed seed and a scratch data folder, per test.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/Engine.h"
#include "tests/support/ScopedZone.h"
#include "tests/support/TempDir.h"

class VocabEngineTest : public ::testing::Test {
protected:
    void SetUp() override { makeEngine(12345); }
    void TearDown() override {
        eng_.reset();
        TempDir::remove(dir_);
    }

    void makeEngine(std::uint64_t seed) {
        // The old engine is destroyed before its successor is built, so two never share the
        // folder. The folder itself is kept, so files written earlier in the test remain for the
        // new engine.
        eng_.reset();
        if (dir_.empty()) {
            dir_ = TempDir::make("cl-vocab");
        }
        engine::EngineConfig cfg;
        cfg.dataDir = dir_;
        cfg.seed = seed;
        eng_ = std::make_unique<engine::Engine>(cfg);
    }

    engine::Engine& eng() { return *eng_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> eng_;
};
