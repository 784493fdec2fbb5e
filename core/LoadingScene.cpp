// The loading scene, laid out for 1280 x 720: background variants, cover
// animation, flashing logo, progress bar, start button, the agreement panel
// with its two full texts, the no-network panel, and the kept service objects.
#include "core/LoadingScene.h"

#include <functional>
#include <string>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/LoadingS.h"
#include "core/PicsButtons.h"
#include "core/gomore.h"
#include "core/loadBg.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Slider.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Adjacent literals join into one string with nothing between them, so a line break in the source
// is not one on screen; that takes an explicit \n, as in the full texts below.
const char* const kAgreeSummary =
    "欢迎来到《水晶守卫》！在您开始游戏之前，请仔细阅读《用户协议》和《隐私政策》。"
    "我们仅在提供游戏服务所必需的范围内处理您的信息：游戏进度只保存在您的设备上，"
    "联网仅用于校准时间和播放激励视频广告。点击“同意”即表示您已阅读并接受上述条款。";

// One text serves two readers: the agreement panel built below and callers of userAgreementText().
// An edit here reaches both.
const char* const kAgreeText =
    "用户协议\n\n"
    "一、协议的接受\n"
    "本协议是您与本游戏开发者之间关于使用本游戏及相关服务所订立的协议。您点击“同意”或开始使用本游戏，"
    "即视为您已阅读、理解并同意本协议的全部内容。\n\n"
    "二、游戏账号与数据\n"
    "本游戏为单机游戏，无需注册账号。您的游戏进度保存在设备的应用私有存储中；卸载游戏或清除应用数据"
    "将导致进度丢失，开发者无法为您恢复。\n\n"
    "三、用户行为规范\n"
    "您不得利用任何外挂、修改器或其他第三方工具篡改游戏数据或破坏游戏的正常运行，"
    "不得对本游戏进行反向工程、反编译或二次发行。\n\n"
    "四、虚拟物品\n"
    "游戏中的金币、钻石、道具等虚拟物品仅供在本游戏内使用，不具有现实货币价值，不得转让或兑换。\n\n"
    "五、广告服务\n"
    "本游戏提供可选的激励视频广告。观看完整视频后可获得相应奖励；广告内容由第三方广告平台提供，"
    "您与广告主之间的交易由您与其自行负责。\n\n"
    "六、免责声明\n"
    "因网络故障、设备故障、不可抗力等原因导致的服务中断或数据损失，开发者在法律允许的范围内不承担责任。\n\n"
    "七、协议的修改\n"
    "开发者可能适时修改本协议，修改后的协议将在游戏内公布。若您继续使用本游戏，即视为接受修改后的协议。\n\n"
    "八、适用法律\n"
    "本协议的订立、执行和解释均适用中华人民共和国法律。";

// This text describes behaviour: progress kept on the device, requests to a time server, data
// taken by advertisers. A change to one of those needs a matching change here.
const char* const kPrivacyText =
    "隐私政策\n\n"
    "我们非常重视您的个人信息和隐私保护。本政策说明本游戏如何处理与您有关的信息。\n\n"
    "一、我们处理的信息\n"
    "1. 游戏进度与设置：保存在您设备的应用私有存储中，不会上传到我们的服务器。\n"
    "2. 网络时间：游戏会定期访问时间服务器以读取当前时间，用于每日奖励和每日任务的重置；"
    "该请求不携带您的个人信息。\n"
    "3. 广告服务：当您选择观看激励视频时，第三方广告平台可能按照其自身的隐私政策收集设备信息"
    "（如设备型号、操作系统版本、网络状态），用于广告投放和反作弊。\n\n"
    "二、我们不会做的事\n"
    "我们不会收集您的姓名、电话号码、通讯录、位置等个人信息，不会出售或向无关第三方提供您的信息。\n\n"
    "三、未成年人保护\n"
    "若您是未满十四周岁的未成年人，请在监护人的陪同下阅读本政策，并在取得监护人同意后使用本游戏。\n\n"
    "四、您的权利\n"
    "您可以随时在设置中重置游戏数据，或卸载游戏以删除保存在设备上的全部数据。\n\n"
    "五、联系我们\n"
    "如您对本政策有任何疑问，可通过游戏内的玩家群与我们联系。";

}  // namespace

// Hands out a pointer to a string literal, which lives as long as the program, so callers may keep
// it and must not free it.
const char* userAgreementText() { return kAgreeText; }
const char* privacyPolicyText() { return kPrivacyText; }

