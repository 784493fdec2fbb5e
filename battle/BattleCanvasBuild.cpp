// The interface canvas of the battle scene, laid out for 1280 x 720.
#include "battle/BattleCanvasBuild.h"

#include <functional>
#include <string>

#include "battle/CardData.h"
#include "battle/SuccedMgr.h"
#include "battle/UIManager.h"
#include "battle/card_Drag.h"
#include "battle/piaozi.h"
#include "battle/sanOneMgr.h"
#include "combat/BuidUIMgr.h"
#include "combat/CardMager.h"
#include "combat/Card_Drag2.h"
#include "combat/buidDrag.h"
#include "core/GameTags.h"
#include "core/PicsButtons.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// An inactive placeholder panel for tutorial content.
GameObject* hidden(const engine::UiBuilder& b, GameObject* parent, const std::string& name) {
    return b.hidden(parent, name, {0, 0}, {600, 200});
}

// The defence mode's panel of built cards: five buttons with their counts and
// empty masks, and the note shown while nothing built is left.
GameObject* buildBuiltPanel(const engine::UiBuilder& b, GameObject* canvasObj, UIManager* ui, engine::Color panelBg) {
    // Copies the placement masks out of the UIManager, so ui->zhezhao1 and ui->zhezhao2 must be
    // set before this runs. The panel is returned still inactive.
    GameObject* panel = b.node(canvasObj, "PanelCard5", {0, 90}, {900, 180}, {0.5f, 0});
    auto* mgr = panel->addComponent<BuidUIMgr>();
    mgr->zhezhao1 = ui->zhezhao1;
    mgr->zhezhao2 = ui->zhezhao2;
    // Pointers to the numbered fields let the loop fill them by index: button k goes to entry k -
    // 1.
    UIManager::ObjRef* btns[] = {&mgr->buidBtn1, &mgr->buidBtn2, &mgr->buidBtn3, &mgr->buidBtn4, &mgr->buidBtn5};
    for (int k = 1; k <= 5; ++k) {
        // Centres run -340, -170, 0, 170, 340; with buttons 130 wide that leaves gaps of 40.
        GameObject* btn = b.image(panel, "buidBtn" + std::to_string(k), {-340.0f + 170.0f * static_cast<float>(k - 1), 0},
                                  {130, 170}, engine::Color::white());
        auto* drag = btn->addComponent<buidDrag>();
        GameObject* num = b.image(btn, "buidNum", {0, -70}, {80, 30}, panelBg);
        // The count lies over the button's lower edge; without this it would catch the taps and
        // drags meant for the button. The mask below is set the same way.
        num->getComponent<engine::Image>()->setRaycastTarget(false);
        b.label(num, "x0", 20, {1, 0.85f, 0.2f, 1});
        drag->buidNum = num;
        GameObject* mask = b.image(btn, "noShow", {0, 0}, {130, 170}, {0, 0, 0, 0.6f});
        mask->getComponent<engine::Image>()->setRaycastTarget(false);
        mask->setActive(false);
        drag->noShow = mask;
        *btns[k - 1] = btn;
        // The list holds the same five buttons as the numbered fields, in the same order, so index
        // k - 1 means button k in both.
        mgr->lsBdBtns.emplace_back(btn);
    }
    // Above the buttons, never over them.
    GameObject* note = b.image(panel, "noStock", {0, 130}, {640, 60}, panelBg);
    // The note spans 100 to 160 above the panel's centre, while the buttons end at 85.
    note->getComponent<engine::Image>()->setRaycastTarget(false);
    b.label(note, BuidUIMgr::kNothingBuilt, 22);
    note->setActive(false);
    mgr->noStock = note;
    panel->setActive(false);
    return panel;
}

