/*
 * Follows a reward video from the load request through the show, countdown and close to the
 * payment of the screen that owns the reward. gomore holds the playing and waiting flags,
 * ZarvoScript the loaded and reward flags, and RewardVideoSdk runs the video and counts loads and
 * shows. The reward handlers write into paid, so a test sees both whether a payment came and which
 * object received it. After a close the payment is due at about 0.4 s and the next load at about
 * 0.7 s, and the tests check just before and after those moments.
 */
#include <map>
#include <string>
#include <vector>

#include "core/RewardVideoSdk.h"
#include "core/UiTools.h"
#include "core/ZarvoScript.h"
#include "core/gomore.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "tests/core_services/ServicesFixture.h"

class VideoTest : public ServicesTest {
protected:
    gomore* g = nullptr;
    ZarvoScript* z = nullptr;
    RewardVideoSdk* sdk = nullptr;
    std::vector<std::pair<int, std::string>> paid;  // reward type, owner object

    void SetUp() override {
        ServicesTest::SetUp();
        SingtonData::getInstance();
        g = makeGomore("");
        z = g->getComponent<ZarvoScript>();
        sdk = &engine().service<RewardVideoSdk>();
        // The waits in the tests are built on these two values: 1.1 s is enough to fill a load and
        // 2.1 s to watch a video to its end.
        sdk->config().fillDelay = 1;
        sdk->config().videoSeconds = 2;
        for (int t = 1; t <= 13; ++t)
            UiTools::setRewardHandler(t, [this, t](engine::GameObject& owner) { paid.emplace_back(t, owner.name()); });
    }
    void TearDown() override {
        // The handlers capture this fixture and are registered through a static function, so one
        // left behind could write into a destroyed object during a later test.
        for (int t = 1; t <= 13; ++t) UiTools::clearRewardHandler(t);
        ServicesTest::TearDown();
    }

    // The lobby's dispatcher with one screen object per reward owner.
    UiTools* lobbyTools() {
        // The name matters: lobby rewards find their dispatcher by it, and they are dropped when
        // no such object exists.
        engine::GameObject* go = engine().createObject("uiTools");
        UiTools* u = go->addComponent<UiTools>();
        const std::pair<engine::Ref<engine::GameObject>*, const char*> owners[] = {
            {&u->wcf, "wcf"}, {&u->shop, "shop"}, {&u->xuyuan, "xuyuan"}, {&u->qian, "qian"},
            {&u->skup, "skup"}, {&u->tiaozh, "tiaozh"}, {&u->uiset, "uiset"}, {&u->kapai, "kapai"},
            {&u->btnFresh, "btnFresh"}};
        for (const auto& [ref, name] : owners) *ref = engine().createObject(name);
        return u;
    }

    void loaded() {
        g->initSdk1();
        g->loadExVedioHeng1();
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(stepUntil([&] { return z->rewardVideoAdLoadSuccess; }));
    }

    // Steps until the close has been handled; returns the game time of it.
    double closeAndWait() {
        sdk->closeNow();
        // EXPECT is used because a fatal assertion cannot appear in a function that returns a
        // value.
        EXPECT_TRUE(stepUntil([&] { return !g->playing; }));
        return engine().time().timeExact();
    }

    void stepTo(double t) {
        // The target is an absolute game time, so frames already spent are not counted twice.
        // Going from closed + 0.35 to closed + 0.45 steps only about 0.1 s, and a target already
        // passed steps nothing.
        const double left = t - engine().time().timeExact();
        if (left > 0) stepSeconds(left);
    }
};

TEST_F(VideoTest, AVideoLoadsAfterTheFillDelayAndOnlyTheFirstLoadCounts) {
    // There is no initSdk1 call here: the load request has to initialise both objects itself, as
    // the flags below show.
    g->loadExVedioHeng1();
    EXPECT_TRUE(g->isInitSdk);
    EXPECT_TRUE(z->isInitSdk);
    EXPECT_TRUE(z->ifVedioInit);
    EXPECT_EQ(sdk->loadsIssued(), 1);
    stepSeconds(0.9);
    EXPECT_FALSE(z->rewardVideoAdLoadSuccess);
    // Had this second request restarted the fill, the ad would arrive at about 1.9 s instead of 1
    // s and the check at 1.1 s would fail.
    g->loadExVedioHeng1();
    stepSeconds(0.2);
    EXPECT_TRUE(z->rewardVideoAdLoadSuccess);
    EXPECT_EQ(sdk->loadsIssued(), 1);
}

