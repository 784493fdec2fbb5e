/*
 * Draws a fresh random fraction from the current engine for each chance or direction, and searches
 * id lists linearly.
 */
#include "core/Calculate.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Random.h"

// With 0.25, draws from 0 to 0.25 succeed; 1 or more succeeds at any draw.
bool Calculate::CanCreateFish(float fishProbability) {
    return fishProbability >= engine::Engine::current().random().value();
}

int Calculate::GetDir() {
    return engine::Engine::current().random().value() <= 0.5f ? 1 : -1;
}

bool Calculate::isHaveTheID(const std::vector<int>& idList, int currentId) {
    return std::find(idList.begin(), idList.end(), currentId) != idList.end();
}
