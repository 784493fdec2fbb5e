#pragma once
// The lobby with a network time the test sets, helpers for the save on disk and
// a restart of the game on the same data folder.
#include <string>
#include <vector>

#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "core/gomore.h"
#include "engine/DateTime.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/RefUi.h"
#include "lobby/PaoGoldRun.h"
#include "tests/lobby_shell/LobbyFixture.h"

class ForgeLobby : public LobbyTest {
protected:
    static inline const engine::DateTime kNow{2026, 12, 18, 9, 30, 0};

    void SetUp() override {
        LobbyTest::SetUp();
        sd->mysaveData.ifTchNe3 = false;
        makeClock(kNow);
    }

    // The kept time service, answering `now` and never asking a server.
    void makeClock(const engine::DateTime& now) {
        gomore* g = gomore::create(engine());
        g->timeUL.clear();
        g->reachable = [] { return true; };
        g->netTime = now;
    }
    void setNow(const engine::DateTime& now) { gomore::Instance->netTime = now; }
    engine::DateTime now() const { return gomore::Instance->netTime; }
    static std::string stampOf(const engine::DateTime& t) { return CommonSet::GetTimeStamp(t); }

    // The record as the file holds it.
    SaveData savedRecord() {
        EXPECT_TRUE(sd->flushSave());
        auto text = dataFile("saveDat1020.json");
        EXPECT_TRUE(text.has_value());
        return text ? SaveData::fromJson(*text) : SaveData{};
    }

    // The game started again on the same data folder, back in the lobby.
    void restart() {
        const engine::DateTime t = now();
        closeAndReload();
        gomore::Instance->netTime = t;
        openLobby();
    }

    void unlockForge() { sd->mysaveData.unlock_sc1_lv1 = 5; }

    // The bubbles in the coin area not yet burst.
    std::vector<PaoGoldRun*> bubbles() {
        std::vector<PaoGoldRun*> out;
        for (engine::Transform* t : ui()->goldPage->transform()->children())
            if (auto* b = t->gameObject()->getComponent<PaoGoldRun>(); b && !b->burst) out.push_back(b);
        return out;
    }
    int bubbleGold() {
        int sum = 0;
        for (PaoGoldRun* b : bubbles()) sum += b->price;
        return sum;
    }
    // Taps every bubble where it floats, then waits for the coins.
    void tapAllBubbles() {
        for (int tries = 0; tries < 200 && !bubbles().empty(); ++tries) {
            PaoGoldRun* b = bubbles().front();
            tapAt(b->gameObject()->getComponent<engine::RectTransform>()->screenCenter());
        }
        EXPECT_TRUE(bubbles().empty());
        waitForCoins();
    }
    void waitForCoins() {
        for (int i = 0; i < 900 && ui()->goldPage->transform()->childCount() > 0; ++i) stepFrames(1);
        EXPECT_EQ(ui()->goldPage->transform()->childCount(), 0);
    }

    // A drag of the pointer from a to b over a few frames.
    void drag(engine::Vec2 a, engine::Vec2 b, int frames = 8) {
        pressAt(a);
        auto& input = engine().service<engine::Input>();
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            input.injectPointerMove({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            stepFrames(1);
        }
        releaseAt(b);
    }

    static std::string text(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); }
};
