/*
 * Attaches the card behaviours to the effect templates by name. Spells and traps get one component
 * class per template, while the towers share ToweCtrl and differ only in the tt value set on it. A
 * new card needs a line in dressCardTemplates, and its name must match the template's exactly.
 */
#include "combat/CardTemplates.h"

#include "combat/EffectTemplates.h"
#include "combat/ToweCtrl.h"
#include "combat/csk_dujing.h"
#include "combat/csk_gunmu.h"
#include "combat/csk_jianci.h"
#include "combat/csk_luolei.h"
#include "combat/csk_majing.h"
#include "combat/csk_nai.h"
#include "combat/csk_qiang.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody2D.h"

namespace {

template <class T>
void dressWith(engine::Engine& e, const char* templateName) {
    dressEffectTemplate(e, templateName, [](engine::GameObject* go) { go->addComponent<T>(); });
}

void dressTower(engine::Engine& e, const char* templateName, GameData::TowerType tt) {
    // tt is captured by value, so the callback does not depend on this call's parameter staying
    // alive.
    dressEffectTemplate(e, templateName, [tt](engine::GameObject* go) { go->addComponent<ToweCtrl>()->tt = tt; });
}

}  // namespace

void dressCardTemplates(engine::Engine& e) {
    dressWith<csk_luolei>(e, "csk_luolei");
    dressWith<csk_majing>(e, "csk_majing");
    dressWith<csk_dujing>(e, "csk_dujing");
    dressWith<csk_jianci>(e, "csk_jianci");
    dressWith<csk_qiang>(e, "csk_qiang");
    dressWith<csk_nai>(e, "eff2_31");
    dressEffectTemplate(e, "csk_gunmu", [](engine::GameObject* go) {
        // The body is added first, so it is already on the object when csk_gunmu arrives.
        go->addComponent<engine::Rigidbody2D>();
        go->addComponent<csk_gunmu>();
    });
    using T = GameData::TowerType;
    dressTower(e, "eff_62", T::jianta);
    dressTower(e, "eff_63", T::liannu);
    dressTower(e, "eff_64", T::mofata);
    dressTower(e, "eff_65", T::tongtian);
}