TEST_F(VideoTest, WatchedVideoPaysItsScreenAfterTheCloseAndReloads) {
    lobbyTools();
    loaded();
    SingtonData* s = SingtonData::getInstance();
    const int task16 = s->getJobDt(16)->fishNum;
    g->showExVedio(2);
    EXPECT_TRUE(g->playing);
    EXPECT_TRUE(g->waiting);
    // Showing uses up the loaded ad at once, which is why the second call below neither shows a
    // video nor counts for task 16.
    EXPECT_FALSE(z->rewardVideoAdLoadSuccess);
    EXPECT_EQ(s->getJobDt(16)->fishNum, task16 + 1);
    g->showExVedio(2);  // nothing loaded: no second show
    EXPECT_EQ(sdk->showsIssued(), 1);
    EXPECT_EQ(s->getJobDt(16)->fishNum, task16 + 1);

    stepFrames(1);
    engine::GameObject* panel = engine().find(RewardVideoSdk::kPanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(sdk->secondsLeft(), 2);
    stepSeconds(2.1);
    // Running to the end only marks the reward as earned; nothing is paid until the panel has been
    // closed.
    EXPECT_TRUE(z->giveReward);
    EXPECT_TRUE(g->playing);  // the panel stays until closed

    tapUi(std::string(RewardVideoSdk::kPanelName) + "/btnClose");
    ASSERT_TRUE(stepUntil([&] { return !g->playing; }));
    const double closed = engine().time().timeExact();
    EXPECT_TRUE(g->waiting);
    EXPECT_EQ(engine().find(RewardVideoSdk::kPanelName), nullptr);
    // This pair of times encloses the payment at 0.4 s; the pair at 0.65 and 0.75 does the same
    // for the reload at 0.7 s.
    stepTo(closed + 0.35);
    EXPECT_TRUE(paid.empty());
    stepTo(closed + 0.45);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::make_pair(2, std::string("shop")));
    EXPECT_EQ(sdk->loadsIssued(), 1);
    stepTo(closed + 0.65);
    EXPECT_EQ(sdk->loadsIssued(), 1);
    // The service stays busy after the payment and becomes free only when the next load goes out.
    EXPECT_TRUE(g->waiting);
    stepTo(closed + 0.75);
    EXPECT_EQ(sdk->loadsIssued(), 2);
    EXPECT_FALSE(g->waiting);
    EXPECT_FALSE(z->giveReward);
    stepSeconds(1.1);
    EXPECT_TRUE(z->rewardVideoAdLoadSuccess);
}

TEST_F(VideoTest, ClosedEarlyPaysNothingButStillReloads) {
    lobbyTools();
    loaded();
    g->showExVedio(4);
    stepSeconds(0.5);
    const double closed = closeAndWait();
    // One second lies past both the payment and the reload time, so an empty list means the reward
    // was withheld, not merely late.
    stepTo(closed + 1);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(sdk->loadsIssued(), 2);
    EXPECT_FALSE(g->waiting);
}

TEST_F(VideoTest, EachLobbyRewardReachesItsOwnScreen) {
    lobbyTools();
    // Types 2, 3, 5 and 6 share the shop and 7 and 9 share qian, so the type is compared along
    // with the name.
    const std::map<int, std::string> owner = {
        {1, "wcf"},    {2, "shop"}, {3, "shop"},   {4, "xuyuan"}, {5, "shop"},  {6, "shop"},     {7, "qian"},
        {8, "skup"},   {9, "qian"}, {10, "tiaozh"}, {11, "uiset"}, {12, "btnFresh"}, {13, "kapai"}};
    for (const auto& [type, name] : owner) {
        SCOPED_TRACE(type);
        paid.clear();
        // Calling the hand-back directly skips the video, but its delay of about 0.4 s still
        // applies.
        g->giveResard(type);
        stepSeconds(0.45);
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0], std::make_pair(type, name));
    }
}

TEST_F(VideoTest, OtherTypesAreDropped) {
    UiTools* u = lobbyTools();
    for (int type : {0, 14, 20, 29, 30, 34, 40, -1}) {
        SCOPED_TRACE(type);
        g->giveResard(type);
        stepSeconds(0.45);
    }
    EXPECT_TRUE(paid.empty());
    // Types below 30 still save the record on their way through the lobby.
    stepFrames(1);
    // A save left over from the loop would make the later check pass by itself, so the record must
    // be settled first.
    ASSERT_FALSE(SingtonData::getInstance()->savePending());
    u->dobyReward(20);
    EXPECT_TRUE(SingtonData::getInstance()->savePending());
    EXPECT_TRUE(paid.empty());
}

TEST_F(VideoTest, LobbyTypesOutsideTheLobbyAreDropped) {
    // The handlers are still registered, so only the absence of a receiving object keeps paid
    // empty.
    for (int type : {0, 2, 31, 32, 33}) g->giveResard(type);  // no "uiTools", no battle screen
    stepSeconds(0.5);
    EXPECT_TRUE(paid.empty());
}

TEST_F(VideoTest, ScreensWithoutAHandlerYetGetNothing) {
    lobbyTools();
    // The shop object exists and is found, so the lack of a handler is the one thing that can stop
    // this payment.
    UiTools::clearRewardHandler(3);
    EXPECT_FALSE(UiTools::hasRewardHandler(3));
    g->giveResard(3);
    stepSeconds(0.45);
    EXPECT_TRUE(paid.empty());
}

