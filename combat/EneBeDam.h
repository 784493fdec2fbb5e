#pragma once
// The damage entry on a monster object: hands hits to the monster component.
#include <memory>

#include "core/AttackEventArgs.h"
#include "core/CardEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class GuaiCtrl;

class EneBeDam : public engine::Behaviour {
public:
    void eneBeDam(engine::GameObject* sender, const AttackEventArgs& e);
    void eneBeDam(engine::GameObject* sender, const std::shared_ptr<AttackEventArgs>& e);
    void eneBeDamCard(engine::GameObject* sender, const CardEventArgs& e);
    void eneBeDamCard(engine::GameObject* sender, const std::shared_ptr<CardEventArgs>& e);
    GuaiCtrl* getCompOfGuai() const;
};
