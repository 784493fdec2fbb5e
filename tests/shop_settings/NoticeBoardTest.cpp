// The notice board opened from the lobby menu shows its notice and closes.
#include <string>

#include "engine/Text.h"
#include "engine/Transform.h"
#include "tests/lobby_shell/LobbyFixture.h"

namespace {

TEST_F(LobbyTest, TheNoticeButtonOpensTheNoticeAndItsCloseButtonHidesIt) {
    openLobby();
    tapUi("Canvas/menu/btnGongao");
    stepFrames(1);
    UISetting* u = ui();
    EXPECT_EQ(u->gongao->transform()->position(), u->onlinePos_hero);
    EXPECT_EQ(engine().find("Canvas/gongao/notOpen"), nullptr);
    const std::string notice = object("Canvas/gongao/notice")->getComponent<engine::Text>()->text();
    EXPECT_NE(notice.find("玩法说明"), std::string::npos);
    EXPECT_NE(notice.find("版本说明"), std::string::npos);

    tapUi("Canvas/gongao/btnClose");
    stepFrames(1);
    EXPECT_EQ(u->gongao->transform()->position(), (engine::Vec3{-2100, 2100, 0}));
}

}  // namespace
