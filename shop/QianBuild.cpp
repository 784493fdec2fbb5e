/*
 * Builds the sign-in panel and wires it to its QianMgr: a grid of day cells, two claim buttons,
 * the no-time notice and a tip box. A cell receives its day, manager and child objects first and
 * is then drawn by initSet. Clicks go to the manager or to the cell, and two handlers registered
 * at the end bring finished reward videos back to the manager.
 */
#include "shop/QianBuild.h"

#include <string>

#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/PicsCoins.h"
#include "core/SingtonData.h"
#include "core/UiTools.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "lobby/LobbyUi.h"
#include "lobby/UISetting.h"
#include "shop/DailyClock.h"
#include "shop/QianMgr.h"
#include "shop/qianBean.h"

using namespace lobbyui;

namespace {

const char* const kKeyPicture = "界面/签到/宝藏钥匙";
const char* const kClaimedPicture = "界面/通用界面/已领取";

// Kinds 4 and 5 show the logo of the hero and of the card that QianMgr::getGood unlocks for them.
// Kind 7, the key, has no case and uses the default picture.
std::string kindIcon(int kind) {
    switch (kind) {
        case 1:
            return GameData::uiPos_coin_zuan;
        case 2:
            return GameData::uiPos_coin_skTone;
        case 3:
            return GameData::uiPos_coin_crystl;
        case 4:
            return CommonSet::getHeroLogo(GameData::HeroType::Jujishou);
        case 5:
            return CommonSet::getCardLogo(3);
        default:
            return kKeyPicture;
    }
}

}  // namespace

engine::GameObject* buildQianPanel(Engine& e, GameObject* canvas, UISetting* ui) {
    GameObject* p = panel(e, canvas, "qiandao", "签到", ui, &UISetting::minochaQiandao);
    auto* mgr = p->addComponent<QianMgr>();
    mgr->hongMgr = ui->hdMgr;
    SingtonData* sd = SingtonData::getInstance();

    GameObject* grid = node(e, p, "days", {0, 55}, {1160, 410});
    for (int d = 1; d <= QianMgr::kDays; ++d) {
        // Days fill rows of seven from the top left. Day 9 gives c = 1 and r = 1, so its cell lies
        // at x -495 + 165 = -330 and y 157.5 - 105 = 52.5.
        const int c = (d - 1) % 7, r = (d - 1) / 7;
        engine::Image* bg = image(e, grid, "qianBean" + std::to_string(d),
                                  {-495 + 165 * static_cast<float>(c), 157.5f - 105 * static_cast<float>(r)}, {150, 95},
                                  {0.2f, 0.25f, 0.4f, 1});
        GameObject* cell = bg->gameObject();
        auto* b = cell->addComponent<qianBean>();
        b->dayRank = d;
        b->qian = mgr;
        const int kind = QianMgr::dayKind(d);
        label(e, cell, "date", "第" + std::to_string(d) + "天", 18, {-20, 36}, {100, 24});
        // The callback holds an engine reference and its own copy of kind, so it does not depend
        // on this loop's locals and does nothing once the manager is gone.
        GameObject* logo = button(e, cell, "logo", {-38, 0}, {44, 44}, [m = engine::Ref<QianMgr>(mgr), kind] {
            if (QianMgr* q = m.get()) q->showMsg(kind);
        });
        // Without a picture path the cell falls back to the reward's name from the table.
        if (const std::string icon = kindIcon(kind); !icon.empty())
            dress(logo, icon);
        else
            label(e, logo, "Text", sd->getQianData(d, "name"), 14);
        label(e, cell, "count", "X" + std::to_string(QianMgr::dayCount(d)), 20, {30, 0}, {74, 30});
        engine::Image* dark = image(e, cell, "bgHei", {0, 0}, {150, 95}, {0, 0, 0, 0.55f});
        b->bgHei = dark->gameObject();
        GameObject* tick = dress(image(e, cell, "gou", {55, 32}, {28, 28})->gameObject(), kClaimedPicture);
        b->gou = tick;
        b->btnBu = textButton(e, cell, "btnBu", {0, -35}, {120, 24}, "补签", call(b, &qianBean::clBuqian), 16);
        mgr->lsQBean.emplace_back(b);
        // Comes last in the loop, when the fields set above, the dark cover, tick and make-up
        // button among them, are filled.
        b->initSet();
    }

    mgr->btnGet = textButton(e, p, "btnGet", {-160, -230}, {240, 76}, "领 取", call(mgr, &QianMgr::clGet), 28);
    mgr->btnGet2 = textButton(e, p, "btnGet2", {160, -230}, {240, 76}, "双倍领取", call(mgr, &QianMgr::clGetDoub), 28);
    mgr->txtNet = label(e, p, "txtNet", DailyClock::kNoTime, 22, {0, -300}, {800, 36});
    // Hidden at first; QianMgr::doInit shows it when the network time is missing.
    mgr->txtNet->gameObject()->setActive(false);

    // The tip box is itself a button, so a click on it closes it before its timer does.
    GameObject* msg = button(e, p, "msgShow", {0, 55}, {520, 130}, call(mgr, &QianMgr::hideMsg), kPanel);
    mgr->texShow = label(e, msg, "texShow", "", 26, {0, 0}, {480, 100});
    msg->setActive(false);
    mgr->msgShow = msg;

    // The numbers are video ids, not reward kinds: 7 makes up a missed day, and 9 is the id
    // QianMgr::clGetDoub passes to askVideo. An owner without a QianMgr is ignored.
    UiTools::setRewardHandler(7, [](GameObject& owner) {
        if (auto* q = owner.getComponent<QianMgr>()) q->rewardBuqian();
    });
    UiTools::setRewardHandler(9, [](GameObject& owner) {
        if (auto* q = owner.getComponent<QianMgr>()) q->rewardDouble();
    });
    return p;
}
