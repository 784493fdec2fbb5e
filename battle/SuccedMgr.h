#pragma once
// The drop area of the battle's result panel: shows the drops of the battle
// and pays them into the save record.
#include "core/goodData.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class SingtonData;

class SuccedMgr : public engine::Behaviour {
public:
    // ---- Fields, in declaration order ----
    SingtonData* sington = nullptr;
    engine::Ref<engine::GameObject> dropNode;
    engine::Ref<engine::GameObject> drop1;  // special item: picture and "x" + count
    engine::Ref<engine::GameObject> drop2;  // gold amount
    engine::Ref<engine::GameObject> drop3;  // diamond amount, or the single good
    // The line shown in the drop area when a defeat pays nothing.
    engine::Ref<engine::GameObject> noDrop;
    bool ifGet = true;
    bool ifSucc = false;
    float rewardPer = 0;

    // 1 after a victory, 0 after a defeat: shows and pays the drops.
    void doShow(int sucess);
    // The doubled victory reward (video 31).
    void rewardTiao();
    // The defeat reward again (video 32).
    void rewardFail();
    // Pays one good in full, then saves.
    void getGood(const goodData& g);
    // Pays the rewardPer share of one good, then saves.
    void getGoodFail(const goodData& g);

    // The whole-number share of an amount paid after a defeat.
    int failShare(int count) const;

protected:
    void awake() override;
    void start() override;

private:
    void payInto(const goodData& g, int count);
    void setSpecialPicture(const goodData& g, bool roll);
    void hideSlots();
    void setPicture(engine::GameObject* slot, const std::string& path);
    engine::Routine delShow(float seconds, engine::Ref<engine::GameObject> slot);
    engine::Routine speedBack(float seconds);
    void reveal(float seconds, engine::GameObject* slot);
    void singleAgain(const goodData& g);

    bool victoryPaid_ = false;     // this scene's victory drops were paid
    bool tiaoPaid_ = false;        // the doubled victory reward was paid
    bool failPaid_ = false;        // the defeat reward was paid again
    bool defeatPaid_ = false;      // the defeat screen paid its share
    bool defeatItemPaid_ = false;  // the defeat screen paid the special item
};
