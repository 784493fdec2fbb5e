#pragma once
// The lobby's hero page on a fresh engine and save: open it through the menu,
// tap its controls by path, read its labels, and restart from the save file.
#include <string>

#include "core/PicsLevelMap.h"
#include "core/SingtonData.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "tests/lobby_shell/LobbyFixture.h"

class HeroPageTest : public LobbyTest {
protected:
    using HT = GameData::HeroType;

    static constexpr const char* kPage = "Canvas/hero";

    // The lobby, past its delayed start, with the hero page opened from the menu.
    void openHeroPage() {
        openLobby();
        stepSeconds(0.2);
        tapUi("Canvas/menu/btnHero");
        stepFrames(1);
    }

    void tap(const std::string& pathInPage) {
        tapUi(std::string(kPage) + "/" + pathInPage);
        stepFrames(1);
    }
    void tapHero(const std::string& key) { tap("heroList/heroBtn_" + key); }
    void tapAction() { tap("hero_mid/btnUp"); }

    SavedHeroMsg& hero(HT ht) { return *sd->s_dataObj(ht); }
    SavedHeroMsg& knight() { return hero(HT::Qishi); }

    std::string text(const std::string& pathInPage) {
        return object(std::string(kPage) + "/" + pathInPage)->getComponent<engine::Text>()->text();
    }
    static std::string text(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); }
    static std::string picture(const engine::Ref<engine::Image>& i) { return i ? i->sprite() : std::string(); }
    // Lit stars of the middle column.
    int litStars() {
        int n = 0;
        for (const auto& s : ui()->lsStar) n += picture(s) == GameData::cry_xing_on;
        return n;
    }
    // An inner pop-up placed on-screen (they are hidden by placing them away).
    static bool placedOn(const engine::Ref<engine::GameObject>& o) {
        return o && o->transform()->localPosition().x > -2000;
    }

    // The record as written to the save file.
    SaveData savedRecord() {
        EXPECT_TRUE(sd->flushSave());
        SingtonData::waitForWrites();
        auto file = dataFile(std::string(SingtonData::kSaveName));
        EXPECT_TRUE(file.has_value());
        return file ? SaveData::fromJson(*file) : SaveData{};
    }

    // A second start: the record in memory is dropped, read back from the
    // save file, and the lobby is built anew from it.
    void restart() {
        ASSERT_TRUE(sd->flushSave());
        SingtonData::waitForWrites();
        sd->mysaveData = SaveData();
        sd->LoadMyData();
        openHeroPage();
    }
};
