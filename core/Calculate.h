#pragma once
// Random helpers of the fishing feature.
#include <vector>

class Calculate {
public:
    Calculate() = delete;

    // True when the probability is at least a random fraction from [0, 1].
    static bool CanCreateFish(float fishProbability);
    // 1 or -1 with equal chances.
    static int GetDir();
    static bool isHaveTheID(const std::vector<int>& idList, int currentId);
};
