#pragma once
// The component of a kind on the first active object with a tag: the one
// lookup of the managers and services a behaviour talks to.
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

// nullptr when no active object has the tag or it has no T.
template <class T> T* tagged(const Engine& e, std::string_view tag) {
    GameObject* go = e.findWithTag(tag);
    return go ? go->getComponent<T>() : nullptr;
}

// The same in the engine that is alive now.
template <class T> T* tagged(std::string_view tag) { return tagged<T>(Engine::current(), tag); }

}  // namespace engine
