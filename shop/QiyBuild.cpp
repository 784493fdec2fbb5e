/*
 * Builds the wishing panel and connects its controls to QiyMgr. Three wish columns fill the
 * manager's wishes array with their button and countdown parts; the notices, result cells and coin
 * exchange are stored in further fields. The popups start hidden and are shown by the manager
 * later. A handler registered at the end returns a finished wish video to the manager.
 */
#include "shop/QiyBuild.h"

#include <string>

#include "core/PicsButtons.h"
#include "core/UiTools.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "lobby/LobbyUi.h"
#include "lobby/UISetting.h"
#include "shop/DailyClock.h"
#include "shop/QiyMgr.h"
#include "shop/qyGood.h"

using namespace lobbyui;

namespace {

// A wish: its button with caption and the countdown group drawn over it.
GameObject* wishColumn(Engine& e, GameObject* p, QiyMgr* mgr, int i, const std::string& name,
                       const std::string& caption, const std::string& note, void (QiyMgr::*click)()) {
    // The three columns are centred on the panel: i = 0, 1 and 2 give x = -380, 0 and 380.
    const float x = static_cast<float>(i - 1) * 380;
    // The slot filled here must match the index QiyMgr::dataOf uses: 0 for diamonds, 1 for items
    // and 2 for the video wish.
    QiyMgr::Wish& w = mgr->wishes[static_cast<std::size_t>(i)];
    GameObject* col = node(e, p, "wish" + std::to_string(i + 1), {x, 40}, {340, 420});
    label(e, col, "note", note, 22, {0, 150}, {320, 80});
    GameObject* b = button(e, col, name, {0, 0}, {260, 110}, call(mgr, click));
    dress(b, GameData::btnPos_lan);
    label(e, b, "Text", caption, 28);
    w.btn = b;
    GameObject* cd = node(e, col, i == 2 ? "tmObjAd" : "tmObj" + std::to_string(i + 1), {0, -100}, {200, 40});
    w.fen = label(e, cd, "fen", "00", 24, {-30, 0}, {50, 36});
    label(e, cd, "colon", ":", 24, {0, 0}, {10, 36});
    w.miao = label(e, cd, "miao", "00", 24, {30, 0}, {50, 36});
    // The countdown stays hidden until QiyMgr::startCountdown shows it; the zeros are placeholders
    // it overwrites.
    cd->setActive(false);
    w.tmObj = cd;
    return col;
}

}  // namespace

