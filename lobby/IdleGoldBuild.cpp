/*
 * Builds the lobby's idle-gold parts: the scaled coin area, the box with rate and time counter,
 * and the pop-up for offline income. buildIdleGold and buildOffGold store what they make in
 * UISetting, whose methods the pop-up's buttons and reward handler call. makeBubble and makeCoin
 * each make one object under the area they are given and return it, leaving its placement to the
 * caller.
 */
#include "lobby/IdleGoldBuild.h"

#include <string>

#include "core/PicsCoins.h"
#include "core/UiTools.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lobby/LobbyUi.h"
#include "lobby/PaoGoldRun.h"
#include "lobby/UISetting.h"
#include "lobby/dan_gold.h"

using namespace lobbyui;

namespace idlegold {

namespace {

// The coin area counts in the old lobby's units, shown at 0.6 so that its
// counter spot (100, 1000) falls on the gold counter.
constexpr float kAreaScale = 0.6f;

}  // namespace

// kind sets size and name: 0 gives 90, 1 gives 125, 3 gives 155. Kinds 0 and 1 are both named
// paoGold_1, so the name cannot tell them apart.
GameObject* makeBubble(Engine& e, GameObject* area, int kind) {
    const float size = kind == 0 ? 90 : 110 + 15 * static_cast<float>(kind);
    const std::string name = "paoGold_" + std::to_string(kind == 0 ? 1 : kind);
    engine::Image* b = image(e, area, name, {0, 0}, {size, size}, engine::Color::white(), true, {0, 0});
    dress(b->gameObject(), "界面/大厅/金币泡泡");
    dress(image(e, b->gameObject(), "coin", {0, 0}, {size * 0.55f, size * 0.55f})->gameObject(),
          GameData::uiPos_coin_gold);
    b->gameObject()->addComponent<engine::Button>();
    b->gameObject()->addComponent<PaoGoldRun>();
    return b->gameObject();
}

GameObject* makeCoin(Engine& e, GameObject* area) {
    GameObject* c =
        dress(image(e, area, "paoGold_6", {0, 0}, {60, 60}, engine::Color::white(), false, {0, 0})->gameObject(),
              GameData::uiPos_coin_gold);
    c->addComponent<dan_gold>();
    return c;
}

void buildIdleGold(Engine& e, GameObject* canvas, UISetting* ui) {
    GameObject* area = node(e, canvas, "goldPage", {100, 80}, {2000, 1000}, {0, 0}, {0, 0});
    // The scale reaches all children: a 60 by 60 coin shows at 36 by 36.
    area->transform()->setLocalScale({kAreaScale, kAreaScale, 1});
    ui->goldPage = area;

    GameObject* box = image(e, canvas, "idleBox", {110, 320}, {320, 54}, kPanel)->gameObject();
    GameObject* rate = node(e, box, "guaGold", {-80, 0}, {150, 50});
    label(e, rate, "rate", "", 22, {0, 0}, {150, 40});
    ui->guaGold = rate;
    // Each number has its own label so it can be rewritten alone, while the colons stay fixed. The
    // five labels stand 26 apart, from x = 40 to 144.
    ui->guahour = label(e, box, "guahour", "00", 24, {40, 0}, {44, 40});
    label(e, box, "colon1", ":", 24, {66, 0}, {10, 40});
    ui->guamini = label(e, box, "guamini", "00", 24, {92, 0}, {44, 40});
    label(e, box, "colon2", ":", 24, {118, 0}, {10, 40});
    ui->guasecond = label(e, box, "guasecond", "00", 24, {144, 0}, {44, 40});
}

void buildOffGold(Engine& e, GameObject* canvas, UISetting* ui) {
    GameObject* pop = image(e, canvas, "uiOffgold", {0, 0}, {620, 400}, {0.1f, 0.12f, 0.2f, 1}, true)->gameObject();
    label(e, pop, "title", "离线收益", 32, {0, 150}, {400, 48});
    struct Entry {
        const char* name;
        float x;
        // Null means the picture is not known at build time; that icon stays undressed and goes to
        // ui->logoOher to be set later.
        const std::string* icon;
    } const entries[] = {
        {"gold", -200, &GameData::uiPos_coin_gold}, {"zuan", 0, &GameData::uiPos_coin_zuan}, {"oher", 200, nullptr}};
    for (const Entry& en : entries) {
        GameObject* n = node(e, pop, en.name, {en.x, 30}, {180, 170});
        engine::Image* icon = image(e, n, "icon", {0, 25}, {100, 100});
        if (en.icon) dress(icon->gameObject(), *en.icon);
        engine::Text* t = label(e, n, "Text", "", 26, {0, -60}, {180, 40});
        // Made a std::string so that == below compares the text and not two char pointers.
        const std::string key = en.name;
        if (key == "gold") {
            ui->txOffgold = t;
        } else if (key == "zuan") {
            ui->txOffZuan = t;
        } else {
            ui->txOffOher = t;
            ui->logoOher = icon;
        }
    }
    textButton(e, pop, "btnGet", {-130, -140}, {200, 64}, "领取", call(ui, &UISetting::getOffGold));
    ui->btnOffVedio =
        textButton(e, pop, "btnVedio", {130, -140}, {200, 64}, "双倍领取", call(ui, &UISetting::clVedioOffgold));
    ui->uiOffgold = pop;
    pop->setActive(false);

    // Acts on the owner it receives, which must carry UISetting or nothing happens. Number 8 is
    // taken by the skill tab's handler.
    UiTools::setRewardHandler(11, [](GameObject& owner) {
        if (auto* u = owner.getComponent<UISetting>()) u->rewardOffDouble();
    });
}

}  // namespace idlegold
