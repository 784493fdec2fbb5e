// The idle-gold bubbles drift around the lobby's buttons, never over them: a tap
// on 冒险, the menu or the top bar's buttons reaches the button while bubbles are up.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "tests/lobby_forge/ForgeFixture.h"

namespace {

using engine::Rect;

struct Screen {
    int w, h;
};

bool overlap(const Rect& a, const Rect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x) > 0.5f &&
           std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y) > 0.5f;
}

std::string str(const Rect& r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
           std::to_string(int(r.height)) + ")";
}

class BubbleDrift : public ForgeLobby, public ::testing::WithParamInterface<Screen> {
protected:
    void configure(engine::EngineConfig& c) override {
        c.screenWidth = GetParam().w;
        c.screenHeight = GetParam().h;
    }
    // Twenty minutes away at 12 a minute: a handful of bubbles.
    void openWithBubbles() {
        sd->mysaveData.unlock_sc1_lv1 = 2;
        sd->mysaveData.timePaoLast = stampOf(now().addSeconds(-1200));
        openLobby();
        ASSERT_GE(bubbles().size(), 3u);
    }
    static Rect rectOf(engine::GameObject* go) { return engine::RectTransform::of(go)->screenRect(); }

    // The lobby's buttons: 冒险, the menu's row and the top bar's buttons.
    std::vector<engine::GameObject*> buttons() {
        std::vector<engine::GameObject*> out{object("Canvas/btnRound")};
        for (engine::Transform* t : object("Canvas/menu")->transform()->children()) out.push_back(t->gameObject());
        out.push_back(object("Canvas/top/btnQun"));
        out.push_back(object("Canvas/top/btnQuit"));
        return out;
    }
    bool mapOpen() { return active(ui()->jiemian); }
};

TEST_P(BubbleDrift, NoBubbleEverDriftsOverTheLobbysButtons) {
    openWithBubbles();
    const std::vector<engine::GameObject*> keep = buttons();
    const std::vector<PaoGoldRun*> all = bubbles();
    std::vector<float> travelled(all.size(), 0);
    const int seconds = 60;
    for (int f = 0; f < 60 * seconds; ++f) {
        std::vector<engine::Vec3> was;
        for (PaoGoldRun* b : all) was.push_back(b->pos);
        stepFrames(1);
        for (std::size_t i = 0; i < all.size(); ++i) {
            travelled[i] += (all[i]->pos - was[i]).length();
            const Rect br = rectOf(all[i]->gameObject());
            for (engine::GameObject* button : keep)
                ASSERT_FALSE(overlap(br, rectOf(button)))
                    << "second " << f / 60 << ": " << all[i]->gameObject()->name() << " " << str(br) << " over "
                    << button->name() << " " << str(rectOf(button));
        }
    }
    // They keep drifting (90 units a second, less the turns), none held at a button.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_GT(travelled[i], 0.8f * 90 * seconds) << "bubble " << i;
}

TEST_P(BubbleDrift, ABubbleBornOnTheAdventureButtonStepsOffItAndTheButtonOpensTheMap) {
    openWithBubbles();
    engine::GameObject* adventure = object("Canvas/btnRound");
    const Rect a = rectOf(adventure);
    const engine::Vec2 centre{a.x + a.width / 2, a.y + a.height / 2};
    // Every bubble set down on the button's centre, as the refresh may place it.
    const auto before = bubbles();
    for (PaoGoldRun* b : before) {
        const engine::Vec3 at = ui()->goldPage->transform()->inverseTransformPoint({centre.x, centre.y, 0});
        b->initSet(b->dir, at, b->price);
        EXPECT_FALSE(overlap(rectOf(b->gameObject()), a)) << b->gameObject()->name() << " " << str(rectOf(b->gameObject()));
    }
    stepFrames(30);
    tapAt(centre);
    stepFrames(2);
    EXPECT_TRUE(mapOpen()) << "the tap reached the button";
    EXPECT_EQ(bubbles().size(), before.size()) << "no bubble took the tap";
}

TEST_P(BubbleDrift, ABubbleFoundOverAButtonDriftsOffItAndStaysOff) {
    openWithBubbles();
    engine::GameObject* adventure = object("Canvas/btnRound");
    const Rect a = rectOf(adventure);
    // Over the button's centre (as after a change of the screen's size), heading right.
    PaoGoldRun* b = bubbles().front();
    b->pos = ui()->goldPage->transform()->inverseTransformPoint({a.x + a.width / 2, a.y + a.height / 2, 0});
    b->dir = {1, 0, 0};
    b->transform()->setLocalPosition(b->pos);
    int over = 0;
    for (int f = 0; f < 60 * 20; ++f) {
        stepFrames(1);
        if (!overlap(rectOf(b->gameObject()), a)) continue;
        ++over;
        ASSERT_EQ(over, f + 1) << "over the button again at frame " << f;
    }
    EXPECT_GT(over, 0);
    EXPECT_LT(over, 60 * 5) << "off the button within seconds";
}

TEST_P(BubbleDrift, TapsOnTheAdventureButtonOpenTheMapWhateverTheBubblesDo) {
    openWithBubbles();
    engine::GameObject* adventure = object("Canvas/btnRound");
    const Rect a = rectOf(adventure);
    const std::size_t count = bubbles().size();
    // A tap now and then over half a minute of drift, on the centre and near the corners.
    const engine::Vec2 spots[] = {{a.x + a.width / 2, a.y + a.height / 2},
                                  {a.x + 6, a.y + 6},
                                  {a.xMax() - 6, a.yMax() - 6},
                                  {a.x + 6, a.yMax() - 6},
                                  {a.xMax() - 6, a.y + 6}};
    for (int round = 0; round < 30; ++round) {
        stepFrames(57);
        tapAt(spots[round % 5]);
        stepFrames(1);
        ASSERT_TRUE(mapOpen()) << "tap " << round;
        tapUi("Canvas/jiemian/btnBack");
        stepFrames(1);
        ASSERT_FALSE(mapOpen());
    }
    EXPECT_EQ(bubbles().size(), count) << "no bubble took a tap";
}

INSTANTIATE_TEST_SUITE_P(Screens, BubbleDrift, ::testing::Values(Screen{1600, 720}, Screen{1280, 720}),
                         [](const auto& p) { return std::to_string(p.param.w) + "x" + std::to_string(p.param.h); });

}  // namespace
