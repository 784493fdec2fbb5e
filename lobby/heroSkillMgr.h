#pragma once
// The skill tab of the hero page: a hero's two passives and main skill with
// their levels 1 to 7 as rows of pips, upgrades for skill stones (level x 10)
// or by a rewarded video (free upgrades a day: SaveData::perUpNum), and the
// info pop-up of a skill at a level.
#include <array>

#include "core/GameEnums.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class AudioManager;
class SingtonData;
class UISetting;

class heroSkillMgr : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;
    using ImageRef = engine::Ref<engine::Image>;

    static constexpr int kMaxLevel = 7;

    GameData::HeroType ht = GameData::HeroType::Qishi;
    int sktp = 0;  // 0 passive 1, 1 passive 2, 2 main skill
    ObjRef showInfo, showSure, btnSure, btnVideo, tchSkShow;
    TextRef skStone, needUp;
    ImageRef bd1_logo, bd2_logo, msk_logo;
    ObjRef btn1, btn2, btn3;
    TextRef btn1TxNot, btn1TxUp, btn2TxNot, btn2TxUp, btn3TxNot, btn3TxUp;
    std::array<ImageRef, 6> lsQsk1{}, lsQsk2{}, lsQmsk{};
    ObjRef upQuan1, upQuan2, upQuan3;
    engine::Ref<UISetting> uim;
    engine::Ref<AudioManager> audio;
    SingtonData* sington = nullptr;

    void resetUi(int ht);
    void resetUi(GameData::HeroType h) { resetUi(static_cast<int>(h)); }
    void clUpbtn1();
    void clUpbtn2();
    void clUpbtn3();
    void setUiSure();
    void clUpSure();
    void clUpSVideo();
    void rewardVideo();
    void clQuan1(int lv);
    void clQuan2(int lv);
    void clQuan3(int lv);
    void reSetUnlock() {}
    // Closes the confirmation without an upgrade.
    void clCloseSure();

    // Level of skill `kind` (0, 1, 2) of the shown hero.
    int skillLevel(int kind);

protected:
    void start() override;

private:
    SingtonData* sd();
    int& levelRef(int kind);
    bool unlocked(int kind);
    void openSure(int kind, bool unlocked);
    void ring(int kind, int lv);
    void showPip(int kind, int lv);
    void play(int n);
};
