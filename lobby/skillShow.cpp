/*
 * Fills the skill pop-up from the skill table for one hero, skill and level; the main skill, skTp
 * 2, gets no cooldown.
 */
#include "lobby/skillShow.h"

#include <string>

#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Log.h"

void skillShow::setByPam(int ht, int skTp, int lv) {
    const auto kind = static_cast<GameData::HeroType>(ht);
    SingtonData* s = SingtonData::getInstance();
    // The name is read from the level 1 entry whatever `lv` is.
    if (engine::Text* t = insName.get()) t->setText(s->getSkillData(kind, 1, skTp, "name"));
    // skTp counts from 0, logo slots from 1.
    if (engine::Image* i = insLogo.get()) i->setSprite(CommonSet::getSkLogo(kind, skTp + 1, true));
    if (engine::Text* t = insTxt1.get())
        t->setText(lv == 1 ? s->getSkillData(kind, 1, skTp, "show_default") : s->getSkillData(kind, lv, skTp, "show_up"));
    engine::Text* cd = cdTxt.get();
    if (skTp == 2) {
        if (cd) cd->gameObject()->setActive(false);
        if (engine::Text* t = skTxt.get()) t->setText("手动技能");
        return;
    }
    engine::log::debug("ht:: " + CommonSet::GetHeroTag(kind));
    if (cd) {
        // An earlier look at a main skill may have hidden this label.
        cd->gameObject()->setActive(true);
        cd->setText(s->getSkillData(kind, lv, skTp, "cd") + "s");
    }
    if (engine::Text* t = skTxt.get()) t->setText("自动技能");
}
