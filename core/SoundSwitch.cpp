/*
 * Stores the new state in the caller's flag before saving, so SaveMyData runs with the change
 * already made.
 */
#include "core/SoundSwitch.h"

#include "core/SingtonData.h"
#include "engine/RefUi.h"

void setSoundSwitch(bool& flag, bool on, const engine::Ref<engine::GameObject>& onLook,
                    const engine::Ref<engine::GameObject>& offLook) {
    flag = on;
    engine::setShown(onLook, on);
    engine::setShown(offLook, !on);
    SingtonData::getInstance()->SaveMyData();
}
