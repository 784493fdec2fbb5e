// One perk card of the perk picker.
#include "battle/soBean.h"

#include "battle/sanOneMgr.h"
#include "core/ColumnsHero.h"
#include "core/GameEnums.h"
#include "core/PicsPerk.h"
#include "core/SingtonData.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace {

// A missing object or one without an Image is skipped, so a card may lack some of its parts.
void setSprite(engine::GameObject* go, const std::string& path) {
    if (!go) return;
    if (auto* img = go->getComponent<engine::Image>()) img->setSprite(path);
}


}  // namespace

void soBean::awake() {
    sington = SingtonData::getInstance();
    // The picker is looked for on the direct parent only. Without one, smr stays empty and taps on
    // the card do nothing.
    if (engine::Transform* p = transform()->parent()) smr = p->gameObject()->getComponent<sanOneMgr>();
}

std::string soBean::picture(int id) { return "三选一/图标/" + std::to_string(id); }

void soBean::initById(int id) {
    soID = id;
    setSprite(mark.get(), picture(id));
    // The hundreds digit selects the kind: 110 gives gong, 210 fang, 310 fu. An id outside 100 to
    // 399 leaves soType as it was.
    if (id >= 100 && id <= 199) soType = GameData::SanOneType::gong;
    else if (id >= 200 && id <= 299) soType = GameData::SanOneType::fang;
    else if (id >= 300 && id <= 399) soType = GameData::SanOneType::fu;

    // The order must match the numeric values of SanOneType, because the loop below compares its
    // index with the enum cast to int.
    const char* names[] = {"gong", "fang", "fu"};
    const int type = static_cast<int>(soType);
    switch (soType) {
        case GameData::SanOneType::gong:
            setSprite(titil.get(), GameData::sanone_gong);
            setSprite(logo.get(), GameData::so_buffLogo_gong);
            break;
        case GameData::SanOneType::fang:
            setSprite(titil.get(), GameData::sanone_fang);
            setSprite(logo.get(), GameData::so_buffLogo_fang);
            break;
        case GameData::SanOneType::fu:
            setSprite(titil.get(), GameData::sanone_fu);
            setSprite(logo.get(), GameData::so_buffLogo_fu);
            break;
    }
    if (engine::GameObject* t = titil.get()) {
        for (int k = 0; k < 3; ++k) {
            engine::Transform* child = t->transform()->find(names[k]);
            if (!child) continue;
            const bool mine = k == type;
            // The other kinds' titles are switched off too, so a card that is given a new perk
            // does not keep its earlier title.
            child->gameObject()->setActive(mine);
            if (mine) engine::setLabel(child->gameObject(), sington->getSanOneData(id, GameData::zd_name));
        }
    }
    engine::setLabel(herShow, sington->getSanOneData(id, GameData::zd_show));
}

void soBean::clThis() {
    // Goes through tapCard, the picker's entry for taps, and not straight to handClick.
    if (sanOneMgr* m = smr.get()) m->tapCard(soID);
}