// The card mode's six-slot hand.
GameObject* buildSixHand(const engine::UiBuilder& b, GameObject* canvasObj, UIManager* ui) {
    // Shares its place and height with PanelCard3 and PanelCard5, at the bottom centre of the
    // canvas, so the three hands overlap if more than one is active. This one and PanelCard5 start
    // inactive.
    GameObject* panel = b.node(canvasObj, "PanelCard6", {0, 90}, {1000, 180}, {0.5f, 0});
    auto* mgr = panel->addComponent<CardMager>();
    mgr->zhezhao1 = ui->zhezhao1;
    mgr->zhezhao2 = ui->zhezhao2;
    for (int k = 1; k <= 6; ++k) {
        // Centres run from -400 to 400 in steps of 160, so cards 130 wide leave gaps of 30 and the
        // row's outer edges, at 465, stay inside the panel's 1000.
        GameObject* card = b.image(panel, "card" + std::to_string(k), {-400.0f + 160.0f * static_cast<float>(k - 1), 0},
                                   {130, 170}, engine::Color::white());
        auto* drag = card->addComponent<Card_Drag2>();
        // Each card keeps the panel object, which carries the CardMager, so a card can reach its
        // manager. Both which and rank start as the slot number counted from 1, while the
        // manager's cards array counts from 0.
        drag->cardM_Obj = panel;
        drag->which = k;
        drag->rank = k;
        mgr->cards[static_cast<std::size_t>(k - 1)] = card;
    }
    panel->setActive(false);
    return panel;
}

// Top bar: counters, next wave, speed, pause.
void buildTopBar(const engine::UiBuilder& b, GameObject* canvasObj, UIManager* ui, engine::Color panelBg) {
    // Anchored to the top edge: a centre 40 below it and a height of 80 put the bar flush with the
    // top of the screen. The tap handlers here hold ui as a bare pointer, which relies on the
    // UIManager sitting on canvasObj, the ancestor of these buttons.
    GameObject* top = b.node(canvasObj, "PanelTop", {0, -40}, {1280, 80}, {0.5f, 1});
    // The texts "0" and "1/4" are only starting values; the UIManager fields keep the boxes so
    // that the labels inside can be updated.
    ui->showZhao = b.panel(top, "ShowZhao", {-520, 0}, {180, 56}, panelBg);
    b.label(ui->showZhao.get(), "0", 28, {1, 0.85f, 0.2f, 1});
    b.image(ui->showZhao.get(), "icon", {-62, 0}, {40, 40}, engine::Color::white(), "战斗/界面/召唤币");
    ui->showWave = b.panel(top, "ShowWave", {-320, 0}, {180, 56}, panelBg);
    b.label(ui->showWave.get(), "1/4", 28);
    b.image(ui->showWave.get(), "icon", {-62, 0}, {40, 40}, engine::Color::white(), "战斗/界面/波数");
    // Unlike the other buttons of the bar, this one is not stored in a UIManager field. It starts
    // hidden, so its name and its place under PanelTop matter to code that looks it up.
    GameObject* nx = b.button(top, "ButtonNX", {0, -60}, {200, 64}, "下一波", [ui] { ui->ondClickNT(); });
    nx->setActive(false);
    ui->btnSpeed = b.button(top, "ButtonSpeed", {420, 0}, {110, 56}, "X1", [ui] { ui->clSpeed(); });
    ui->btnPause = b.button(top, "ButtonPause", {560, 0}, {110, 56}, "暂停", [ui] { ui->cl_puase(); });
    ui->startBtn = b.button(top, "ButtonStart", {0, -140}, {220, 72}, "开始", [ui] { ui->startGame1(); });
}

