/*
 * Builds the debug panel's objects under the given canvas and wires them to one AtstUIM component.
 * The code field and confirm button form one group and the cheat buttons another; both groups are
 * handed to the component, which shows or hides them later. Button callbacks pass only a number,
 * so the order of the buttons here has to match the cases in AtstUIM.
 */
#include "tutorial/devtools/DebugPanelBuild.h"

#include <string>

#include "battle/UIManager.h"
#include "core/PicsButtons.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "tutorial/devtools/AtstUIM.h"

void buildDebugPanel(engine::Engine& e, engine::GameObject* canvas) {
    const engine::UiBuilder b{e, {GameData::uiPos_button, {0.45f, 0.2f, 0.2f, 0.95f}, 18, GameData::uiPos_panel}};
    engine::GameObject* root = b.node(canvas, "AtstUIM", {0, 40}, {1200, 400});
    auto* panel = root->addComponent<AtstUIM>();
    // The callbacks copy this reference and check it on each press, so they do not hold a bare
    // pointer to the panel.
    const engine::Ref<AtstUIM> ref(panel);

    // The code field and its confirm button, top left under the counters.
    engine::GameObject* pass = b.node(root, "passwor", {-440, 120}, {300, 50});
    engine::GameObject* fieldObj = b.image(pass, "field", {-40, 0}, {200, 46}, {0.95f, 0.95f, 0.95f, 0.9f});
    auto* field = fieldObj->addComponent<engine::InputField>();
    // A code has to fit into six characters to be typed here.
    field->setCharacterLimit(6);
    engine::Text* typed = b.fillText(fieldObj, "Text", "", 20, {0.1f, 0.1f, 0.1f, 1});
    // Neither text takes pointer hits, which leaves presses to the field image they lie on.
    typed->setRaycastTarget(false);
    engine::Text* hint = b.fillText(fieldObj, "Placeholder", "调试码", 20, {0.5f, 0.5f, 0.5f, 1});
    hint->setRaycastTarget(false);
    field->setTextComponent(typed);
    field->setPlaceholder(hint);
    b.button(pass, "btnSure", {110, 0}, {90, 46}, "确定", [ref] {
        if (AtstUIM* p = ref.get()) p->clSurePs();
    });
    // AtstUIM::start looks for the input field below this group and adds no listener if the
    // reference is empty.
    panel->passwor = pass;

    // The cheat buttons: a row of the eight by number, a row of the six crystal
    // skills, and the hero-list log.
    engine::GameObject* btns = b.node(root, "guaBtns", {0, -60}, {1200, 200});
    // Entry k - 1 labels case k of ATst2, so a change of order must be made in both places.
    const char* cheats[] = {"冰冻", "胜利", "慢放", "失败", "测试波", "召唤币", "下一波", "币+1.2倍速"};
    // The x centres run from -525 for k = 1 to 525 for k = 8, symmetric about the middle; a step
    // of 150 leaves gaps of 10 between buttons 140 wide.
    for (int k = 1; k <= 8; ++k)
        b.button(btns, "atst" + std::to_string(k), {-525.0f + 150.0f * float(k - 1), 60}, {140, 50}, cheats[k - 1],
                 [ref, k] {
                     if (AtstUIM* p = ref.get()) p->ATst2(k);
                 });
    for (int k = 1; k <= 6; ++k)
        b.button(btns, "kaiguai" + std::to_string(k), {-525.0f + 150.0f * float(k - 1), -10}, {140, 50},
                 "水晶技能" + std::to_string(k), [ref, k] {
                     if (AtstUIM* p = ref.get()) p->kaiguai(k);
                 });
    // Slot 6 of the lower row, at x = 375, comes right after the sixth crystal button at 225.
    b.button(btns, "btnTst", {-525.0f + 150.0f * 6, -10}, {140, 50}, "英雄列表", [ref] {
        if (AtstUIM* p = ref.get())
            if (UIManager* u = p->uim.get()) u->Tst();
    });
    // The group starts hidden; AtstUIM::unlock is what shows it.
    btns->setActive(false);
    panel->guaBtns = btns;
}
