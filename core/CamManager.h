#pragma once
// Fits the orthographic camera on its object to the screen class, once at start.
#include "engine/Behaviour.h"

class SingtonData;

class CamManager : public engine::Behaviour {
public:
    SingtonData* sington = nullptr;

    // Orthographic size of a screen class; 0 for a class left unchanged.
    static float sizeFor(int scType);

protected:
    void start() override;
};