engine::GameObject* buildQiyPanel(Engine& e, GameObject* canvas, UISetting* ui) {
    GameObject* p = panel(e, canvas, "qiyuan", "许愿", ui, &UISetting::minorChaQiyuan);
    auto* mgr = p->addComponent<QiyMgr>();
    mgr->hongMgr = ui->hdMgr;

    wishColumn(e, p, mgr, 0, "btnZuan", "钻石许愿", "免费获得50钻石", &QiyMgr::clZuan);
    wishColumn(e, p, mgr, 1, "btnWu", "道具许愿", "免费获得随机道具", &QiyMgr::clWu);
    GameObject* gao = wishColumn(e, p, mgr, 2, "btnGao", "视频许愿", "观看视频获得250钻石和随机道具", &QiyMgr::clGao);
    label(e, gao, "txtGaoTip", "今日剩余", 20, {-50, -150}, {100, 30});
    // The texts "15" and "0/10" are placeholders too. QiyMgr::upUIbyData writes the remaining
    // wishes, and QiyMgr::start the coin progress.
    mgr->txtGao = label(e, gao, "txtGao", "15", 20, {40, -150}, {60, 30});
    label(e, gao, "gaoTip", "幸运币进度", 20, {-50, -185}, {120, 30});
    mgr->gaoTm = label(e, gao, "gaoTm", "0/10", 20, {50, -185}, {70, 30});

    textButton(e, p, "btnToubi", {-180, -250}, {240, 70}, "幸运币兑换", call(mgr, &QiyMgr::clToubi), 24);
    textButton(e, p, "btnMsg", {180, -250}, {240, 70}, "许愿说明", call(mgr, &QiyMgr::clMsg), 24);
    mgr->txtNet = label(e, p, "txtNet", DailyClock::kNoTime, 22, {0, -315}, {800, 36});
    mgr->txtNet->gameObject()->setActive(false);

    // The one-time wishing tip (the lobby's lessons fill it): over the whole screen.
    GameObject* tch = node(e, p, "tchQy", {0, 0}, {1280, 720});
    // QiyMgr::chekTch shows this once for a save, and clMsg hides it again.
    tch->setActive(false);
    mgr->tchQy = tch;

    GameObject* msg = button(e, p, "msgShow", {0, 0}, {760, 360}, call(mgr, &QiyMgr::hideMsg), kPanel);
    // The limits and waiting times are typed into this text, not taken from QiyMgr's constants, so
    // a change to those has to be repeated here.
    label(e, msg, "Text",
          "钻石许愿和道具许愿每日可用36次（首次48次），每次间隔2分钟；视频许愿每日15次，每次间隔30秒；"
          "每10次视频许愿获得1枚幸运币，幸运币越多兑换的奖励越好。",
          24, {0, 0}, {700, 300});
    msg->setActive(false);
    mgr->msgShow = msg;

    // Results: cells 0 to 9 in one row, cell 1 in the middle.
    GameObject* got = button(e, p, "showGet", {0, 0}, {900, 300}, call(mgr, &QiyMgr::hideGet), kPanel);
    label(e, got, "title", "获得奖励", 28, {0, 110}, {300, 40});
    // Cells 0 and 1 share the middle. Cells 2 and 3 go to the left and 4 and 5 to the right at
    // steps of 80, and 6 to 9 continue outwards on both sides.
    static constexpr float kCellX[10] = {0, 0, -80, -160, 80, 160, -240, -320, 240, 320};
    for (int k = 0; k < 10; ++k) {
        engine::Image* logo = image(e, got, "good" + std::to_string(k), {kCellX[k], 0}, {70, 70});
        auto* c = logo->gameObject()->addComponent<qyGood>();
        c->logo = logo;
        c->num = label(e, logo->gameObject(), "Text", "", 20, {0, -52}, {80, 28});
        // Cells start hidden, so an unused one does not show as an empty square when the box
        // opens.
        logo->gameObject()->setActive(false);
        // Cells are appended in order, so the index in lsShow equals k and picks the position from
        // kCellX.
        mgr->lsShow.emplace_back(c);
    }
    got->setActive(false);
    mgr->showGet = got;

    // The lucky-coin exchange.
    GameObject* cir = modal(e, p, "cirform", {600, 360});
    label(e, cir, "title", "幸运币兑换", 28, {0, 140}, {300, 40});
    label(e, cir, "ownTip", "拥有", 22, {-40, 90}, {80, 30});
    mgr->txtLcukShow = label(e, cir, "txtLcukShow", "0", 22, {40, 90}, {80, 30});
    textButton(e, cir, "btnDel", {-130, 20}, {70, 70}, "-", call(mgr, &QiyMgr::delNum), 32);
    mgr->txtLcuk = label(e, cir, "txtLcuk", "0", 30, {0, 20}, {120, 50});
    textButton(e, cir, "btnAdd", {130, 20}, {70, 70}, "+", call(mgr, &QiyMgr::addNum), 32);
    textButton(e, cir, "btnYes", {-110, -110}, {180, 64}, "兑 换", call(mgr, &QiyMgr::clYesCfm), 26);
    textButton(
        e, cir, "btnNo", {110, -110}, {180, 64}, "取 消",
        [m = engine::Ref<QiyMgr>(mgr)] {
            // Cancelling takes two calls, the sound and the closing, so it has a lambda of its own
            // in place of call(). The reference is tested because the manager may be gone.
            if (QiyMgr* q = m.get()) {
                q->audYes();
                q->hideCirform();
            }
        },
        26);
    cir->setActive(false);
    mgr->cirform = cir;

    // Id 4 is the one QiyMgr::clGao passes to askVideo; the two must stay equal for the reward to
    // arrive.
    UiTools::setRewardHandler(4, [](GameObject& owner) {
        if (auto* q = owner.getComponent<QiyMgr>()) q->rewardVedio();
    });
    return p;
}