// Hero bar (left layout shown, right layout kept in step).
void buildHeroBar(const engine::UiBuilder& b, GameObject* canvasObj, UIManager* ui) {
    GameObject* heroLeft = b.node(canvasObj, "PanelHero", {70, 0}, {120, 420}, {0, 0.5f});
    GameObject* heroRight = b.node(canvasObj, "PanelHeroRight", {-70, 0}, {120, 420}, {1, 0.5f});
    // Both layouts exist from the start and their buttons call the same handlers, so changing
    // sides needs only a switch of the active panel. A button added to one side has to be added to
    // the other.
    heroRight->setActive(false);
    UIManager::ObjRef* lefts[] = {&ui->leftBtn_1, &ui->leftBtn_2, &ui->leftBtn_3};
    UIManager::ObjRef* rights[] = {&ui->rightBtn_1, &ui->rightBtn_2, &ui->rightBtn_3};
    UIManager::ObjRef* shades[] = {&ui->skBtn_per_1, &ui->skBtn_per_2, &ui->skBtn_per_3};
    for (int k = 1; k <= 3; ++k) {
        // Slots stand at 140, 0 and -140, from top to bottom. buildEnergyMeter later hangs its
        // masks on the left buttons by the same numbering.
        const float y = 140.0f - 140.0f * static_cast<float>(k - 1);
        const std::string n = std::to_string(k);
        // Takes k by value, because the handler runs long after the loop has moved on. The left
        // and right skill buttons of a slot get copies of the same handler.
        auto skill = [ui, k] {
            if (k == 1) ui->onHero1_skill();
            else if (k == 2) ui->onHero2_skill();
            else ui->onHero3_skill();
        };
        GameObject* left = b.button(heroLeft, "leftBtn_" + n, {0, y}, {100, 100}, "", [ui, k] { ui->onSelHero(k); },
                                    engine::Color::white());
        left->getComponent<engine::Image>()->setSprite("战斗/界面/英雄空位");  // until a hero takes the slot
        *lefts[k - 1] = left;
        // The energy meter's mask for this slot is built with the same position and size, {0, -62}
        // and {100, 28}; move or resize both together.
        b.button(left, "skill", {0, -62}, {100, 28}, "技能", skill);
        GameObject* shade = b.image(left, "shade", {0, 0}, {100, 100}, {0, 0, 0, 0.6f});
        GameObject* per = b.image(shade, "skBtn_per_" + n, {0, 0}, {100, 100}, {0.2f, 0.2f, 0.2f, 0.7f});
        // A filled image draws only the part its fill amount allows, so the cover can shrink or
        // grow gradually. Only the left buttons carry one.
        per->getComponent<engine::Image>()->setType(engine::Image::Type::Filled);
        *shades[k - 1] = per;
        GameObject* right = b.button(heroRight, "rightBtn_" + n, {0, y}, {100, 100}, "",
                                     [ui, k] { ui->onSelHero(k); }, engine::Color::white());
        right->getComponent<engine::Image>()->setSprite("战斗/界面/英雄空位");
        *rights[k - 1] = right;
        b.button(right, "skill", {0, -62}, {100, 28}, "技能", skill);
    }
}

// Hand panels by mode.
void buildHands(const engine::UiBuilder& b, GameObject* canvasObj, UIManager* ui, engine::Color panelBg) {
    // The centre is 90 above the bottom edge and the height is 180, so the panel rests on the
    // bottom of the screen. It is the only one of the three hands left active here.
    GameObject* hand = b.node(canvasObj, "PanelCard3", {0, 90}, {520, 180}, {0.5f, 0});
    ui->panalCard3 = hand;
    // Four parallel tables, one entry per card: the card, its dark cover, the filled cover and the
    // node that holds the filled cover. The loop writes entry k - 1 of each, so their order must
    // stay the same.
    UIManager::ObjRef* cards[] = {&ui->bingCard_1, &ui->bingCard_2, &ui->bingCard_3};
    UIManager::ObjRef* cardZhe[] = {&ui->bingCard_zhe1, &ui->bingCard_zhe2, &ui->bingCard_zhe3};
    UIManager::ObjRef* cardPer[] = {&ui->cardBtn_per_1, &ui->cardBtn_per_2, &ui->cardBtn_per_3};
    UIManager::ObjRef* cardFu[] = {&ui->cb_p1_fu, &ui->cb_p2_fu, &ui->cb_p3_fu};
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        GameObject* card = b.image(hand, "card" + n, {-170.0f + 170.0f * static_cast<float>(k - 1), 0}, {130, 170},
                                   engine::Color::white());
        card->addComponent<CardData>();
        card->addComponent<card_Drag>();
        GameObject* price = b.panel(card, "Price", {0, -70}, {80, 30}, panelBg);
        price->getComponent<engine::Image>()->setRaycastTarget(false);
        b.label(price, "", 20, {1, 0.85f, 0.2f, 1});  // the price comes with the dealt card
        GameObject* zhe = b.image(card, "zhe", {0, 0}, {130, 170}, {0, 0, 0, 0.5f});
        zhe->getComponent<engine::Image>()->setRaycastTarget(false);
        *cardZhe[k - 1] = zhe;
        // The filled cover sits in a node of its own, so it can be hidden or shown through that
        // node without touching its fill amount.
        GameObject* fu = b.node(card, "cb_p" + n + "_fu", {0, 0}, {130, 170});
        GameObject* per = b.image(fu, "cardBtn_per_" + n, {0, 0}, {130, 170}, {0, 0, 0, 0.55f});
        auto* perImg = per->getComponent<engine::Image>();
        perImg->setType(engine::Image::Type::Filled);
        perImg->setRaycastTarget(false);
        *cardPer[k - 1] = per;
        *cardFu[k - 1] = fu;
        *cards[k - 1] = card;
        card->setActive(false);  // an empty slot is not shown until the deal reveals it
    }
    GameObject* up = b.panel(hand, "upText", {-170, 120}, {260, 44}, panelBg);
    up->getComponent<engine::Image>()->setRaycastTarget(false);
    b.label(up, "选择卡牌，点击战场召唤", 18);
    up->setActive(false);
    ui->upText = up;
    // The other two hands are built here, after the masks have been stored in ui, because both
    // copy those references.
    ui->panalCard5 = buildBuiltPanel(b, canvasObj, ui, panelBg);
    ui->panalCard6 = buildSixHand(b, canvasObj, ui);
    ui->panalRtDown = b.node(canvasObj, "PanelRtDown", {-200, 90}, {300, 160}, {1, 0});
}

