// Card-recruit lesson, card 1.
#include "tutorial/PanelNe4_2.h"

#include "core/SingtonData.h"
#include "core/TextsTutorial.h"
#include "lobby/CardBean.h"
#include "lobby/CardMgr.h"
#include "tutorial/RecruitTopUp.h"

// Types one text, then runs a chain of taps in which each handler performs a real card action,
// hides its own overlay and shows the next. The order is clQuan(), clQuan43(), clQuan431(),
// clQuan44() and clQuan441(). The later four run after close(), and use the references and sington
// set up earlier.
void PanelNe4_2::start() {
    takeSington();
    lsLag1 = chunks(GameData::techNe11);
    step = 1;
}

void PanelNe4_2::frame(float dt) {
    if (step != 1 || !reveal(dt, 0.08f, texShow.get())) return;
    canClickNext = true;
    step = 2;
}

void PanelNe4_2::clQuan() {
    // The build below is for as many units as fill card 1 to 10: gold covers it.
    recruitTopUp::coverBuild(*sington, 1, recruitTopUp::fillToTen(*sington, 1));
    if (CardBean* c = card1.get()) c->onClickDown();
    setShown(tchNe43, true);
    close();
}

void PanelNe4_2::clQuan43() {
    // Raises the balance to at least 30 before the build: 12 becomes 30, while 45 is left alone.
    if (sington->mysaveData.getZuan() <= 30) sington->mysaveData.setZuan(30);
    if (CardBean* c = card1.get()) c->clBuidTch1();
    setShown(tchNe43, false);
    setShown(tchNe43_1, true);
}

void PanelNe4_2::clQuan431() {
    if (CardMgr* m = cardMgr.get()) m->btnCfmBuid();
    setShown(tchNe43_1, false);
    setShown(tchNe44, true);
}

void PanelNe4_2::clQuan44() {
    if (CardBean* c = card1.get()) c->clBuidNow();
    setShown(tchNe44, false);
    setShown(tchNe441, true);
}

void PanelNe4_2::clQuan441() {
    if (CardMgr* m = cardMgr.get()) m->clBuidYes();
    setShown(tchNe441, false);
    setShown(tchNe45, true);
}
