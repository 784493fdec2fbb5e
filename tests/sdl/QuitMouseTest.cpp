// Quitting the window with a paid treasure shell open: the program's end
// (endGame after the quit event) keeps what the shell shows in the save file.
#include <SDL2/SDL.h>

#include <string>

#include "apps/GameScenes.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "lobby/LobbyScene.h"
#include "shop/ShopMgr.h"
#include "tests/sdl/SdlGameFixture.h"

namespace sdltest {
namespace {

class QuitMouseTest : public SdlGameTest {};

TEST_F(QuitMouseTest, QuittingWithAPaidShellOpenKeepsItsItemsInTheSave) {
    engine().scenes().loadScene(kLobbySceneName);
    ASSERT_TRUE(stepUntilScene(kLobbySceneName));
    stepFrames(10);
    SaveData& sv = sd->mysaveData;
    sv.setZuan(300 - sv.getZuan());
    const int stonesBefore = sv.getSkup();
    const int crystalsBefore = sv.crystlNum;
    ASSERT_NO_FATAL_FAILURE(click("Canvas/menu/btnShop"));
    stepFrames(5);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/shop/btnBox300"));
    stepFrames(30);
    ShopMgr* shop = engine().find("Canvas/shop")->getComponent<ShopMgr>();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->lsBox1.size(), 5u);
    ASSERT_EQ(sv.getZuan(), 0);
    // The three shown items, as the save file must hold them.
    int stones = stonesBefore, crystals = crystalsBefore, others = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const goodData& g = shop->lsBox1[i];
        if (g.goodId == 3) stones += g.count;
        else if (g.goodId == 4) crystals += g.count;
        else ++others;
    }

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    stepFrames(1);
    ASSERT_TRUE(engine().quitRequested());
    ASSERT_TRUE(endGame(engine()));
    SingtonData::waitForWrites();
    const SaveData onDisk = SaveData::fromJson(saveFile());
    EXPECT_EQ(onDisk.getZuan(), 0);
    EXPECT_EQ(onDisk.getSkup(), stones);
    EXPECT_EQ(onDisk.crystlNum, crystals);
    EXPECT_EQ(onDisk, sv) << others << " other items";
}

}  // namespace
}  // namespace sdltest
