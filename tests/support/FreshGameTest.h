#pragma once
// A fresh engine (TestEngine: the null back end, a temporary data folder) and a fresh
// SingtonData around every test. GameTest adds the game's scenes and a prepared save.
#include "core/SingtonData.h"
#include "tests/support/TestEngine.h"

class FreshGameTest : public TestEngine {
protected:
    void SetUp() override {
        SingtonData::resetForTests();
        TestEngine::SetUp();
    }
    void TearDown() override {
        TestEngine::TearDown();
        SingtonData::resetForTests();
    }
};