// Floating texts, popup, perk picker.
void buildPopups(const engine::UiBuilder& b, GameObject* canvasObj, UIManager* ui, engine::Color panelBg) {
    // The summon circles' prices, kept over the circles by the battle screen.
    GameObject* prices = b.node(canvasObj, "CirclePrices", {0, 0}, {10, 10});
    for (int k = 1; k <= 4; ++k) {
        // Each tag starts empty and hidden at the origin, and its index in circlePrices is k - 1.
        // Taps pass through it to the circle it will lie over.
        GameObject* tag = b.panel(prices, "price" + std::to_string(k), {0, 0}, {64, 28}, panelBg);
        tag->getComponent<engine::Image>()->setRaycastTarget(false);
        b.label(tag, "", 20, {1, 0.85f, 0.2f, 1});
        tag->setActive(false);
        ui->circlePrices.emplace_back(tag);
    }
    ui->piaozi = b.node(canvasObj, "piaozi", {0, 0}, {10, 10});
    ui->piaozi->addComponent<piaozi>();
    // The pop-up rises from 312 to 424 above its root: the root stands low
    // enough for the whole rise to stay on screen, under the top bar.
    GameObject* buzuRoot = b.node(canvasObj, "BuzuRoot", {0, -260}, {10, 10});
    // Parked far above the screen until it is needed. With the root at -260 the rise runs from 52
    // to 164 on the canvas, and the box, 70 high, tops out at 199, below the top bar's lower edge
    // at 280.
    GameObject* buzu = b.panel(buzuRoot, "Buzu", {0, 2200}, {360, 70}, {0.5f, 0.1f, 0.1f, 0.9f});
    buzu->getComponent<engine::Image>()->setRaycastTarget(false);
    buzu->transform()->setLocalPosition({0, 2200, 2});
    b.label(buzu, "召唤币不足", 28);
    ui->buzu = buzu;
    // While a deal is up the battle behind it is dimmed and takes no taps.
    GameObject* sanDim = b.image(canvasObj, "sanOneDim", {0, 0}, {1600, 900}, {0, 0, 0, 0.6f});
    sanDim->setActive(false);
    // Opaque: the counters and the field must not show through the cards.
    GameObject* sanOne = b.panel(canvasObj, "sanOneUI", {0, 0}, {720, 420}, {panelBg.r, panelBg.g, panelBg.b, 1});
    // The panel is moved out of sight instead of being deactivated, so it stays an active object
    // between deals.
    sanOne->transform()->setLocalPosition({0, 3000, 0});
    ui->sanOneUI = sanOne;
    auto* san = sanOne->addComponent<sanOneMgr>();
    // The picker keeps the dimmer because the two are siblings: moving the panel neither shows nor
    // hides the dimmer.
    san->dimmer = sanDim;
    // The panel opens at 1.6 times this size over the hand: the cards stand
    // above the hand's cards and the take-all button beside them, so a tap
    // meant for the hand never lands on a perk.
    b.label(b.node(sanOne, "Title", {0, 178}, {600, 50}), "三选一", 32);
    for (int k = 1; k <= 3; ++k) {
        // Opened at the canvas centre at 1.6 times the size, a card's lower edge is at 20 x 1.6 -
        // 130 x 1.6 = -176, and the top of the hand's cards is at -360 + 90 + 85 = -185. A lower
        // position or a taller card would soon overlap the hand.
        GameObject* bean = b.panel(sanOne, "bean" + std::to_string(k),
                                   {-230.0f + 230.0f * static_cast<float>(k - 1), 20}, {200, 260},
                                   {0.2f, 0.25f, 0.4f, 1});
        // dressPerkCard looks these children up by name: it hides "name", since the card's own
        // title replaces it, and takes over "show" for the description.
        b.label(b.node(bean, "name", {0, 90}, {190, 40}), "", 22);
        b.label(b.node(bean, "show", {0, -68}, {190, 110}), "", 18);  // under the logo
        san->lsBeans.emplace_back(bean);
    }
    // At 1.6 times the size this button begins at 416 - 160 = 256, to the right of the hand's last
    // card, which ends at 235. Because the field is set here, buildPerkPicker does not add a
    // second button.
    san->btnVedio = b.button(sanOne, "btnVedio", {260, -165}, {200, 56}, "全部获得", [san] { san->tapTakeAll(); });
}

