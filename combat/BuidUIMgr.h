#pragma once
// The defence mode's panel of built cards: one button per card chosen for the
// battle, each deploy using one unit of the card's built stock for good, with
// no summon coins. A revive gives back half of the units used.
#include <vector>

#include "combat/BattleLinks.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class SingtonData;
struct SavedCardMsg;

class BuidUIMgr : public engine::Behaviour, public BattleLinks {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    SingtonData* sington = nullptr;
    ObjRef buidBtn1, buidBtn2, buidBtn3, buidBtn4, buidBtn5;
    std::vector<ObjRef> lsBdBtns;
    std::vector<ObjRef> lsBdBtnOn;
    ObjRef zhezhao1, zhezhao2;
    // Shown for a while when no chosen card has a built unit left, saying why.
    ObjRef noStock;
    static inline const char* const kNothingBuilt = "没有已建造的单位，请先在卡牌中建造";
    static inline const char* const kNotChosen = "建筑位中没有已建造的单位，请在战前面板中选择";
    static constexpr float kNoteSeconds = 5;

    void showWhat();
    void rebornBuid();
    void clickAfter(float x, float y, float z, int cardId, engine::GameObject* button);
    void allBtnBack();
    void clAfter(int id);
    void cansSelAfter(int id);
    void hideAllZhe();
    void castCardSk(int id, float x, float y, float z);
    engine::GameObject* getZhe(int id) const;
    // Built units of card `id` (0 without a record).
    int stockOf(int id) const;
    // Shows the empty-stock note when no chosen card has a unit left.
    void upNoStock();

protected:
    void awake() override;
    void start() override;

private:
    SavedCardMsg* card(int id) const;
    engine::Routine soldierLater(int cardId, float x, float y, float z);
    engine::Routine hideNoStock();
    void playSound(int n);
    bool shown_ = false;
};
