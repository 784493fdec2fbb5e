// Helpers that read the game-state singleton, on the shipped tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/CommonSet.h"
#include "core/HeroBasicMsg.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "tests/support/TempDir.h"

namespace {

// Runs each test on a reset game-state singleton and an engine that reads the real content folder,
// since several expectations depend on the sizes of the shipped tables.
class SingtonHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        SingtonData::resetForTests();
        dir_ = TempDir::make("cl-vocab-sd");
        engine::EngineConfig cfg;
        cfg.dataDir = dir_;
        cfg.contentDir = engine::Resources::locateContentDir("");
        cfg.seed = 4242;
        eng_ = std::make_unique<engine::Engine>(cfg);
        sd_ = SingtonData::getInstance();
        ASSERT_NE(sd_, nullptr);
    }
    void TearDown() override {
        // The singleton is reset while the engine still exists, and the scratch folder goes last,
        // once no engine is using it.
        SingtonData::resetForTests();
        eng_.reset();
        TempDir::remove(dir_);
    }

    SaveData& save() { return sd_->mysaveData; }
    engine::Engine& eng() { return *eng_; }
    SingtonData* sd_ = nullptr;

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> eng_;
};

// The result is 10 plus the progress of chapter 1, plus that of each later chapter whose
// predecessor is passed. With chapters 1 and 2 passed, 10 + 25 + 35 + 4 = 74. With only chapter 1
// passed, the 9 of chapter 3 is ignored: 10 + 25 + 7 = 42. Once all three are passed the counters
// no longer matter and the result is 84.
TEST_F(SingtonHelpers, NumByRdFollowsChapterProgress) {
    const struct {
        bool pass1, pass2, pass3;
        int sc1, sc2, sc3, expected;
    } cases[] = {
        {false, false, false, 0, -1, 0, 10},   // a new player
        {false, true, true, 12, 30, 5, 22},    // only chapter 1 counts until it is passed
        {true, false, false, 25, 0, 0, 35},
        {true, false, false, 25, 7, 9, 42},
        {true, true, false, 25, 35, 4, 74},
        {true, true, true, 3, 1, 2, 84},       // everything passed: fixed
    };
    for (const auto& c : cases) {
        save().ifPassCom_1 = c.pass1;
        save().ifPassCom_2 = c.pass2;
        save().ifPassCom_3 = c.pass3;
        save().unlock_sc1_lv1 = c.sc1;
        save().unlock_sc2_lv1 = c.sc2;
        save().unlock_sc3_lv1 = c.sc3;
        EXPECT_EQ(CommonSet::getNumByRd(), c.expected) << c.sc1 << "/" << c.sc2 << "/" << c.sc3;
    }
}

TEST_F(SingtonHelpers, StockCountersReadAndWriteByIdAndSave) {
    ASSERT_EQ(save().lsEquip.size(), 68u);
    ASSERT_EQ(save().lsDropCai.size(), 14u);
    // Each flush clears the pending mark, so the next savePending check can only be satisfied by
    // the setter called in between.
    sd_->flushSave();
    // Ids start at 1, so id 68 is the last of the 68 entries, at index 67.
    CommonSet::setEquipSata(68, 3);
    EXPECT_EQ(save().lsEquip[67], 3);
    EXPECT_EQ(CommonSet::getEquipSata(68), 3);
    EXPECT_TRUE(sd_->savePending());
    sd_->flushSave();
    // This setter takes a change and not a new value: 3 + (-1) = 2.
    CommonSet::setEquipSataAdd(68, -1);
    EXPECT_EQ(CommonSet::getEquipSata(68), 2);
    EXPECT_TRUE(sd_->savePending());
    sd_->flushSave();
    CommonSet::setCaidSata(1, 9);
    EXPECT_EQ(save().lsDropCai[0], 9);
    EXPECT_EQ(CommonSet::getCaidSata(1), 9);
    EXPECT_TRUE(sd_->savePending());
}

TEST_F(SingtonHelpers, StockIdsOutsideTheListsThrow) {
    // Zero and -1 lie below the first id, and 69 is one past the last.
    for (int id : {0, -1, 69}) {
        EXPECT_THROW(CommonSet::getEquipSata(id), std::out_of_range) << id;
        EXPECT_THROW(CommonSet::setEquipSata(id, 1), std::out_of_range) << id;
        EXPECT_THROW(CommonSet::setEquipSataAdd(id, 1), std::out_of_range) << id;
    }
    EXPECT_THROW(CommonSet::getCaidSata(15), std::out_of_range);
    EXPECT_THROW(CommonSet::setCaidSata(0, 1), std::out_of_range);
    // A rejected write must not have grown the list to make room for the id.
    EXPECT_EQ(save().lsEquip.size(), 68u);
}

TEST_F(SingtonHelpers, SceneAreasUseTheSingletonRectangles) {
    // The arguments are left, right, bottom and top. All edges are exclusive, so a point exactly
    // on one counts as outside.
    sd_->sceneRect.setValu(-7.4f, 16, -4.9f, 5.85f);
    sd_->warRect.setValu(-6.7f, 14.7f, -4.2f, 4.8f);
    const struct {
        engine::Vec3 p;
        bool all, allOut, war;
    } cases[] = {
        {{0, 0}, true, true, true},
        {{-7, 0}, true, true, false},
        {{-7.4f, 0}, false, true, false},    // on the scene edge
        {{-12.3f, 0}, false, true, false},   // widened by 5 to the left
        {{-12.4f, 0}, false, false, false},
        {{16.9f, 0}, false, true, false},    // and by 1 to the right
        {{17, 0}, false, false, false},
        {{0, 10.8f}, false, true, false},
        {{0, -9.9f}, false, false, false},
        {{14.7f, 0}, true, true, false},
    };
    // The outer area adds 5 on the left, top and bottom but only 1 on the right. It therefore ends
    // at x = -12.4 and 17, and at y = -9.9 and 10.85, which is why 10.8 is inside and -9.9 is not.
    // The point (-7, 0) is in the scene but left of the war area, which starts at -6.7.
    for (const auto& c : cases) {
        EXPECT_EQ(CommonSet::allInScene(c.p), c.all) << c.p.x << "," << c.p.y;
        EXPECT_EQ(CommonSet::allInOutScene(c.p), c.allOut) << c.p.x << "," << c.p.y;
        EXPECT_EQ(CommonSet::inScene(c.p), c.war) << c.p.x << "," << c.p.y;
    }
}

TEST_F(SingtonHelpers, TheFirstObjectIsKeptAndACopyDestroysItself) {
    // Cleared first, so the level of 1 checked below must come from adding the component.
    GameData::qishHBM = {};
    engine::GameObject* first = eng().createObject("CommonSet");
    auto* kept = first->addComponent<CommonSet>();
    EXPECT_EQ(CommonSet::Instance.get(), kept);
    EXPECT_TRUE(eng().isKeptAcrossScenes(first));
    EXPECT_EQ(GameData::qishHBM.level, 1);
    EXPECT_TRUE(kept->qishiList.empty());

    engine::GameObject* copy = eng().createObject("CommonSet");
    copy->addComponent<CommonSet>();
    // The copy is destroyed during the next step and not at once. The reference reads as false
    // after that, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> copyRef(copy);
    EXPECT_EQ(CommonSet::Instance.get(), kept);
    eng().step();
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(kept->sington, sd_);

    eng().destroyAllExceptKept();
    EXPECT_EQ(CommonSet::Instance.get(), kept);
}

}  // namespace
