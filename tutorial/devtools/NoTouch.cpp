/*
 * Polls the primary pointer button once a frame and logs a line when it goes down.
 */
#include "tutorial/devtools/NoTouch.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"

void NoTouch::update() {
    if (engine().service<engine::Input>().getMouseButtonDown(0)) Click();
}

void NoTouch::Click() { engine::log::debug("Button..."); }
