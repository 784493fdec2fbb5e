#pragma once
// The compare pop-up of the hero page: the piece worn in a slot (left) beside a
// piece of the stock (right), with the button that replaces the one by the other.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class SingtonData;
class UISetting;

class EquipHuan : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;

    int id = 0;     // the stock piece (right)
    int idOld = 0;  // the worn piece (left)
    engine::Ref<UISetting> uim;
    SingtonData* sington = nullptr;
    TextRef insName, insTxt1, insTxt2, insDetails;
    engine::Ref<engine::Image> insLogo;
    ObjRef nodeSuit, nodeTxt, flagTxt;
    TextRef stName, stIns1, stIns2, stIns3;
    const std::array<std::string, 5>* stshow = nullptr;
    TextRef insName2, insTxt1_2, insTxt2_2, insDetails2;
    engine::Ref<engine::Image> insLogo2;
    ObjRef nodeSuit2, nodeTxt2, flagTxt2, flagBtn2, btnHan;
    TextRef stName2, stIns1_2, stIns2_2, stIns3_2;
    const std::array<std::string, 5>* stshow2 = nullptr;

    void setByPar(int id, int idOld);
    void showEquip(int id, int idOld);
    void clChuan();
    void clTuo();
    void clHuan();

protected:
    void start() override;

private:
    UISetting* lobby();
    // One side: name, icon, stat lines in `formatId`'s format, suit block; true with a suit.
    static bool drawSide(int piece, int formatId, const TextRef& name, const engine::Ref<engine::Image>& logo,
                         const TextRef& t1, const TextRef& t2, const ObjRef& suit, const TextRef& sn,
                         const TextRef& s1, const TextRef& s2, const TextRef& s3,
                         const std::array<std::string, 5>*& chosen);
};
