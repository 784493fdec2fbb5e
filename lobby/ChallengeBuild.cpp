// The daily challenge panel, laid out for 1280 x 720: five columns, each the
// level's name, its button (child 0 the caption, child 1 the video sign) and
// its count for today; the waiting note below them.
#include "lobby/ChallengeBuild.h"

#include <string>

#include "core/PicsButtons.h"
#include "core/TextsNames.h"
#include "core/UiTools.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lobby/LobbyUi.h"
#include "lobby/UISetting.h"
#include "lobby/tiaozhan.h"

// Builds the panel and hands its objects to the tiaozhan component, which works on them later
// through its references. `ui` goes on to the panel helper along with the member that closes the
// page.
engine::GameObject* buildTiaozhanPanel(engine::Engine& e, engine::GameObject* canvas, UISetting* ui) {
    using namespace lobbyui;
    GameObject* p = panel(e, canvas, "tiaozhan", "挑战", ui, &UISetting::minochaTiaozhan);
    auto* tz = p->addComponent<tiaozhan>();
    // These three arrays are read with the same index, so entry i of each must belong to the same
    // column.
    void (tiaozhan::*taps[5])() = {&tiaozhan::clRond1, &tiaozhan::clRond2, &tiaozhan::clRond3, &tiaozhan::clRond4,
                                   &tiaozhan::clRond5};
    engine::Ref<GameObject>* buttons[5] = {&tz->btnRd1, &tz->btnRd2, &tz->btnRd3, &tz->btnRd4, &tz->btnRd5};
    engine::Ref<GameObject>* counts[5] = {&tz->txtLeft1, &tz->txtLeft2, &tz->txtLeft3, &tz->txtLeft4, &tz->txtLeft5};
    for (int i = 0; i < 5; ++i) {
        // Columns stand at -480, -240, 0, 240 and 480; boxes 220 wide leave a gap of 20.
        const float x = -480.0f + 240.0f * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        label(e, p, "name" + n, GameData::tzNames[static_cast<std::size_t>(i)], 28, {x, 110}, {220, 44});
        GameObject* b = button(e, p, "btnRd" + n, {x, -10}, {200, 80}, call(tz, taps[i]));
        dress(b, GameData::btnPos_hui);
        // The fifth column gets a fixed caption and no count, though its button is wired like the
        // others.
        label(e, b, "Text", i < 4 ? "" : "敬请期待", 26);                                     // child 0
        label(e, b, "vedio", "看视频再来一次", 20)->gameObject()->setActive(false);  // child 1
        *buttons[i] = b;
        *counts[i] = label(e, p, "txtLeft" + n, i < 4 ? tiaozhan::strLeft + "1" : "", 22, {x, -90}, {220, 36})
                         ->gameObject();
    }
    engine::Text* wait = label(e, p, "txtWait", tiaozhan::kWaitTime, 24, {0, -200}, {800, 40});
    wait->gameObject()->setActive(false);
    tz->txtWait = wait->gameObject();

    // The handler captures nothing and looks the component up on the owner when it runs, so no
    // panel pointer is kept here; an owner without the component is passed over.
    UiTools::setRewardHandler(10, [](GameObject& owner) {
        if (auto* t = owner.getComponent<tiaozhan>()) t->rewardVedio();
    });
    return p;
}
