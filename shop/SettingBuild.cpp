// Layout of the settings panel: the two sound switches, the reset, text and
// makers buttons, the developer wave-table check (only with the developer
// tools switched on), and the pop-ups, hidden until asked for.
#include "shop/SettingBuild.h"

#include <functional>
#include <string>

#include "core/GameSettings.h"
#include "core/LoadingScene.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lobby/LobbyUi.h"
#include "lobby/UISetting.h"
#include "shop/SetMgr.h"

namespace {

using namespace lobbyui;

const char* const kMakers =
    "制作团队\n\n"
    "策划：水晶守卫项目组\n"
    "程序：水晶守卫项目组\n"
    "美术：水晶守卫项目组\n"
    "音效：水晶守卫项目组\n\n"
    "感谢每一位守护水晶的玩家！";

// A hidden pop-up on its own backdrop; a tap on the backdrop only clicks.
GameObject* popup(Engine& e, GameObject* parent, const std::string& name, Vec2 size, SetMgr* set,
                  float shownScale = 1) {
    GameObject* p = modal(e, parent, name, size, shownScale);
    p->transform()->find("face")->gameObject()->addComponent<engine::Button>()->onClick.addListener(
        call(set, &SetMgr::clBlank));
    p->setActive(false);
    return p;
}

// A full text with its close button.
GameObject* textPanel(Engine& e, GameObject* parent, const std::string& name, const char* text, SetMgr* set,
                      void (SetMgr::*close)()) {
    GameObject* p = popup(e, parent, name, {1100, 640}, set);
    engine::Text* body = label(e, p, "body", text, 18, {0, 30}, {1040, 540});
    body->setAlignment(engine::TextAlign::Left);
    textButton(e, p, "btnClose", {0, -280}, {180, 56}, "关闭", call(set, close));
    return p;
}

}  // namespace

GameObject* buildSettingPanel(Engine& e, GameObject* canvas, UISetting* ui) {
    GameObject* panelObj = panel(e, canvas, "setting", "设置", ui, &UISetting::minorChaSetting);
    auto* set = panelObj->addComponent<SetMgr>();

    // Each switch shows the look of its state; a tap turns it to the other.
    label(e, panelObj, "musicTitle", "音乐", 30, {-160, 170}, {200, 64});
    set->musiOn = textButton(e, panelObj, "MusicOn", {80, 170}, {180, 64}, "开", call(set, &SetMgr::MusicOn), 28);
    set->musiOff = textButton(e, panelObj, "MusicOff", {80, 170}, {180, 64}, "关", call(set, &SetMgr::MusicOff), 28);
    label(e, panelObj, "effTitle", "音效", 30, {-160, 80}, {200, 64});
    set->effOn = textButton(e, panelObj, "EffOn", {80, 80}, {180, 64}, "开", call(set, &SetMgr::EffOn), 28);
    set->effOff = textButton(e, panelObj, "EffOff", {80, 80}, {180, 64}, "关", call(set, &SetMgr::EffOff), 28);
    set->musiOff->setActive(false);
    set->effOff->setActive(false);

    const struct {
        const char* name;
        const char* caption;
        void (SetMgr::*op)();
    } rows[] = {{"btnReset", "重置存档", &SetMgr::ResetData},
                {"btnAgree", "用户协议", &SetMgr::openTxtAgree},
                {"btnYinsi", "隐私政策", &SetMgr::openTxtYinsi},
                {"btnMaker", "制作团队", &SetMgr::clMaker}};
    float x = -420;
    for (const auto& r : rows) {
        textButton(e, panelObj, r.name, {x, -60}, {240, 70}, r.caption, call(set, r.op), 26);
        x += 280;
    }
    // The wave-table check is a developer tool.
    GameObject* test = textButton(e, panelObj, "btnTest", {0, -180}, {260, 64}, "检查波次表",
                                  [ref = engine::Ref<SetMgr>(set)] {
                                      if (SetMgr* s = ref.get()) s->clTest();
                                  });
    test->setActive(e.service<GameSettings>().debugPanel);

    GameObject* confirm = popup(e, panelObj, "confirm", {600, 320}, set);
    label(e, confirm, "txt", "重置后全部进度将被清除且无法恢复，确定要重置存档吗？", 26, {0, 60}, {540, 120});
    textButton(e, confirm, "btnYes", {-130, -90}, {200, 64}, "确定", call(set, &SetMgr::clYes));
    textButton(e, confirm, "btnNo", {130, -90}, {200, 64}, "取消", call(set, &SetMgr::clNo));
    set->confirm = confirm;

    // Built small: it opens at 2.2 times its size.
    GameObject* say = popup(e, panelObj, "saygood", {290, 160}, set, 2.2f);
    label(e, say, "txt", "喜欢《水晶守卫》吗？去商店给我们评个分吧！", 12, {0, 30}, {260, 60});
    textButton(e, say, "btnGo", {-68, -45}, {116, 40}, "去评分", call(set, &SetMgr::clGoSay), 12);
    textButton(e, say, "btnNext", {68, -45}, {116, 40}, "下次再说", call(set, &SetMgr::clNext), 12);
    set->saygood = say;

    // Built large: it opens at 0.6 of its size.
    GameObject* maker = popup(e, panelObj, "maker", {1000, 620}, set, 0.6f);
    label(e, maker, "txt", kMakers, 38, {0, 60}, {900, 420});
    textButton(e, maker, "btnClose", {0, -230}, {300, 90}, "关闭", call(set, &SetMgr::chaMaker), 38);
    set->maker = maker;

    set->agreeTxt = textPanel(e, panelObj, "agreeTxt", userAgreementText(), set, &SetMgr::chaTxtAgree);
    set->yinsiTxt = textPanel(e, panelObj, "yinsiTxt", privacyPolicyText(), set, &SetMgr::chaTxtYinsi);
    return panelObj;
}
