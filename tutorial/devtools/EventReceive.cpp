/*
 * Writes the details of an attack event to the debug log, followed by the position of this object
 * and, if there is one, that of the sender. It changes neither of them.
 */
#include "tutorial/devtools/EventReceive.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace {

std::string xy(const engine::Vec3& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

}  // namespace

void EventReceive::TestFunc(engine::GameObject* sender, const AttackEventArgs& e) {
    // A null sender is allowed: the name is logged as empty and the last line, which needs the
    // sender's position, is skipped.
    const std::string name = sender ? sender->name() : std::string();
    engine::log::debug("游戏对象是：" + name + ";消息是：“" + e.message + "”，消息ID为：" + std::to_string(e.skill_ID) +
                       "攻击力" + std::to_string(e.skill_damage));
    engine::log::debug("此时位置：" + xy(transform()->position()));
    if (sender) engine::log::debug("敌人位置：" + xy(sender->transform()->position()));
}

// The pointer buttons are read and left without effect.
void EventReceive::update() {
    const auto& input = engine().service<engine::Input>();
    [[maybe_unused]] const bool primary = input.getMouseButtonDown(0);
    [[maybe_unused]] const bool secondary = input.getMouseButtonDown(1);
}
