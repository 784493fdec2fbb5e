/*
 * Builds the task panel: a scaled list of rows, a notice for missing network time and a reward
 * pop-up. The widgets are handed to JobMgr and to one jobBean per row, which fill in the texts
 * left empty or at 0 here. The notice starts hidden, and the pop-up's own button closes it.
 */
#include "shop/JobBuild.h"

#include <string>

#include "core/PicsCoins.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lobby/LobbyUi.h"
#include "lobby/UISetting.h"
#include "shop/JobMgr.h"
#include "shop/jobBean.h"

using namespace lobbyui;

namespace {

const engine::Color kRow{0.16f, 0.2f, 0.32f, 1};
const engine::Color kBarBack{0.06f, 0.07f, 0.12f, 1};
const engine::Color kBarFill{0.3f, 0.75f, 0.35f, 1};

jobBean* buildRow(Engine& e, GameObject* list, JobMgr* m, int id) {
    GameObject* row = image(e, list, "job" + std::to_string(id), {0, 0}, {700, 76}, kRow)->gameObject();
    auto* b = row->addComponent<jobBean>();
    b->jodID = id;
    // The row keeps its manager, and the manager lists the row in lsBeans, so each can reach the
    // other.
    b->jobBase = m;
    b->txtShow = label(e, row, "txtShow", "", 24, {-150, 14}, {380, 32});
    engine::Image* back = image(e, row, "barBack", {-150, -20}, {380, 14}, kBarBack);
    engine::Image* bar = image(e, back->gameObject(), "perBar", {0, 0}, {380, 14}, kBarFill);
    // Filled lets the bar show progress by how much of it is drawn, at an unchanged size. It is a
    // child of the dark back, so the two stay aligned.
    bar->setType(engine::Image::Type::Filled);
    b->perBar = bar;
    b->txtFish = label(e, row, "txtFish", "0", 22, {84, 0}, {60, 30});
    label(e, row, "slash", "/", 22, {122, 0}, {20, 30});
    b->txtNeed = label(e, row, "txtNeed", "0", 22, {160, 0}, {60, 30});
    b->btnGet = textButton(e, row, "btnGet", {265, 0}, {150, 56}, "进行中", call(b, &jobBean::clBtnGet));
    return b;
}

}  // namespace

GameObject* buildJobPanel(Engine& e, GameObject* canvas, UISetting* ui) {
    GameObject* p = panel(e, canvas, "renwu", "任务", ui, &UISetting::minorChaRenwu);
    auto* m = p->addComponent<JobMgr>();
    // `ui` is read directly, so it must not be null.
    m->canve = ui->hdMgr;
    // Two columns of nine rows 85 apart, shown at 0.8 so they fit under the title.
    GameObject* list = node(e, p, "list", {0, -20}, {1600, 730});
    list->transform()->setLocalScale({0.8f, 0.8f, 1});
    // Rows are 700 wide, so the columns span -730 to -30 and 30 to 730 and leave a gap of 60. Nine
    // rows from 330 downwards put the last one at 330 - 8 * 85 = -350.
    m->baseLeft = {-380, 330, 0};
    m->baseRight = {380, 330, 0};
    // Ids start at 1, so task n sits at index n - 1 of lsBeans.
    for (int id = 1; id <= JobMgr::kJobs; ++id) m->lsBeans.emplace_back(buildRow(e, list, m, id));

    m->noTime = label(e, p, "noTime", "正在获取网络时间，任务暂不可领取", 22, {0, -348}, {600, 30})->gameObject();
    m->noTime->setActive(false);

    GameObject* get = image(e, p, "showGet", {0, 0}, {520, 320}, {0.1f, 0.12f, 0.2f, 1}, true)->gameObject();
    label(e, get, "title", "获得奖励", 30, {0, 115}, {400, 44});
    // The three arrays run in parallel: index 0 is gold in drop1 at x -100, index 1 is diamonds in
    // drop2 at x 100.
    const std::string* icons[] = {&GameData::uiPos_coin_gold, &GameData::uiPos_coin_zuan};
    const char* names[] = {"drop1", "drop2"};
    engine::Ref<GameObject>* drops[] = {&m->drop1, &m->drop2};
    for (int i = 0; i < 2; ++i) {
        GameObject* d = node(e, get, names[i], {-100 + 200 * static_cast<float>(i), 15}, {160, 150});
        dress(image(e, d, "icon", {0, 20}, {90, 90})->gameObject(), *icons[i]);
        label(e, d, "Text", "", 26, {0, -55}, {160, 36});
        *drops[i] = d;
    }
    textButton(e, get, "btnOk", {0, -115}, {180, 60}, "确定", [ref = engine::Ref<GameObject>(get)] {
        if (GameObject* g = ref.get()) g->setActive(false);
    });
    m->showGet = get;
    return p;
}
