/*
 * Checks playback of skeleton clips whose lengths and repeat counts come from a CSV clip table.
 * knight() writes a table, attaches the component and records finished clips in completions; the
 * tests then play clips and count frames of 1/60 s. play() looks its clip up in the table, so a
 * missing clip, a missing table or a damaged one surfaces there as a ResourceError. The last test
 * feeds ClipTable::parse() directly to pin down the accepted line format.
 */
#include "engine/ClipTable.h"
#include "engine/ResourceError.h"
#include "engine/SkeletonAnimation.h"

#include "WorldTest.h"

namespace {

using engine::ResourceError;
using engine::SkeletonAnimation;
using world_test::WorldTest;

class SkeletonTest : public WorldTest {
protected:
    // A started object whose clip table is "knight".
    SkeletonAnimation* knight() {
        // The text also exercises the parser: a comment line, a left-out repeat count, and spaces
        // and a carriage return around a value.
        writeContent("assets/clips/knight.csv",
                     "# clip,seconds,repeat\n攻击,0.5\n待机,0.4,3\n移动, 0.25 \r\n死亡,1.0,1\n");
        auto* go = eng().createObject("Qishi");
        auto* a = go->addComponent<SkeletonAnimation>();
        a->setClipTable("knight");
        completions.clear();
        a->onComplete([this](const std::string& c) { completions.push_back(c); });
        // Run before any clip is played, so frame counts in the tests begin with the play call.
        frames(1);  // start runs
        return a;
    }
    std::vector<std::string> completions;
};

TEST_F(SkeletonTest, OneOffClipEndsAfterItsScaledLength) {
    SkeletonAnimation* a = knight();
    a->play("攻击", false, 2);  // 0.5 s at speed 2: 15 frames
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->currentClip(), "攻击");
    frames(14);
    EXPECT_TRUE(a->isPlaying());
    // clipTime() counts in the clip's own seconds, so speed is included: 14 frames at speed 2 are
    // 0.467 s of the 0.5 s clip.
    EXPECT_NEAR(a->clipTime(), 14 / 60.0 * 2, 1e-4);
    frames(1);
    EXPECT_FALSE(a->isPlaying());
    // The current clip is cleared at the end, while lastClip() and clipState() still tell what
    // ran.
    EXPECT_EQ(a->currentClip(), "");
    EXPECT_EQ(a->lastClip(), "攻击");
    EXPECT_EQ(completions, std::vector<std::string>{"攻击"});
    const auto st = a->clipState("攻击");
    EXPECT_FALSE(st.playing);
    EXPECT_TRUE(st.done);
    // A finished clip must not report its completion again.
    frames(10);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(SkeletonTest, LoopNotifiesEveryCycle) {
    SkeletonAnimation* a = knight();
    a->play("移动", true);
    frames(60);  // 4 cycles of 0.25 s
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(completions.size(), 4u);
    a->stop();
    EXPECT_FALSE(a->isPlaying());
    // Enough for two more cycles, so an unchanged count shows that stop() ended the loop without a
    // notification of its own.
    frames(30);
    EXPECT_EQ(completions.size(), 4u);
}

TEST_F(SkeletonTest, PlayWithRepeatRunsTheTablesCount) {
    SkeletonAnimation* a = knight();
    a->playWithRepeat("待机");  // 3 × 0.4 s
    // One run is 24 frames and three are 72, so frame 71 falls just before the third completion.
    // Each run notifies, not just the last.
    frames(71);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(completions.size(), 2u);
    frames(1);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(completions.size(), 3u);
}

TEST_F(SkeletonTest, SpeedAndTimeScale) {
    SkeletonAnimation* a = knight();
    a->play("死亡", false, 0.9f);
    // Replaces the speed given to play() instead of multiplying it: 1.0 s / 0.5 = 2 s. With 0.9 ×
    // 0.5 the clip would outlast the 60 frames below.
    a->setSpeed(0.5f);  // 2 s
    eng().time().setTimeScale(0);
    frames(200);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_DOUBLE_EQ(a->clipTime(), 0);
    eng().time().setTimeScale(2);  // 1 s of frames
    frames(59);
    EXPECT_TRUE(a->isPlaying());
    frames(1);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(SkeletonTest, ReplayFromCompletionListener) {
    SkeletonAnimation* a = knight();
    a->onComplete([a](const std::string& c) {
        // Starting a clip from inside the notification must survive the cleanup of the clip that
        // has just ended. The name check keeps the looping clip's own completions from restarting
        // it.
        if (c == "攻击") a->play("移动", true);
    });
    a->play("攻击", false);
    frames(30);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->currentClip(), "移动");
}

TEST_F(SkeletonTest, MissingClipOrTableIsAnError) {
    SkeletonAnimation* a = knight();
    try {
        a->play("飞行", false);
        // FAIL() returns from the test and throws nothing, so it cannot end up in the catch below.
        FAIL() << "no error";
    } catch (const ResourceError& e) {
        const std::string what = e.what();
        // The message has to name the clip, the table and the object, so that the faulty content
        // can be found from the text alone.
        EXPECT_NE(what.find("飞行"), std::string::npos) << what;
        EXPECT_NE(what.find("knight"), std::string::npos) << what;
        EXPECT_NE(what.find("Qishi"), std::string::npos) << what;
    }
    // A refused play leaves nothing running.
    EXPECT_FALSE(a->isPlaying());

    a->setClipTable("nosuch");
    try {
        a->play("攻击", false);
        FAIL() << "no error";
    } catch (const ResourceError& e) {
        EXPECT_NE(e.path().find("assets/clips/nosuch"), std::string::npos) << e.what();
        EXPECT_NE(e.askedBy().find("Qishi"), std::string::npos) << e.what();
        EXPECT_NE(e.askedBy().find("攻击"), std::string::npos) << e.what();
    }
    // An empty table name raises the same error type as a table that cannot be found.
    a->setClipTable("");
    EXPECT_THROW(a->play("攻击", false), ResourceError);
}

// A clip file that is there but damaged is not reported as missing: the error
// says it could not be read and why.
TEST_F(SkeletonTest, DamagedTableSaysWhatIsWrong) {
    const struct {
        const char* name;
        std::string text;
        const char* why;
    } cases[] = {
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(300, '\x7f'), "line 1"},
        {"bad seconds", "攻击,0.5\n待机,soon\n", "line 2 \"待机,soon\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a table file of its own: "broken_a" for "garbage" and "broken_b" for
        // "bad seconds".
        const std::string table = std::string("broken_") + (c.name[0] == 'g' ? "a" : "b");
        writeContent("assets/clips/" + table + ".csv", c.text);
        auto* a = eng().createObject("Loading")->addComponent<SkeletonAnimation>();
        a->setClipTable(table);
        try {
            a->play("攻击", false);
            FAIL() << "no error";
        } catch (const ResourceError& e) {
            const std::string what = e.what();
            EXPECT_FALSE(e.missing()) << what;
            EXPECT_EQ(what.find("missing"), std::string::npos) << what;
            EXPECT_NE(what.find("assets/clips/" + table + ".csv\" could not be read"), std::string::npos) << what;
            EXPECT_NE(what.find(c.why), std::string::npos) << what;
            EXPECT_NE(e.askedBy().find("Loading"), std::string::npos) << what;
            // Limits how much of a damaged file may be echoed in the message.
            EXPECT_LT(what.size(), 400u) << what;
        }
    }
}

TEST_F(SkeletonTest, MalformedTableLinesAreRefused) {
    // In order: no seconds, seconds that are not a number, negative seconds, a repeat of 0, an
    // empty name, and one field too many.
    const char* bad[] = {"攻击\n", "攻击,abc\n", "攻击,-1\n", "攻击,0.5,0\n", ",0.5\n", "攻击,0.5,2,9\n"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(engine::ClipTable::parse(text, "t"), ResourceError);
    }
    // Blank lines and comments are skipped, and a left-out repeat count means 1.
    const auto ok = engine::ClipTable::parse("\n# note\n攻击,0.5\n待机,1,2\n", "t");
    ASSERT_NE(ok.find("待机"), nullptr);
    EXPECT_EQ(ok.find("待机")->repeat, 2);
    EXPECT_EQ(ok.find("攻击")->repeat, 1);
    EXPECT_EQ(ok.find("移动"), nullptr);
}

}  // namespace
