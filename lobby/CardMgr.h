#pragma once
// The card screen on the lobby object "Canvas/kapai": the selected card's
// name, level, model and statistics, the build, speed-up and video dialogs,
// the rising not-enough labels, and the refresh that resumes the queues.
// Files: CardMgr.cpp (selection, info panel, refresh), CardMgr_dialogs.cpp
// (build, speed-up and video dialogs, not-enough labels).
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class AudioManager;
class CardBean;
class SingtonData;
class UiTools;

class CardMgr : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    int sel_cdID = 0;
    int last_sel_cdID = 0;
    int cardType = 0;

    // Info panel.
    ObjRef cdname, lvBig;
    ObjRef insBing, insB_hp, insB_gong, insB_wf, insB_mf, insB_gsu, insB_cost, insB_spe, insB_tar;
    ObjRef insB_hp_ad, insB_gong_ad, insB_wf_ad, insB_mf_ad, insB_atkName, insB_atkLogo;
    ObjRef insTa, insT_hp, insT_gong, insT_wf, insT_mf, insT_gsu, insTCost, insT_tar;
    ObjRef insT_hp_ad, insT_gong_ad, insT_wf_ad, insT_mf_ad, insT_atkName, insT_atkLogo;
    ObjRef insSkill, insSk_Cost, insSk_info, insSk_damage, insSk_infoUp, insSk_per, insSk_atkLogo;

    std::vector<engine::Ref<CardBean>> lsCardBeans;  // index id - 1
    std::vector<ObjRef> lsCardModels;                // index id - 1; entries may be empty
    ObjRef upEffObj;

    // Build dialog.
    ObjRef buidCfm, texNum, texGold, btnPlus, btnDele;
    int numBuid = 0;
    int maxBuid = 0;
    int perGold = 0;
    engine::Ref<CardBean> cdBean;
    // Speed-up dialog.
    ObjRef buidNow, zuanTex;
    int needZuan = 0;
    engine::Ref<CardBean> nowBean;  // the card the speed-up was priced for
    ObjRef uiSureVedio;
    ObjRef buzu_gold, buzu_zuan;
    ObjRef showNe4;

    engine::Ref<AudioManager> audio_m;
    engine::Ref<UiTools> uit;

    // ---- Selection, info panel, refresh (CardMgr.cpp) ----
    void clCard(int id);
    void updateShow(int id);
    void upDatas(int id) { updateShow(id); }
    void doByCard(int id) { updateShow(id); }
    void doByUp(int id);
    void doInit();
    void resetDatShow();
    void HideAllModel();
    void dobyKapaiBtn();
    CardBean* bean(int id) const;

    // ---- Dialogs (CardMgr_dialogs.cpp) ----
    void showBuidCfm(CardBean* item, int count, bool atMax, int max);
    void clBtnPlus();
    void clBtnDele();
    void btnCfmBuid();
    void showBuidNow(CardBean* item, int price);
    void clBuidYes();
    void clbuidNo();
    void openSureAds();
    void chaSureAds();
    void clYesVedio();
    void rewardBuid();
    void showBuzu(int kind);
    void TechNe4();

    void playSound(int n);

protected:
    void start() override;

private:
    SingtonData* sd() const;
    void writeCfmTexts();
    engine::Routine hideBuzu(ObjRef label);
};
