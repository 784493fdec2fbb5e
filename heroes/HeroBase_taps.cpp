// Hero component: taps on the field (selection, move orders, the switch
// buttons), switching a hero out through a portal, and regeneration off the field.
#include <algorithm>

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/EffectManager.h"
#include "core/CommonSet.h"
#include "core/FieldControl.h"
#include "core/SavedHeroMsg.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/RefUi.h"
#include "engine/SpriteRenderer.h"
#include "heroes/HeroBase.h"
#include "heroes/zhaohuan.h"

namespace {
using HT = GameData::HeroType;
// Taken from zhaoGold in payAndSwitch; holding exactly this much is enough.
constexpr int kSwitchPrice = 50;

bool unlocked(SingtonData* s, HT kind) {
    const SavedHeroMsg* m = s->s_dataObj(kind);
    // A kind without a saved entry counts as locked.
    return m && m->unLock;
}

const char* kindName(HT kind) {
    switch (kind) {
        case HT::Qishi: return "Qishi";
        case HT::Dilong: return "Dilong";
        case HT::Tianlong: return "Tianlong";
        case HT::Fashi: return "Fashi";
        default: return "";
    }
}
}  // namespace

// Returns true only on the frame of the press, when it hits something on the field that is not
// covered by the interface. tag and name are written only on success, but world may already be
// changed when the result is false.
bool HeroBase::pressedHit(std::string& tag, std::string& name, engine::Vec3& world) const {
    auto& input = engine().service<engine::Input>();
    if (!input.getMouseButtonDown(0)) return false;
    engine::Camera* cam = engine::Camera::main(engine());
    if (!cam) return false;
    const engine::Vec2 screen = input.mousePosition();
    world = cam->screenToWorldPoint({screen.x, screen.y, 0});
    world.z = 0;
    const auto& physics = engine().service<engine::Physics2D>();
    const engine::RaycastHit2D hit = physics.raycast(world.xy());
    if (!hit) return false;
    if (CommonSet::IsPointerOverGameObject(screen.x, screen.y)) return false;
    // A tap on a field control is the control's; a hero's own switch buttons stay its own.
    if (hit.name != "leftHero" && hit.name != "rightHero" && FieldControl::under(physics, world.xy())) return false;
    tag = hit.tag;
    name = hit.name;
    return true;
}

void HeroBase::showSwitchGroup() {
    engine::GameObject* g = changeHero.get();
    // A group that is already showing is left alone, so a second tap neither starts another hiding
    // timer nor prolongs the first.
    if (!g || g->activeSelf()) return;
    // Dressed before it is shown, so the old portraits do not appear.
    dressSwitchButtons();
    g->setActive(true);
    startRoutine(HideChanBtn());
}

// Outside the single-hero mode (whose line-up dresses them at the start) the buttons
// show the portraits of the kinds the taps call.
void HeroBase::dressSwitchButtons() {
    if (!single || single->roundMod == GameData::RoundMod::singHero) return;
    HT left = HT::Nobody, right = HT::Nobody;
    // These pairs must match the kinds that handClick calls for leftHero and rightHero, or a
    // button would show one hero and bring another.
    if (ht == HT::Qishi) left = HT::Dilong, right = HT::Tianlong;
    if (ht == HT::Dilong) left = HT::Qishi, right = HT::Tianlong;
    if (ht == HT::Tianlong) left = HT::Qishi, right = HT::Dilong;
    // Other kinds have no pair here and keep the sprites they have.
    if (left == HT::Nobody) return;
    auto dress = [](const engine::Ref<engine::GameObject>& button, HT kind) {
        if (engine::GameObject* b = button.get())
            if (auto* sr = b->getComponent<engine::SpriteRenderer>()) sr->setSprite(CommonSet::getChHeroLogo(kind));
    };
    dress(leftHero, left);
    dress(rightHero, right);
}