// Pause panel.
void buildPausePanel(const engine::UiBuilder& b, GameObject* canvasObj, UIManager* ui) {
    GameObject* pause = b.image(canvasObj, "PanelPause", {0, 0}, {1280, 720}, {0, 0, 0, 0.6f});
    b.label(b.node(pause, "Title", {0, 220}, {400, 60}), "暂停", 40);
    b.button(pause, "ButtonResume", {0, -220}, {220, 70}, "继续", [ui] { ui->cha_pasue(); });
    ui->ps_music = b.node(pause, "ps_music", {-160, 100}, {160, 50});
    b.label(ui->ps_music.get(), "音乐", 26);
    // The on and off buttons of a setting share one spot, so just one of each pair should be
    // visible at a time. The sound-effect pair below follows the same rule.
    ui->musiOn = b.button(pause, "MusicOn", {40, 100}, {150, 56}, "开", [ui] { ui->MusicOn(); });
    ui->musiOff = b.button(pause, "MusicOff", {40, 100}, {150, 56}, "关", [ui] { ui->MusicOff(); });
    ui->ps_eff = b.node(pause, "ps_eff", {-160, 20}, {160, 50});
    b.label(ui->ps_eff.get(), "音效", 26);
    ui->effOn = b.button(pause, "EffOn", {40, 20}, {150, 56}, "开", [ui] { ui->EffOn(); });
    ui->effOff = b.button(pause, "EffOff", {40, 20}, {150, 56}, "关", [ui] { ui->EffOff(); });
    b.label(b.node(pause, "ps_bing", {-160, -60}, {160, 50}), "士兵", 26);
    ui->ps_cao_bing_left = b.button(pause, "ps_cao_bing_left", {0, -60}, {110, 56}, "左", [ui] { ui->cl_ps_bing_lf(); });
    ui->ps_cao_bing_right = b.button(pause, "ps_cao_bing_right", {130, -60}, {110, 56}, "右", [ui] { ui->cl_ps_bing_rt(); });
    ui->ps_cao_hero_left = b.node(pause, "ps_cao_hero_left", {0, -130}, {110, 56});
    ui->ps_cao_hero_right = b.node(pause, "ps_cao_hero_right", {130, -130}, {110, 56});
    pause->setActive(false);
    ui->puaseAll = pause;
}

