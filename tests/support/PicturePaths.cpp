/*
 * Gathers picture paths into one map from the objects of an engine, from a drawn frame and from
 * the id look-ups. The gatherers all pass through add, which drops empty paths and keeps the first
 * origin, so the order in which a caller runs them decides which origin a shared path reports.
 * Nothing here clears the map, so results from several scenes and frames add up.
 */
#include "tests/support/PicturePaths.h"

#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/PicsButtons.h"
#include "core/PicsCardUp.h"
#include "core/PicsCoins.h"
#include "core/PicsLevelMap.h"
#include "core/PicsPerk.h"
#include "core/PicsResult.h"
#include "core/PicsTeach.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Selectable.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"

void PicturePaths::add(const std::string& path, const std::string& where) {
    // emplace leaves an existing key alone: a path added from "lobby" and later from "battle"
    // still reports "lobby".
    if (!path.empty()) paths_.emplace(path, where);
}

void PicturePaths::addObjects(const engine::Engine& e, const std::string& where) {
    for (const engine::Image* im : e.findObjectsOfType<engine::Image>(true)) {
        add(im->sprite(), where);
        add(im->overrideSprite(), where);
    }
    for (const engine::Selectable* s : e.findObjectsOfType<engine::Selectable>(true)) {
        add(s->spriteState().highlightedSprite, where);
        add(s->spriteState().pressedSprite, where);
        add(s->spriteState().disabledSprite, where);
    }
    for (const engine::SpriteRenderer* r : e.findObjectsOfType<engine::SpriteRenderer>(true)) add(r->sprite(), where);
    for (const engine::SkeletonAnimation* a : e.findObjectsOfType<engine::SkeletonAnimation>(true))
        add(a->sprite(), where);
}

// Walks the world and the interface list alike. Text requests are skipped, so whatever their
// sprite field holds stays out of the map.
void PicturePaths::addFrame(const engine::DrawList& frame, const std::string& where) {
    for (const auto* list : {&frame.world, &frame.interface})
        for (const engine::DrawRequest& r : *list)
            if (r.kind != engine::DrawKind::Text) add(r.sprite, where);
}

void PicturePaths::addLookups() {
    using HT = GameData::HeroType;
    // Casts each integer from 0 to Card_tower, so a hero type numbered after Card_tower would not
    // be gathered.
    for (int k = 0; k <= static_cast<int>(HT::Card_tower); ++k) {
        const auto ht = static_cast<HT>(k);
        add(CommonSet::getHeroLogo(ht), "hero portrait");
        add(CommonSet::getHeroLogo(ht, false), "locked hero portrait");
        add(CommonSet::getChHeroLogo(ht), "hero upgrade picture");
    }
    // Starting at -1 also gathers what the look-up answers for an id below zero; an empty answer
    // is dropped by add.
    for (int id = -1; id <= 12; ++id) add(CommonSet::getHerCard(id), "hero medal drop");
    for (int id = -1; id <= 24; ++id) {
        add(CommonSet::getCardLogo(id), "card picture");
        add(CommonSet::getCdSpLogo(id), "card shard drop");
    }
    for (int mod = 0; mod <= static_cast<int>(GameData::RoundMod::singHero); ++mod) {
        add(CommonSet::cryLogo_on(mod), "level map node");
        add(CommonSet::cryLogo_off(mod), "level map node");
    }
    for (int id = 1; id <= 14; ++id) add(CommonSet::getCaiLogo(id), "material drop");
    for (int id = 1; id <= 60; ++id) add(CommonSet::getEquipLogo(id), "equipment drop");
    // Pictures swapped in while a screen is up.
    namespace GD = GameData;
    // A hand-kept list: a constant that is not named here reaches the map only if an object or a
    // frame happens to carry it.
    for (const std::string* p : {&GD::cry_xian_on, &GD::cry_xian_off, &GD::cry_xing_on, &GD::cry_xing_off,
                                 &GD::posKa_fresh, &GD::logoPosAdd, &GD::uiPos_coin_gold, &GD::uiPos_coin_zuan,
                                 &GD::uiPos_coin_skTone, &GD::uiPos_coin_lucky, &GD::uiPos_coin_crystl,
                                 &GD::posFailSc1, &GD::posFailSc2, &GD::sanone_gong, &GD::sanone_gong_not,
                                 &GD::sanone_fang, &GD::sanone_fang_not, &GD::sanone_fu, &GD::sanone_fu_not,
                                 &GD::so_buffLogo_gong, &GD::so_buffLogo_fang, &GD::so_buffLogo_fu,
                                 &GD::uiPos_teachRing, &GD::uiPos_teachHand})
        add(*p, "picture swapped in on screen");
}