engine::Routine HeroBase::HideChanBtn() {
    co_await engine::wait::seconds(3);
    engine::setShown(changeHero, false);
}

// Judges one tap twice: the tag decides between selecting this hero and a move order, then the
// name decides whether a switch button was hit. single is fetched here because showSwitchGroup and
// payAndSwitch use it.
void HeroBase::handClick() {
    std::string tag, name;
    engine::Vec3 world;
    if (!pressedHit(tag, name, world)) return;
    if (!single) single = SingtonData::getInstance();
    const bool singHero = single->roundMod == GameData::RoundMod::singHero;
    const bool starter = ht == HT::Qishi || ht == HT::Dilong || ht == HT::Tianlong;

    if (tag == gameObject()->tag()) {
        // Remembers which of the three was tapped last. Outside the single-hero mode the right
        // button answers only for that one.
        if (starter) single->selHero = static_cast<int>(ht);
        if (singHero) {
            showSwitchGroup();
        } else if (starter) {
            showSwitchGroup();
            if (ht == HT::Qishi) {
                // From wave 6 on with ifTchNe1 set, the right lock is hidden without asking for
                // the unlock. The rightHero branch has a matching exception in the basic mode.
                if (single->mysaveData.ifTchNe1 && single->nowWave > 5) {
                    engine::setShown(rtLock, false);
                } else {
                    engine::setShown(lfLock, !unlocked(single, HT::Dilong));
                    engine::setShown(rtLock, !unlocked(single, HT::Tianlong));
                }
            } else if (ht == HT::Dilong) {
                engine::setShown(lfLock, false);
                engine::setShown(rtLock, !unlocked(single, HT::Tianlong));
            } else {
                // The left button leads to Qishi for this kind, and that switch is not tied to an
                // unlock.
                engine::setShown(lfLock, false);
                engine::setShown(rtLock, !unlocked(single, HT::Dilong));
            }
        }
        if (!Selected) {
            DoItNow(true, 5);
            // The second argument is false because the switch buttons were already dealt with
            // above.
            seletHandle(true, false);
        }
    } else if (tag == "diban" && Selected) {
        // Orders outside the scene, or while canHeroMove is off, are ignored and the hero stays
        // selected.
        if (CommonSet::inScene(world) && single->canHeroMove) {
            TogoThere = world;
            heroDir = world - transform()->position();
            updateDir();
            // A move order overrides a fight: the target is let go before the walking state is
            // set.
            dropTarget();
            _state = GameData::QishiState::SeletGo;
            if (engine::GameObject* z = zhizhen.get()) z->transform()->setPosition(world);
        }
    }

    // Outside the single-hero mode a switch costs gold only in the basic mode; in other modes it
    // is free. The single-hero branches pass true and charge every time.
    const bool basic = single->roundMod == GameData::RoundMod::basic;
    if (name == "leftHero") {
        if (singHero) {
            const HT other = single->getRankHt(ht, 1);
            // Nobody means there is no hero at that rank to call, so nothing is charged.
            if (other != HT::Nobody) payAndSwitch(other, true);
        } else if (ht == HT::Qishi) {
            if (unlocked(single, HT::Dilong)) payAndSwitch(HT::Dilong, basic);
        } else if (ht == HT::Dilong || ht == HT::Tianlong) {
            payAndSwitch(HT::Qishi, basic);
        }
    } else if (name == "rightHero") {
        engine::log::debug("tag" + gameObject()->tag());
        engine::log::debug(std::string("httt") + kindName(ht));
        if (singHero) {
            const HT other = single->getRankHt(ht, 2);
            if (other != HT::Nobody) payAndSwitch(other, true);
        } else if (single->selHero == static_cast<int>(ht)) {
            if (ht == HT::Qishi) {
                if (unlocked(single, HT::Tianlong) || (basic && single->mysaveData.ifTchNe1))
                    payAndSwitch(HT::Tianlong, basic);
            } else if (ht == HT::Dilong) {
                if (unlocked(single, HT::Tianlong)) payAndSwitch(HT::Tianlong, basic);
            } else if (ht == HT::Tianlong) {
                if (unlocked(single, HT::Dilong)) payAndSwitch(HT::Dilong, basic);
            }
        }
    }
}

