/*
 * Keeps the state that the press, tap and drag handlers share. The resting place and scale are
 * stored once, and each raise or return is worked out from them. The stock is not kept here but
 * asked from the panel manager by card id, so the shown number has to be refreshed after a change.
 */
#pragma once
// One button of the defence mode's built-card panel: a press raises it and
// makes its card the one to deploy; a tap on the field or a drag deploys it.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class SingtonData;
class AudioManager;
class SpawnManager;
class EffectManager;
class BuidUIMgr;

class buidDrag : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    int id = 0;
    // Preview of the card that follows the pointer; it exists only during a drag.
    engine::Ref<engine::GameObject> model;
    int lvel = 0;
    engine::Ref<engine::GameObject> buidNum;
    SingtonData* sington = nullptr;
    engine::Ref<AudioManager> audio_m;
    engine::Ref<SpawnManager> spm;
    engine::Ref<EffectManager> effm;
    engine::Ref<BuidUIMgr> bdMgr;
    engine::Vec3 herScale{1, 1, 1};
    engine::Vec3 herPos;
    // True while the button is raised. Field taps are acted on only in this state.
    bool ifSel = false;
    // Cover shown over the button when its stock is 0.
    engine::Ref<engine::GameObject> noShow;

    void dobyDown();
    void initById(int id);
    void initReborn(int count);
    void backToNosel();
    void backToSel();
    // To be called after a deployment; the refresh follows a moment later.
    void handChuAfter();
    int stock() const;

    void onPointerDown(engine::PointerEventData& e) override;
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;

protected:
    void awake() override;
    void update() override;

private:
    void setUp();
    void raise(float flashPeriod, float scaleTime);
    void upCount();
    engine::Routine afterDeploy();
    bool ready_ = false;
    // Set from the start of a drag to its release, to keep update from handling the same press.
    bool dragging_ = false;
};
