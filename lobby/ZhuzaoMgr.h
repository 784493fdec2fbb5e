#pragma once
// The forge on "Canvas/zhuzao": 68 equipment cells in three tabs, the recipe of
// the selected piece with the stock of each ingredient, the count to forge and
// the forge itself, and the info pop-ups of pieces, materials and gold.
// Files: ZhuzaoMgr.cpp (recipe, count, forge, badge), ZhuzaoMgr_show.cpp (tabs
// and info pop-ups).
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AudioManager;
class EquipBean;
class SingtonData;

class ZhuzaoMgr : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;
    using ImageRef = engine::Ref<engine::Image>;

    static constexpr int kPieces = 68;

    // One piece's recipe from the equipment table (empty cells read 0).
    struct Recipe {
        int material1 = 0, materialAmount = 0, material2 = 0, material2Amount = 0, coinCost = 0;
    };
    static Recipe recipeOf(int id);
    // The four base pieces are never forged.
    static bool isBase(int id);
    // The dot rule: the piece can be forged at least once with the stock held now.
    static bool canForgeOnce(int id);

    engine::Ref<AudioManager> audio;
    SingtonData* sington = nullptr;

    // Tabs.
    ObjRef btWq, btFj, btShi, btWq_s, btFj_s, btShi_s, wqNode, fjNode, shiNode;
    int wqNum = 0, fjNum = 0, shiNum = 0;

    // Selected recipe.
    int showID = 0, cailID = 0, numHeNeed = 0, numHeAll = 0, ncaiID = 0, neeNcai = 0, allNcai = 0, numGold = 0;
    int numHeMax = 0, numAddAft = 0, InsID = 0;
    bool canHech = false;

    // Recipe widgets.
    ImageRef logoZao, heLeft, heRight, midlogo;
    TextRef txtNeed, txtAll, txtGold, txtUp, nCaiNeed, nCaiAll;
    ObjRef btnHech, midNode;

    // Info pop-ups.
    ObjRef equipShow, equipShowSuit, equipShowCai, equipShowJin;
    TextRef insName, insTxt1, insTxt2, insDetails;
    ImageRef insLogo;
    TextRef stName, stTxt1, stTxt2, stType, stIns1, stIns2, stIns3;
    ImageRef stLogo;
    TextRef caiName, caiDetail;
    ImageRef caiLogo;

    std::vector<bool> lsEqHdStat;
    std::vector<engine::Ref<EquipBean>> lsEqBeans;

    void initStart();
    void doShutDown();
    void clEquip(int id);
    void clWuqi();
    void clFangju();
    void clShipin();
    void clAdd();
    void clJian();
    void clZhuzao();
    void clLogoShow();
    void clHerLeft();
    void clHerMid();
    void clJinLogo();
    bool ifShowTan();
    void upHdStat(int id);
    void upAllBeans();
    static int getCailID(int eqID);

    void showEquip(int id);
    void showSuit(int id);
    void showNCai(int id);
    void showJin();

protected:
    void awake() override;

private:
    void playSound(int number);
    void showTab(int which);
    void showPiece(int id);
    static void popUp(const ObjRef& panel);
};