// With 70 gold a paid switch leaves 20; with 49 it shows the notice, takes nothing and returns
// false. single must be set before the call.
bool HeroBase::payAndSwitch(HT to, bool pay) {
    if (pay) {
        if (single->zhaoGold < kSwitchPrice) {
            if (UIManager* ui = ui_m.get()) ui->showBuzu();
            return false;
        }
        single->zhaoGold -= kSwitchPrice;
        if (UIManager* ui = ui_m.get()) ui->updateNum(2);
    }
    zhaohuan(transform()->position(), to);
    return true;
}

void HeroBase::selThis() {
    DoItNow(true, 5);
    seletHandle(true, false);
}

void HeroBase::seletHandle(bool ifsel, bool ifTao) {
    // A hero off the field can be neither selected nor deselected, so its Selected flag stays as
    // it was.
    if (!isOnline) return;
    Selected = ifsel;
    engine::setShown(taoquan, ifsel);
    if (!single) single = SingtonData::getInstance();
    if (ifTao && single->roundMod == GameData::RoundMod::singHero) showSwitchGroup();
}

// Gives the same order as a tap on the ground, but without asking for selection, the scene bounds
// or canHeroMove; the caller has to choose a fitting point.
void HeroBase::auMoveto(engine::Vec3 point) {
    TogoThere = point;
    faceTo(point);
    if (engine::GameObject* z = zhizhen.get()) z->transform()->setPosition(point);
    dropTarget();
    _state = GameData::QishiState::SeletGo;
}

// Sends this hero off the field and leaves a portal that carries the kind and place of the next
// one. The hero object is not destroyed, only moved away and marked offline. pos is a copy, so it
// still names the old place after the move.
void HeroBase::zhaohuan(engine::Vec3 pos, HT type) {
    sound(17);
    if (!effMgr) findServices();
    if (EffectManager* m = effMgr.get())
        if (engine::GameObject* portal = m->getEffct(20)) {
            portal->transform()->setPosition(pos);
            // The leading colons are needed: inside this method the plain name means the method
            // itself, not the component class.
            if (auto* z = portal->getComponent<::zhaohuan>()) {
                z->toUpHero = CommonSet::GetHeroTag(type);
                z->toUpPos = pos;
                z->ifSelet = true;
                UIManager* ui = ui_m.get();
                // Without a UIManager the logo position falls back to 4.
                z->logoPos = ui ? ui->getHerPos(ht) : 4;
            }
        }
    if (SpawnManager* s = spm.get()) {
        auto& online = s->heroListOnline;
        // Entries are matched by kind, not by object, so every entry of this hero's kind leaves
        // the list.
        online.erase(std::remove_if(online.begin(), online.end(),
                                    [this](const SpawnManager::HeroStruct& h) {
                                        return h.heroType == static_cast<int>(ht);
                                    }),
                     online.end());
    }
    // Parks the hero away from its place on the field. With isOnline off, seletHandle ignores it
    // and the perk loop in handle_dead passes it over.
    transform()->setPosition({-15, 0, 0});
    isOnline = false;
    ifLockTarget = false;
    _state = GameData::QishiState::Idle;
}

// Adds two percent of the current life, not of full life, each time more than 3 seconds have
// gathered: 50 becomes 51, and the result is capped at full life. The call with 0 redraws the bar.
void HeroBase::offAddHp() {
    offAddTimer += static_cast<float>(engine().time().deltaTime());
    if (offAddTimer <= 3) return;
    offAddTimer = 0;
    _life_now = std::min(_life_begin, 1.02 * _life_now);
    handle_damage(0);
}
