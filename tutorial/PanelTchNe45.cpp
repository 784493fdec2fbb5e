// Card-recruit lesson, card 12.
#include "tutorial/PanelTchNe45.h"

#include "core/SingtonData.h"
#include "core/TextsTutorial.h"
#include "lobby/CardBean.h"
#include "lobby/CardMgr.h"
#include "tutorial/RecruitTopUp.h"

void PanelTchNe45::start() {
    takeSington();
    lsLag1 = chunks(GameData::techNe18);
    step = 1;
}

void PanelTchNe45::frame(float dt) {
    if (step != 1 || !reveal(dt, 0.08f, texShow.get())) return;
    canClickNext = true;
    step = 2;
}

void PanelTchNe45::clQuan() {
    SaveData& sv = sington->mysaveData;
    // First a floor of 500, then the real price: if one unit cost 300, the two would need 600 and
    // coverBuild() would raise 500 to 600. Both must precede the build, which is confirmed in
    // clQuan461().
    if (sv.getGold() <= 500) sv.setGold(500);
    recruitTopUp::coverBuild(*sington, 12, 2);
    if (CardBean* c = card12.get()) c->onClickDown();
    setShown(tchNe46, true);
    close();
}

void PanelTchNe45::clQuan46() {
    // Diamonds are raised to at least 40 here, ahead of the instant finish that clQuan47() asks
    // for and clQuan471() confirms.
    if (sington->mysaveData.getZuan() <= 40) sington->mysaveData.setZuan(40);
    if (CardBean* c = card12.get()) c->clBuidTch12();
    setShown(tchNe46, false);
    setShown(tchNe46_1, true);
}

// Like its neighbours, this makes the real control's call and then swaps the rings. The swap does
// not depend on the reference, so the lesson moves on even if the manager is gone.
void PanelTchNe45::clQuan461() {
    if (CardMgr* m = cardMgr.get()) m->btnCfmBuid();
    setShown(tchNe46_1, false);
    setShown(tchNe47, true);
}

void PanelTchNe45::clQuan47() {
    if (CardBean* c = card12.get()) c->clBuidNow();
    setShown(tchNe47, false);
    setShown(tchNe471, true);
}

void PanelTchNe45::clQuan471() {
    if (CardMgr* m = cardMgr.get()) m->clBuidYes();
    setShown(tchNe471, false);
    setShown(tchNe48, true);
}