// Result panel (parked out of sight).
void buildResultPanel(const engine::UiBuilder& b, GameObject* canvasObj, UIManager* ui) {
    // The two victory banners get a transparent box, so only their text and what is hung on them
    // shows; buildRewardScreen adds the victory animation as a child of each.
    const engine::Color clear{0, 0, 0, 0};
    GameObject* result = b.image(canvasObj, "uiSuccess", {0, 0}, {1280, 720}, {0, 0, 0, 0.7f});
    // Parked out of view but left active, like the perk panel. Position, not the active flag,
    // decides whether it is seen.
    result->transform()->setLocalPosition({0, 3000, 0});
    ui->uiSuccess = result;
    ui->sucBg1 = b.panel(result, "sucBg1", {0, 0}, {760, 520}, {0.18f, 0.22f, 0.34f, 1});
    ui->sucBg2 = b.panel(result, "sucBg2", {0, 0}, {760, 520}, {0.3f, 0.18f, 0.3f, 1});
    ui->suc_show1 = b.image(result, "suc_show1", {0, 200}, {420, 100}, clear);
    b.label(ui->suc_show1.get(), "胜利", 56, {1, 0.85f, 0.2f, 1});
    ui->suc_show2 = b.image(result, "suc_show2", {0, 200}, {420, 100}, clear);
    b.label(ui->suc_show2.get(), "胜利", 56, {1, 0.6f, 0.9f, 1});
    ui->fail_show = b.image(result, "fail_show", {0, 200}, {420, 100}, engine::Color::white());
    b.label(ui->fail_show.get(), "失败", 56, {0.9f, 0.3f, 0.3f, 1});
    GameObject* drops = b.node(result, "drops", {0, 20}, {700, 200});
    // buildRewardScreen finds this component and fills in only what is missing, so the drop node
    // and slots set here are the ones it goes on to use.
    auto* succ = result->addComponent<SuccedMgr>();
    succ->dropNode = drops;
    succ->noDrop = b.text(result, "noDrop", {0, 20}, {600, 60}, "本次战斗未获得奖励", 30, {0.85f, 0.88f, 0.95f, 1});
    succ->noDrop->setActive(false);
    // Slot k stands at -220, 0 or 220 and is stored as drop k. buildRewardScreen gives pictures by
    // the same order and hides the slots until they are revealed.
    UIManager::ObjRef* slots[] = {&succ->drop1, &succ->drop2, &succ->drop3};
    for (int k = 1; k <= 3; ++k) {
        // Drawn at a third of their size once revealed: 140 px pictures over 22 px counts.
        GameObject* slot = b.image(drops, "drop" + std::to_string(k), {-220.0f + 220.0f * static_cast<float>(k - 1), 0},
                                   {400, 400}, engine::Color::white());
        b.label(b.node(slot, "count", {0, -260}, {600, 110}), "", 64);
        *slots[k - 1] = slot;
    }
    GameObject* suc = b.node(result, "btnsSuc", {0, -190}, {700, 90});
    b.button(suc, "ButtonHome", {-230, 0}, {200, 70}, "返回", [ui] { ui->backMainScene(); });
    // The flag tells the two replays apart: true after a victory, false after a defeat.
    b.button(suc, "ButtonAgain", {0, 0}, {200, 70}, "再来一次", [ui] { ui->reGame(true); });
    ui->btnVedio = b.button(suc, "btnVedio", {230, 0}, {200, 70}, "双倍奖励", [ui] { ui->clGetDoubl(); });
    ui->btnsSuc = suc;
    GameObject* fail = b.node(result, "btnsFail", {0, -190}, {700, 90});
    b.button(fail, "ButtonHome", {-240, 0}, {200, 70}, "返回", [ui] { ui->backMainScene(); });
    b.button(fail, "ButtonRetry", {0, 0}, {200, 70}, "重新挑战", [ui] { ui->reGame(false); });
    // Stands on the same spot as the retry button and is created later, so it covers that button
    // while both are active.
    ui->btnFailReborn = b.button(fail, "btnFailReborn", {0, 0}, {200, 70}, "复活", [ui] { ui->clRebornGm(); });
    ui->btnFailReward = b.button(fail, "btnFailReward", {240, 0}, {200, 70}, "再领一次", [ui] { ui->clDoubleFail(); });
    ui->btnsFail = fail;
    ui->showTchFail = hidden(b, canvasObj, "showTchFail");
}

