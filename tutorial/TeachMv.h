#pragma once
// The walk step: its ring sends the knight to the marked place (the panel's own
// screen position); on arrival the waves and the perk picker start.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "tutorial/TeachPanel.h"

class UIManager;
class SpawnManager;
class AudioManager;

class TeachMv : public TeachPanel {
public:
    engine::Ref<UIManager> uim;
    engine::Ref<SpawnManager> spm;
    engine::Ref<AudioManager> audio;
    bool ifmoving = false;
    engine::Vec3 thisPos;
    ObjRef hero;
    ObjRef teachPanl;

    void clQuan();

protected:
    void start() override;
    void frame(float dt) override;

private:
    void sendKnight();
    bool sent_ = false;  // the knight has its order
};
