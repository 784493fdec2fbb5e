/*
 * Runs one forge cell: on start it works out the kind of its piece, finds the forge manager if
 * none was set and draws the dot. A tap plays a sound and a punch and passes the id on to the
 * manager. `id` must be set before start, since both the kind and the dot derive from it.
 */
#include "lobby/EquipBean.h"

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "lobby/ZhuzaoMgr.h"

void EquipBean::start() {
    eqType = CommonSet::equipType(id);
    posBegin = transform()->localPosition();
    scaleBegin = transform()->localScale();
    if (!mgr)
        if (engine::GameObject* z = engine().find("Canvas/zhuzao")) mgr = z->getComponent<ZhuzaoMgr>();
    yuanShow();
}

void EquipBean::onTap() {
    if (auto* au = engine::tagged<AudioManager>(engine(), GameData::tagAudio)) au->playEffct(26);
    // Back to full size first, so a quick second tap does not punch from a scale left half way.
    transform()->setLocalScale({1, 1, 1});
    engine::tween::punchScale(transform(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
    if (ZhuzaoMgr* m = mgr.get()) m->clEquip(id);
}

void EquipBean::yuanShow() {
    ifHong = ZhuzaoMgr::canForgeOnce(id);
    engine::setShown(yuan, ifHong);
}

void EquipBean::resetShow() { yuanShow(); }
