#pragma once
// The row of five building slots of a defence level in the pre-battle panel.
// Slots 1 and 2 are open; 3, 4 and 5 are bought once, in order.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class AudioManager;
class SingtonData;

class SelBuidMgr : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    static constexpr int kPrice3 = 200;
    static constexpr int kPrice4 = 400;
    static constexpr int kPrice5 = 600;

    std::vector<ObjRef> lsBtnBuid;  // five slots, each with a selBuidBtn
    int selRank = 1;
    ObjRef showBuid;  // the list, with a ShowBdMgr
    ObjRef btnLock3, btnLock4, btnLock5;
    ObjRef lockZuan4, lockZuan5;
    SingtonData* sington = nullptr;
    engine::Ref<AudioManager> audio_m;

    void clPosBuid(int rank);
    void setBySel(int id);
    void setBySelTch(int id);
    void clLockbtn3();
    void clLockbtn4();
    void clLockbtn5();
    void doInit();
    void setBdCfg();
    void handSameID() {}
    // Shows the covers of the slots not bought yet.
    void upLocks();

protected:
    void awake() override;
    void start() override;

private:
    void playSound(int number);
};
