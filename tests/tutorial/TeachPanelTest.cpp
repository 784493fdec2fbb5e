// The shared step-panel pattern: chunking, the reveal tick, the clocks; and
// the ring, the hand and the tap catcher.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SingtonData.h"
#include "core/TextsTutorial.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tests/support/CaseName.h"
#include "tests/support/FreshGameTest.h"
#include "tutorial/HerBaseNoSee.h"
#include "tutorial/PanelTchNe44.h"
#include "tutorial/QuanScale.h"
#include "tutorial/RealClock.h"
#include "tutorial/TeachPanel.h"
#include "tutorial/shoumove.h"

namespace {

// A panel that reveals one text on a chosen clock and counts its ticks.
class RevealPanel : public TeachPanel {
public:
    // Read through clock() rather than fixed at construction, so panel() can still choose the
    // clock after addComponent.
    Clock kind = Clock::frames;
    float threshold = 0.08f;
    int frames = 0;
    // The 1-based number of the frame in which reveal() returned true, or 0 while the text is
    // still running.
    int completedOn = 0;
    // Entry i is the label after frame i + 1, so the state after frame 5 is shown[4].
    std::vector<std::string> shown;  // the label after each frame

protected:
    void start() override {
        takeSington();
        step = 1;
    }
    // The frame is counted before the reveal and the label stored after it, so completedOn and
    // shown both include what this frame did.
    void frame(float dt) override {
        ++frames;
        // The step test comes first: once step is 2, reveal() is not called again and the finished
        // label stays as it is.
        if (step == 1 && reveal(dt, threshold, texShow.get())) {
            completedOn = frames;
            canClickNext = true;
            step = 2;
        }
        shown.push_back(label());
    }
    Clock clock() const override { return kind; }

public:
    std::string label() const { return texShow->getComponent<engine::Text>()->text(); }
};

class TeachPattern : public FreshGameTest {
protected:
    void SetUp() override {
        FreshGameTest::SetUp();
        sd = SingtonData::getInstance();
    }
    void TearDown() override {
        FreshGameTest::TearDown();
    }
    // Builds a root object with a Text child, the label the reveal writes to. The text, clock and
    // threshold are set before any caller steps a frame, so the first tick already sees them.
    RevealPanel* panel(const std::string& text, TeachPanel::Clock clock, float threshold) {
        engine::GameObject* go = engine().createObject("panel");
        auto* p = go->addComponent<RevealPanel>();
        engine::GameObject* label = engine().createObject("Text", go->transform());
        label->addComponent<engine::Text>();
        p->texShow = label;
        p->kind = clock;
        p->threshold = threshold;
        p->lsLag1 = TeachPanel::chunks(text);
        return p;
    }
    SingtonData* sd = nullptr;
};

TEST_F(TeachPattern, ChunksAreCutAtEveryBlank) {
    EXPECT_EQ(TeachPanel::chunks("快 醒 醒 ~"), (std::vector<std::string>{"快", "醒", "醒", "~"}));
    // Each blank cuts, including those at the ends and both of a pair: four blanks give five
    // chunks, three of them empty.
    EXPECT_EQ(TeachPanel::chunks(" a  b "), (std::vector<std::string>{"", "a", "", "b", ""}));
    const auto ne15 = TeachPanel::chunks(GameData::techNe15);
    // Stops the test before size() - 12 could wrap below zero in the loop. The loop then expects
    // twelve empty chunks at the end, which use up ticks without adding to the label.
    ASSERT_GE(ne15.size(), 14u);
    EXPECT_EQ(ne15.front(), "");
    for (std::size_t i = ne15.size() - 12; i < ne15.size(); ++i) EXPECT_EQ(ne15[i], "") << i;
}

// n chunks: the last shows on tick n, tick n + 1 completes; 0.02 a frame passes
// 0.08 on the 5th frame and 0.1 on the 6th.
struct TickCase {
    float threshold;
    int framesPerTick;
};
class RevealTick : public TeachPattern, public ::testing::WithParamInterface<TickCase> {};

// With k = 5 the four chunks appear on frames 5, 10, 15 and 20, and the text completes on frame
// 25. With k = 6 it completes on frame 30.
TEST_P(RevealTick, NChunksCompleteOnTickNPlusOne) {
    const TickCase c = GetParam();
    RevealPanel* p = panel(GameData::techNe1, TeachPanel::Clock::frames, c.threshold);  // 4 chunks
    engine().time().setTimeScale(0);  // the frames clock does not care
    // For k = 5 this is 28 steps: the 25 the reveal needs and three to spare. The check after it
    // keeps the indices into shown within range.
    stepFrames(1 + 5 * c.framesPerTick + 2);
    ASSERT_GE(p->frames, 5 * c.framesPerTick);
    const int k = c.framesPerTick;
    // Index k - 2 is the frame just before the first tick, so the label must still be empty there.
    EXPECT_EQ(p->shown[static_cast<std::size_t>(k - 2)], "");
    EXPECT_EQ(p->shown[static_cast<std::size_t>(k - 1)], "快");
    EXPECT_EQ(p->shown[static_cast<std::size_t>(2 * k - 1)], "快醒");
    EXPECT_EQ(p->shown[static_cast<std::size_t>(4 * k - 1)], "快醒醒~");
    EXPECT_EQ(p->completedOn, 5 * k);
    EXPECT_TRUE(p->canClickNext);
    EXPECT_EQ(p->label(), "快醒醒~") << "the label keeps the whole text";
    EXPECT_EQ(p->biao, 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, RevealTick, ::testing::Values(TickCase{0.08f, 5}, TickCase{0.1f, 6}), CaseName{});

TEST_F(TeachPattern, ALeadingBlankShowsNothingOnTheFirstTick) {
    RevealPanel* p = panel(" 好 啦", TeachPanel::Clock::frames, 0.08f);
    stepFrames(1 + 10);
    // A tick takes five frames at 0.08. Index 4 is the first tick, spent on the empty chunk, and
    // index 9 is the second, which brings the first word.
    EXPECT_EQ(p->shown[4], "");
    EXPECT_EQ(p->shown[9], "好");
}

// Three panels share the text and the threshold, so only the clock can make them differ.
TEST_F(TeachPattern, TheScaledClockStandsStillWhilePausedTheRealClockGoesOn) {
    RevealPanel* scaled = panel(GameData::techNe2, TeachPanel::Clock::scaled, 0.1f);
    RevealPanel* real = panel(GameData::techNe2, TeachPanel::Clock::real, 0.1f);
    RevealPanel* mixed = panel(GameData::techNe2, TeachPanel::Clock::mixed, 0.1f);
    engine().time().setTimeScale(0);
    // At 60 frames a second this is two seconds of real time, while scaled time does not advance.
    stepFrames(120);
    EXPECT_EQ(scaled->label(), "");
    EXPECT_FALSE(scaled->canClickNext);
    EXPECT_TRUE(real->canClickNext);
    EXPECT_TRUE(mixed->canClickNext);
    engine().time().setTimeScale(1);
    // The scaled panel must finish once time runs again, which shows that the pause held it back
    // and did not break it.
    stepFrames(60);
    EXPECT_TRUE(scaled->canClickNext);
}

TEST_F(TeachPattern, TheSpeedUpHintRevealsOnTheFramesClockWhilePaused) {
    engine::GameObject* go = engine().createObject("tchNe44");
    auto* p = go->addComponent<PanelTchNe44>();
    engine::GameObject* label = engine().createObject("Text", go->transform());
    label->addComponent<engine::Text>();
    p->texShow = label;
    engine().time().setTimeScale(0);
    // The test gives the panel no text, so the panel has to load techNe17 by itself; n is counted
    // from the same constant.
    const std::size_t n = TeachPanel::chunks(GameData::techNe17).size();
    stepFrames(1 + 5 * static_cast<int>(n));
    EXPECT_FALSE(p->canClickNext) << "one tick of five frames per chunk, then the completing tick";
    stepFrames(5);
    EXPECT_TRUE(p->canClickNext);
}

TEST(RealClockTest, FirstReadingOnlyRecordsThenDifferencesWhenLater) {
    RealClock c;
    // There is no earlier reading to subtract, so the result is 0 and not 2.
    EXPECT_EQ(c.tick(2.0f), 0.0f);
    EXPECT_FLOAT_EQ(c.tick(2.5f), 0.5f);
    EXPECT_FLOAT_EQ(c.tick(2.5f), 0.5f) << "not later: the previous difference again";
    // The difference is taken from 2.5. Subtracting two rounded floats does not give exactly 0.1,
    // hence the tolerance.
    EXPECT_NEAR(c.tick(2.6f), 0.1f, 1e-5f);
}

class RingHand : public TeachPattern {
protected:
    engine::GameObject* ui(const std::string& name) {
        engine::GameObject* go = engine().createObject(name);
        go->addComponent<engine::Image>();
        return go;
    }
};

TEST_F(RingHand, TheRingPulsesOnRealTimeWhilePausedAndTurnsAtTheBand) {
    engine::GameObject* go = ui("quan");
    auto* ring = go->addComponent<QuanScale>();
    engine().time().setTimeScale(0);
    stepFrames(2);
    const float s0 = go->transform()->localScale().x;
    stepFrames(12);  // a fifth of a second of real time, growing first
    // Twelve frames are 0.2 s, and at 0.15 a second the scale grows by 0.03. The margin of 0.003
    // is slightly more than one frame's growth of 0.0025.
    EXPECT_NEAR(go->transform()->localScale().x - s0, 0.03f, 0.003f);
    // Both start beyond the far side of the band, so the first reading replaces them.
    float lo = 10, hi = 0;
    // Ten seconds cover several swings: from 0.95 to 1.05 and back takes about 1.3 s at 0.15 a
    // second.
    for (int i = 0; i < 600; ++i) {
        stepFrames(1);
        lo = std::min(lo, go->transform()->localScale().x);
        hi = std::max(hi, go->transform()->localScale().x);
    }
    // The ring turns only after it has crossed the band, so the extremes lie a little outside 0.95
    // and 1.05, but by less than 0.01.
    EXPECT_GT(hi, 1.05f);
    EXPECT_LT(hi, 1.06f);
    EXPECT_LT(lo, 0.95f);
    EXPECT_GT(lo, 0.94f);
    // A long frame past the band turns it back at once.
    ring->nowScal = {1.2f, 1.2f, 1};
    // A growing speed is forced here, so a negative one after the next frame can only come from
    // the turn.
    ring->scSped = 0.15f;
    engine().time().setTimeScale(1);
    stepFrames(1);
    EXPECT_LT(ring->scSped, 0);
}

TEST_F(RingHand, TheHandGlidesAtSpeedTimesTenTurnsAfterItsLegAndResets) {
    engine::GameObject* go = ui("shou");
    auto* hand = go->addComponent<shoumove>();
    hand->speed = 3;
    hand->dir = {1, 0};
    // Far more than the roughly 90 units travelled below, so the hand cannot turn while its speed
    // is measured.
    hand->dis = 1000;
    engine().time().setTimeScale(0);
    stepFrames(2);
    const float x0 = go->transform()->localPosition().x;
    stepFrames(60);
    // Speed 3 times ten is 30 units a second, and 60 frames are one second.
    EXPECT_NEAR(go->transform()->localPosition().x - x0, 30, 1.5f) << "paused: real time";
    engine().time().setTimeScale(2);
    const float x1 = go->transform()->localPosition().x;
    stepFrames(60);
    EXPECT_NEAR(go->transform()->localPosition().x - x1, 60, 2) << "twice as fast at time scale 2";
    // The hand is already further than 20 from the start of its leg, so one frame is enough to
    // turn it.
    hand->dis = 20;
    stepFrames(1);
    EXPECT_LT(hand->dir.x, 0) << "turned after a leg longer than dis";
    engine().time().setTimeScale(0);
    const float before = hand->pos.x;
    hand->resetPos();
    EXPECT_FLOAT_EQ(hand->pos.x, before + 150);
    // The leg's start moves along with the position, so the next leg is measured from the new
    // place.
    EXPECT_FLOAT_EQ(hand->stpos.x, hand->pos.x);
    // The transform is read after a further frame; the tolerance of 2 covers the distance the hand
    // glides in it.
    stepFrames(1);
    EXPECT_NEAR(go->transform()->localPosition().x, before + 150, 2);
}

struct CatcherCase {
    int pam;
    bool closes;
    float scale;  // the time scale after the press
    // Also decides whether the save file is checked, since only that case writes the flag.
    bool speedSeen;
};
class Catcher : public TeachPattern, public ::testing::WithParamInterface<CatcherCase> {};

TEST_P(Catcher, APressActsByPam) {
    const CatcherCase c = GetParam();
    engine::GameObject* overlay = engine().createObject("overlay");
    engine::GameObject* go = engine().createObject("tourange", overlay->transform());
    auto* catcher = go->addComponent<HerBaseNoSee>();
    catcher->pam = c.pam;
    // With 1.5 stored and the engine paused at 0, a time scale of 1.5 after the press can only
    // have come from the stored value.
    sd->timescal = 1.5f;
    engine().time().setTimeScale(0);
    catcher->doByPam();
    stepFrames(1);
    EXPECT_EQ(overlay->activeSelf(), !c.closes);
    EXPECT_FLOAT_EQ(engine().time().timeScale(), c.scale);
    EXPECT_EQ(sd->mysaveData.haveTchSped, c.speedSeen);
    if (c.speedSeen) {
        const auto file = dataFile("saveDat1020.json");
        // Ends the test here if there is no file, because the next line dereferences it.
        ASSERT_TRUE(file);
        EXPECT_EQ(nlohmann::json::parse(*file).at("haveTchSped"), true);
    }
}

// Pam 3 lies outside the handled range: the overlay stays open, the battle stays paused and no
// flag is set.
INSTANTIATE_TEST_SUITE_P(Pam, Catcher,
                         ::testing::Values(CatcherCase{0, true, 0, false}, CatcherCase{1, true, 1.5f, false},
                                           CatcherCase{2, true, 0, true}, CatcherCase{3, false, 0, false}),
                         CaseName{});

}  // namespace
