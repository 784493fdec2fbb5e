/*
 * A plain value holder with no logic: each number starts at 0 and the scene list empty, so a
 * default-constructed object carries no tuning until something fills it.
 */
#pragma once
// Fishing configuration: speeds, depths, limits and the scenes.
#include <vector>

#include "core/Scene.h"

struct SystemConfig {
    double DropHookSpeed = 0;
    double RecycleHookSpeed = 0;
    double QuickRecycleSpeed = 0;
    int OfflineEarningsPerLevel = 0;
    double DepthPerLevel = 0;
    double FishSpeed = 0;
    std::vector<Scene> Scenes;
    int DepthPerLevelCountPerScene = 0;
    int MaxFishFoodCount = 0;
    int FindFishAward = 0;
    double GetFishInterval = 0;
    double HookMoveSpeed = 0;
    int MaxFishNetCount = 0;
    int MaxDepthLevel = 0;
    int MaxOffLineEarningsLevel = 0;
};
