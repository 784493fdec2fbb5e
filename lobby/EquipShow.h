#pragma once
// The detail pop-up of one equipment piece on the hero page: name, icon, stat
// lines and suit block, with the buttons that wear (1), take off or replace
// (3) it. Its buttons call back into the lobby's equipment panel.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class SingtonData;
class UISetting;

class EquipShow : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;

    // Interface pixels of one unit of the pop-ups' offsets.
    static constexpr float kUnit = 60;

    int id = 0;
    int btnType = 0;
    int ht = 0;
    engine::Ref<UISetting> uim;
    SingtonData* sington = nullptr;
    TextRef insName, insTxt1, insTxt2, insDetails;
    engine::Ref<engine::Image> insLogo;
    ObjRef btn1, btn2, btn3, btn4;
    ObjRef nodeSuit, nodeTxt, nodeBtn, flagTxt, flagBtn;
    TextRef stName, stIns1, stIns2, stIns3;
    const std::array<std::string, 5>* stshow = nullptr;

    void setByPar(int id, int btnType, int ht);
    void showEquip();
    void clChuan();
    void clTuo();
    void clHuan();

    // Shared with the compare pop-up: the two stat lines of a piece drawn in the
    // format of `formatId`'s kind, and the suit texts of a piece (nullptr: no suit).
    static std::array<std::string, 2> statLines(int id, int formatId, const std::string& lifeCaption);
    static const std::array<std::string, 5>* suitOf(int id);
    // Fills a suit block; false when the piece has no suit (the block is hidden).
    static bool drawSuit(int id, const ObjRef& block, const TextRef& name, const TextRef& l1, const TextRef& l2,
                         const TextRef& l3, const std::array<std::string, 5>*& chosen);
    // `node` placed `units` below `anchor` (same parent).
    static void placeBelow(const ObjRef& node, const ObjRef& anchor, float units);

protected:
    void start() override;

private:
    UISetting* lobby();
};