TEST_F(VideoTest, TheHandBackWaitsWhileTheGameIsPaused) {
    lobbyTools();
    g->giveResard(7);
    // At scale 0 frames go by without game time advancing, so the delay must still be pending
    // after 120 of them.
    engine().time().setTimeScale(0);
    stepFrames(120);
    EXPECT_TRUE(paid.empty());
    engine().time().setTimeScale(1);
    stepSeconds(0.45);
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(VideoTest, AFailedLoadIsRetriedButNotDuringAShow) {
    sdk->config().failLoad = true;
    g->initSdk1();
    g->loadExVedioHeng1();
    stepSeconds(1.1);
    EXPECT_FALSE(z->rewardVideoAdLoadSuccess);
    EXPECT_EQ(sdk->loadsIssued(), 1);
    stepSeconds(4.7);
    EXPECT_EQ(sdk->loadsIssued(), 2);  // the 5 s check plus 0.7 s
    // Set by hand to imitate a running show. Twelve seconds cover at least two of the 5 s checks,
    // and neither may issue a load.
    g->playing = true;
    stepSeconds(12);
    EXPECT_EQ(sdk->loadsIssued(), 2);
    g->playing = false;
    sdk->config().failLoad = false;
    // The longest wait is 5 s to the next check, 0.7 s to the load and 1 s to fill, 6.7 s in all,
    // so 6.9 s is enough for one successful retry.
    stepSeconds(6.9);
    EXPECT_EQ(sdk->loadsIssued(), 3);
    EXPECT_TRUE(z->rewardVideoAdLoadSuccess);
}

TEST_F(VideoTest, AFailedPlayFreesTheServiceWithoutReward) {
    lobbyTools();
    loaded();
    sdk->config().failPlay = true;
    g->showExVedio(5);
    ASSERT_TRUE(stepUntil([&] { return !g->playing; }));
    const double failed = engine().time().timeExact();
    EXPECT_EQ(engine().find(RewardVideoSdk::kPanelName), nullptr);
    stepTo(failed + 0.75);
    EXPECT_FALSE(g->waiting);
    EXPECT_EQ(sdk->loadsIssued(), 2);
    // This has to be reset before the second show. The reload went out 0.7 s after the failure, so
    // its ad is ready about 1.7 s after it.
    sdk->config().failPlay = false;
    stepSeconds(1.1);
    ASSERT_TRUE(z->rewardVideoAdLoadSuccess);
    g->showExVedio(5);
    EXPECT_TRUE(g->playing);
    stepSeconds(2.2);
    const double closed = closeAndWait();
    stepTo(closed + 0.45);
    // Two shows but one payment: the failed one left nothing behind to be paid later.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].first, 5);
}

TEST_F(VideoTest, AFailedPlayFollowedByACloseIsHandledOnce) {
    lobbyTools();
    loaded();
    sdk->config().failPlay = true;
    // The SDK now reports a failure and then a close for the same show. Handling both would
    // schedule two reloads and bring the count to 3.
    sdk->config().closeAfterPlayFailure = true;
    g->showExVedio(6);
    ASSERT_TRUE(stepUntil([&] { return !g->playing; }));
    stepSeconds(1);
    EXPECT_EQ(sdk->loadsIssued(), 2);
    EXPECT_FALSE(g->waiting);
    EXPECT_TRUE(paid.empty());
}

TEST_F(VideoTest, NoReadyAdAtShowTimeDoesNotLeaveTheServiceStuck) {
    g->initSdk1();
    g->loadExVedioHeng1();
    sdk->config().fillDelay = 100;  // the SDK never fills
    z->rewardVideoAdLoadSuccess = true;  // yet the bridge believes it has one
    g->showExVedio(8);
    EXPECT_EQ(sdk->showsIssued(), 0);
    // No frame has been stepped yet, so the show call itself must take the flag back when the SDK
    // has no ad.
    EXPECT_FALSE(g->playing);
    stepSeconds(0.75);
    EXPECT_FALSE(g->waiting);
}

TEST_F(VideoTest, TheCountdownShowsTheSecondsLeft) {
    sdk->config().videoSeconds = 3;
    loaded();
    g->showExVedio(9);
    stepFrames(2);
    engine::GameObject* label = engine().find(std::string(RewardVideoSdk::kPanelName) + "/countdown/Text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<engine::Text>()->text(), "3");
    stepSeconds(1.5);
    // About 1.5 s remain and the label says 2, so the display rounds up and reaches 0 only when
    // the time is over.
    EXPECT_EQ(label->getComponent<engine::Text>()->text(), "2");
    stepSeconds(1.6);
    // 3.1 s have passed in a 3 s video: the count stops at 0 and the panel is still there, as it
    // waits for a close.
    EXPECT_EQ(label->getComponent<engine::Text>()->text(), "0");
    EXPECT_TRUE(z->giveReward);
}
