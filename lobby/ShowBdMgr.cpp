/*
 * Rebuilds the pop-up from the save each time initBuids runs, pairing ready cards with entries in
 * ascending id order.
 */
#include "lobby/ShowBdMgr.h"

#include "core/SingtonData.h"
#include "engine/RefUi.h"
#include "lobby/BuidSHBean.h"

void ShowBdMgr::awake() { sington = SingtonData::getInstance(); }

void ShowBdMgr::initBuids() {
    // A call may come before awake has run, so the pointer is fetched here too.
    if (!sington) sington = SingtonData::getInstance();
    lsBuidIds.clear();
    for (int id = 1; id <= 19; ++id) {
        const SavedCardMsg* card = sington->mysaveData.cardMsg(id);
        if (card && card->yesBuid > 0) lsBuidIds.push_back(id);
    }
    for (const auto& entry : lsBuids) engine::setShown(entry, false);
    for (std::size_t i = 0; i < lsBuidIds.size() && i < lsBuids.size(); ++i) {
        engine::setShown(lsBuids[i], true);
        if (auto* go = lsBuids[i].get())
            if (auto* bean = go->getComponent<BuidSHBean>()) bean->initById(lsBuidIds[i]);
    }
}
