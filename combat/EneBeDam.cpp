/*
 * Forwards hits to the GuaiCtrl on the same object: the shared_ptr overloads drop a null record
 * and otherwise go through the reference overloads, and a hit on an object without that component
 * does nothing.
 */
#include "combat/EneBeDam.h"

#include "combat/GuaiCtrl.h"

void EneBeDam::eneBeDam(engine::GameObject* sender, const AttackEventArgs& e) {
    if (GuaiCtrl* g = getCompOfGuai()) g->beDamaged(sender, e);
}

void EneBeDam::eneBeDam(engine::GameObject* sender, const std::shared_ptr<AttackEventArgs>& e) {
    if (e) eneBeDam(sender, *e);
}

void EneBeDam::eneBeDamCard(engine::GameObject* sender, const CardEventArgs& e) {
    if (GuaiCtrl* g = getCompOfGuai()) g->beDamByCard(sender, e);
}

void EneBeDam::eneBeDamCard(engine::GameObject* sender, const std::shared_ptr<CardEventArgs>& e) {
    if (e) eneBeDamCard(sender, *e);
}

GuaiCtrl* EneBeDam::getCompOfGuai() const { return gameObject()->getComponent<GuaiCtrl>(); }