namespace {

// A full text with its close button, hidden until asked for.
GameObject* textPanel(const engine::UiBuilder& b, GameObject* parent, const std::string& name, const char* text,
                      std::function<void()> onClose) {
    // Offsets count from the panel's centre. At 620 high it spans -310 to 310; the body takes -230
    // to 290 and the close button -298 to -242, which leaves a gap of 12 between them. A taller
    // body would run under the button.
    GameObject* p = b.image(parent, name, {0, 0}, {1000, 620}, {0.96f, 0.94f, 0.9f, 1});
    GameObject* body = b.node(p, "body", {0, 30}, {940, 520});
    b.label(body, text, 18, {0.15f, 0.15f, 0.15f, 1}, engine::TextAlign::Left);
    b.button(p, "btnClose", {0, -270}, {180, 56}, "关闭", std::move(onClose));
    // Switching off the root hides the body and the button with it, so one setActive on the
    // returned object opens or closes the whole panel.
    p->setActive(false);
    return p;
}

// A pop-up of this screen: a dimmer over the whole screen (it keeps the taps from
// what lies behind) and an opaque face; the pop-up's parts go on the dimmer, after the face.
GameObject* modal(const engine::UiBuilder& b, GameObject* parent, const std::string& name, engine::Vec2 size) {
    // Wider than the 1280 reference on purpose: the canvas matches height, so a 20:9 screen is 720
    // * 20 / 9 = 1600 units wide and is still covered to its edges.
    GameObject* dim = b.image(parent, name, {0, 0}, {1600, 900}, {0, 0, 0, 0.6f});
    b.image(dim, "face", {0, 0}, size, {0.1f, 0.12f, 0.2f, 1}, "界面/通用界面/面板");
    // The dimmer is returned, not the face, so hiding it removes both. Face and dimmer share a
    // centre, so offsets of parts placed on the dimmer also count from the middle of the face.
    return dim;
}

// Runs on each build of the loading scene, so whatever is added here must cope with being created
// again when the player returns to it.
void buildServices(engine::Engine& e) {
    // Each keeps its first instance across scene loads.
    GameObject* cs = e.createObject("CommonSet");
    cs->setTag(GameData::tagComm);
    cs->addComponent<CommonSet>();
    gomore::create(e);
    // The effect manager is optional: without a registered template the scene is built without it.
    if (e.templates().has("EffectManager")) e.templates().instantiate("EffectManager", {0, 0, 0});
}

// Builds the whole scene in code. Siblings on the canvas are drawn in order of creation, so
// backgrounds come first and the pop-ups last; moving a block changes what covers what.
void buildLoadingScene(engine::Engine& e) {
    engine::Engine::BuildScope scope(e);
    // Default button look. The start, agree and close buttons take this face and blue; the refuse
    // button and the two text links pass their own colour.
    const engine::UiBuilder b{e, {GameData::btnPos_lan, {0.22f, 0.36f, 0.62f, 0.95f}, 24, ""}};

    GameObject* camObj = e.createObject("Main Camera");
    camObj->setTag(GameData::tagMainCamera);
    camObj->transform()->setPosition({0, 0, -10});
    camObj->addComponent<engine::Camera>();

    AudioManager::create(e);
    buildServices(e);

    GameObject* canvasObj = e.createObject("Canvas");
    auto* canvas = canvasObj->addComponent<engine::Canvas>();
    canvas->referenceResolution = {1280, 720};
    // Matching height keeps the layout 720 units high on every screen, and only the width varies:
    // 1280 at 16:9, 960 at 4:3.
    canvas->matchWidthOrHeight = 1;
    // The rest of this function fills the fields of this component. The button callbacks capture
    // the raw pointer, which holds because the buttons sit under the same canvas object and go
    // away with it.
    LoadingS* ls = canvasObj->addComponent<LoadingS>();

    // Background variants: wide, tablet, narrow.
    const char* bgNames[] = {"bgShow", "bgShow2", "bgShow3"};
    // Runs parallel to bgNames: entry i receives the object named by entry i, so both arrays and
    // the loop bound must change together.
    engine::Ref<GameObject>* bgRefs[] = {&ls->bgShow, &ls->bgShow2, &ls->bgShow3};
    for (int i = 0; i < 3; ++i) {
        // Pictures are numbered from 1, so i = 0 loads the one ending in 1 into bgShow. All three
        // have the same size and stay active here; this builder does not choose between them.
        GameObject* bg = b.image(canvasObj, bgNames[i], {0, 0}, {1600, 900}, {0.12f, 0.16f, 0.28f, 1},
                                 std::string("界面/加载/背景") + std::to_string(i + 1));
        *bgRefs[i] = bg;
    }

    // Cover animation, then the title flicker.
    GameObject* cover = b.node(canvasObj, "cover", {0, 80}, {900, 400});
    cover->addComponent<engine::Image>()->setSprite("界面/加载/封面");
    auto* skel = cover->addComponent<engine::SkeletonAnimation>();
    skel->setClipTable("loadBg");
    auto* bgAnim = cover->addComponent<loadBg>();
    bgAnim->endType = 0;
    bgAnim->cavs = canvasObj;

    GameObject* logo = b.image(canvasObj, "logoshan", {0, 200}, {520, 180}, Color::white(), "界面/加载/标题");
    b.label(logo, "水晶守卫", 64, {1, 0.92f, 0.6f, 1});
    // Hidden from the start; the label is a child of the logo, so picture and title appear
    // together when the logo is switched on.
    logo->setActive(false);
    ls->logoshan = logo;

    // Progress bar.
    GameObject* slid = b.image(canvasObj, "slid", {0, -250}, {800, 28}, {0.1f, 0.1f, 0.12f, 0.9f});
    // The slider moves the fill's rectangle inside this area, and the area follows the bar, so
    // resizing the bar needs no change to the two inner objects.
    GameObject* area = b.fill(slid, "Fill Area");
    GameObject* fillObj = b.fill(area, "Fill");
    fillObj->addComponent<engine::Image>()->setColor({0.35f, 0.8f, 1, 1});
    auto* slider = slid->addComponent<engine::Slider>();
    slider->setFillRect(engine::RectTransform::of(fillObj));
    // Display only: the player must not be able to drag the loading progress.
    slider->setInteractable(false);
    // Sets the empty bar without raising a change event.
    slider->setValueWithoutNotify(0);
    ls->slid = slid;
    ls->m_pProgress = slider;

    // Sits on the same spot as the progress bar, so the two overlap whenever both are active. Both
    // references go to LoadingS for that reason.
    GameObject* btn = b.button(canvasObj, "btnStart", {0, -250}, {300, 80}, "开始游戏", [ls] { ls->clStar(); });
    ls->btn = btn;

    // User agreement.
    GameObject* agree = modal(b, canvasObj, "uiAgree", {860, 520});
    GameObject* title = b.node(agree, "title", {0, 210}, {800, 60});
    b.label(title, "用户协议与隐私政策", 34, {1, 0.9f, 0.6f, 1});
    GameObject* summary = b.node(agree, "summary", {0, 40}, {760, 240});
    b.label(summary, kAgreeSummary, 22, Color::white(), engine::TextAlign::Left);
    // Zero alpha makes the button face invisible, so only the title shows and it reads as a link
    // while still taking taps.
    b.button(agree, "btnTxtAgree", {-150, -110}, {240, 50}, "《用户协议》", [ls] { ls->openTxtAgree(); },
             {0, 0, 0, 0});
    b.button(agree, "btnTxtYinsi", {150, -110}, {240, 50}, "《隐私政策》", [ls] { ls->openTxtYinsi(); },
             {0, 0, 0, 0});
    b.button(agree, "btnNoAgree", {-160, -200}, {220, 64}, "不同意", [ls] { ls->clNoAgree(); },
             {0.45f, 0.45f, 0.5f, 0.95f});
    b.button(agree, "btnAgree", {160, -200}, {220, 64}, "同意", [ls] { ls->clAgree(); });
    agree->setActive(false);
    // From here on LoadingS alone decides when the panel appears, through this reference.
    ls->uiAgree = agree;
    // Both full texts are created after the agreement panel, as its siblings, so they open on top
    // of it and closing one uncovers the agreement again.
    ls->agreeTxt = textPanel(b, canvasObj, "agreeTxt", kAgreeText, [ls] { ls->chaTxtAgree(); });
    ls->yinsiTxt = textPanel(b, canvasObj, "yinsiTxt", kPrivacyText, [ls] { ls->chaTxtYinsi(); });

    // No network: shown at 2.3 times its size with a punch.
    GameObject* nonet = modal(b, canvasObj, "nonet", {300, 150});
    GameObject* msg = b.node(nonet, "msg", {0, 18}, {284, 100});
    b.label(msg, "网络连接失败\n请检查网络后重试", 9);
    b.button(nonet, "btnOk", {0, -53}, {80, 26}, "确定", [ls] { ls->chaNonet(); });
    nonet->setActive(false);
    ls->nonet = nonet;
}

}  // namespace

// Only stores the builder under the name; nothing is created until that scene is loaded. The
// explicit std::string is needed because a string_view does not convert to one implicitly.
void registerLoadingScene(engine::Engine& e) {
    e.scenes().registerScene(std::string(kLoadingSceneName), buildLoadingScene);
}
