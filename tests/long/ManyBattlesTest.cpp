// A thousand battles in one process, each followed by the way back to the
// lobby: after the first few the memory in use stays where it is.
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "battle/UIManager.h"
#include "battle/sanOneMgr.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/null/NullBackend.h"
#include "engine/null/NullRenderer.h"
#include "tests/support/GameTest.h"

namespace {

std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;  // small blocks and the large ones mapped on their own
}

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

class ManyBattles : public GameTest {
protected:
    void SetUp() override {
        engine::log::setSink([](engine::log::Level, std::string_view) {});
        GameTest::SetUp();
        engine::null::rendererOf(engine().backend())->setKeepFrames(false);
        skipTutorials();
        sd->ls_hero_WtOn = {GameData::HeroType::Qishi, GameData::HeroType::Fashi, GameData::HeroType::Nobody,
                            GameData::HeroType::Nobody};
    }
    void TearDown() override {
        GameTest::TearDown();
        engine::log::setSink({});
    }

    UIManager* ui() {
        engine::GameObject* go = engine().findWithTag(GameData::tagUi);
        return go ? go->getComponent<UIManager>() : nullptr;
    }

    // Level 1-2 from the lobby's start to the result screen (the first perk
    // card taken each time), then the result screen's way back to the lobby.
    void playOneBattle() {
        sd->sceneNum = 1;
        sd->roundNum = 2;
        sd->roundMod = GameData::RoundMod::basic;
        sd->reInitGameData(1, 2, GameData::RoundMod::basic);
        loadScene("Battle2");
        UIManager* u = ui();
        if (!u) throw std::runtime_error("no battle screen");
        const double end = engine().time().timeExact() + 1800;
        while (engine().time().timeExact() < end) {
            engine::GameObject* panel = u->uiSuccess.get();
            if (panel && panel->transform()->localPosition().y == 0) break;
            if (engine().time().timeScale() == 0) {
                sanOneMgr* p = u->sanOneUI ? u->sanOneUI->getComponent<sanOneMgr>() : nullptr;
                if (!p || !p->waitingChoice() || p->lsThisSan.empty()) throw std::runtime_error("battle froze");
                p->handClick(p->lsThisSan.front());
            }
            engine().step(kFrame);
        }
        u->backMainScene();
        for (int i = 0; i < 30 && engine().scenes().activeSceneName() != "0508"; ++i) stepFrames(1);
        stepFrames(30);
    }
};

TEST_F(ManyBattles, MemoryStaysFlatOverAThousandBattles) {
    constexpr int kBattles = 1000;
    constexpr int kSettled = 60;  // the bounded logs and caches have filled by then
    std::vector<std::size_t> heap, rss;
    for (int b = 0; b < kBattles; ++b) {
        playOneBattle();
        heap.push_back(heapInUse());
        rss.push_back(residentBytes());
    }
    const std::size_t heapSettled = *std::max_element(heap.begin() + kSettled - 5, heap.begin() + kSettled);
    const std::size_t heapEnd = *std::max_element(heap.end() - 5, heap.end());
    const std::size_t rssSettled = rss[kSettled - 1];
    const std::size_t rssEnd = rss.back();
    RecordProperty("heap_settled_KB", static_cast<int>(heapSettled / 1024));
    RecordProperty("heap_end_KB", static_cast<int>(heapEnd / 1024));
    RecordProperty("rss_settled_KB", static_cast<int>(rssSettled / 1024));
    RecordProperty("rss_end_KB", static_cast<int>(rssEnd / 1024));
    // About 5 KB a battle kept would be almost 5 MB here.
    EXPECT_LT(heapEnd, heapSettled + 256 * 1024) << "heap " << heapSettled << " -> " << heapEnd;
    EXPECT_LT(rssEnd, rssSettled + 1024 * 1024) << "resident " << rssSettled << " -> " << rssEnd;
}

}  // namespace