// Tutorial panels and marks (filled in by the guided tutorial).
void buildTeachMarks(const engine::UiBuilder& b, GameObject* canvasObj, UIManager* ui) {
    // Created last among the canvas's own panels, so the marks are drawn over the others. All
    // marks start inactive under this layer, and the UIManager fields are the way to reach them.
    GameObject* teach = b.node(canvasObj, "PanelTeach", {0, 0}, {1280, 720});
    ui->teachLayer = teach;
    ui->showTchNe1 = hidden(b, teach, "showTchNe1");
    ui->showTchNe2 = hidden(b, teach, "showTchNe2");
    ui->showTchNe61 = hidden(b, teach, "showTchNe61");
    ui->showTchNe62 = hidden(b, teach, "showTchNe62");
    ui->tchSpeed = hidden(b, teach, "tchSpeed");
    ui->tazuo1 = hidden(b, teach, "tazuo1");
    ui->tazuo2 = hidden(b, teach, "tazuo2");
    // Entry k - 1 must be field teach k, since the loop names the object after k: the third entry
    // becomes "teach3".
    UIManager::ObjRef* teaches[] = {&ui->teach1, &ui->teach2, &ui->teach3, &ui->teach4, &ui->teach5, &ui->teach6,
                                    &ui->teach7, &ui->teach8, &ui->teach9, &ui->teach10, &ui->teach11, &ui->teach12};
    for (int k = 1; k <= 12; ++k) *teaches[k - 1] = hidden(b, teach, "teach" + std::to_string(k));
    ui->teachLei_1 = hidden(b, teach, "teachLei_1");
    ui->teachLei_2 = hidden(b, teach, "teachLei_2");
    ui->teachLei_3 = hidden(b, teach, "teachLei_3");
    ui->teachBatl = hidden(b, teach, "teachBatl");
    ui->teachSk = hidden(b, teach, "teachSk");
}

}  // namespace

GameObject* buildBattleCanvas(engine::Engine& e, GameObject* shuijing) {
    engine::Engine::BuildScope scope(e);
    const engine::UiBuilder b{e, {GameData::uiPos_button, {0.22f, 0.36f, 0.62f, 0.95f}, 22, GameData::uiPos_panel}};
    const engine::Color panelBg{0.08f, 0.1f, 0.16f, 0.85f};

    GameObject* canvasObj = e.createObject("Canvas");
    canvasObj->setTag(GameData::tagUi);
    auto* canvas = canvasObj->addComponent<engine::Canvas>();
    canvas->referenceResolution = {1280, 720};
    // A value of 1 matches the height alone: the canvas is 720 units high on any screen and its
    // width follows the shape, 1600 units in a 1600 x 720 window. Side panels are therefore
    // anchored to the edges.
    canvas->matchWidthOrHeight = 1;
    // Added before any panel is built, because the builders write their objects into its fields
    // and their buttons call its methods.
    UIManager* ui = canvasObj->addComponent<UIManager>();
    ui->shuijing = shuijing;

    // Placement masks lie under everything and never catch the pointer.
    for (const char* n : {"zhezhao1", "zhezhao2"}) {
        GameObject* m = b.image(canvasObj, n, {0, 0}, {1280, 720}, {0.1f, 0.4f, 0.1f, 0.15f});
        m->getComponent<engine::Image>()->setRaycastTarget(false);
        (std::string(n) == "zhezhao1" ? ui->zhezhao1 : ui->zhezhao2) = m;
    }

    // The order of these calls is also the drawing order, as later siblings cover earlier ones:
    // pop-ups over the hands, the pause panel over both, then the result panel, with the tutorial
    // marks on top.
    buildTopBar(b, canvasObj, ui, panelBg);
    buildHeroBar(b, canvasObj, ui);
    buildHands(b, canvasObj, ui, panelBg);
    buildPopups(b, canvasObj, ui, panelBg);
    buildPausePanel(b, canvasObj, ui);
    buildResultPanel(b, canvasObj, ui);
    buildTeachMarks(b, canvasObj, ui);
    return canvasObj;
}
