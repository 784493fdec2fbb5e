#pragma once
// One row per hero kind: everything the game looks up by kind. The rows are
// written with the heroes (heroes/HeroKinds.cpp); a new kind is its
// controller and one row.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"

namespace engine {
class GameObject;
}
class HeroBase;
class SpawnManager;
struct SkillCall;

struct HeroKind {
    GameData::HeroType type = GameData::HeroType::Nobody;
    const std::string* tag = nullptr;
    // The tag of the object that stands for the kind on the field (nullptr: none).
    const std::string* objectTag = nullptr;
    // Whether the kind is one of the game's playable heroes.
    bool inGame = false;

    // Pictures: portrait, locked portrait, switch button, medal, relic.
    const std::string* logo = nullptr;
    const std::string* greyLogo = nullptr;
    const std::string* changeLogo = nullptr;
    const std::string* medal = nullptr;
    const std::string* relic = nullptr;  // nullptr: the knight's
    int relicOffset = 0;                 // first relic row of the kind
    // The names of the three skill pictures (nullptr: the question mark).
    const std::array<std::string, 3>* skillNames = nullptr;
    // Name of the kind's elements on the hero page (nullptr: "Yuangu").
    const char* pageKey = nullptr;

    // The kind's number on hero cards and goods (0: none), its rank and its price.
    int cardNo = 0;
    int rank = 1;
    int cost = 1;
    // Shards that unlock it, and what a new save gives it.
    int unlockShards = 100;
    bool startsUnlocked = false;
    bool startsBonded = false;
    // Gold to call it from the knight's switch buttons (0: not called there).
    int switchPrice = 0;
    // Whether shards unlock it (the lobby's badge), whether the hero page's button unlocks it,
    // whether the page says it is still to come, how many its attack hits, its death sound (0: none).
    bool shardUnlock = true;
    bool pageUnlock = true;
    bool comingSoon = false;
    int targets = 1;
    int deathSound = 0;
    // Whether the unlock and level achievements count it (the skill and relic ones count every hero in the game).
    bool unlockScores = true;

    // Save record: its key in the save file and its place among the hero records there.
    const char* saveKey = nullptr;
    int savePlace = 0;
    // Table rows.
    int statsRow = 0;    // first row in the hero table (0: none of its own)
    int skillRow = 1000; // base row in the skill table
    bool magic = false;  // attacks with magic

    // The kind's controller on an object (nullptr: no controller is looked for).
    HeroBase* (*controllerOn)(engine::GameObject* go) = nullptr;

    // The battle: its turn among the heroes made off the field at battle start
    // (0: never made on the field, no template and no stand-in), the height it
    // waits at there, and the name of its own object template besides "hero_<tag>".
    int fieldTurn = 0;
    float offFieldY = 0;
    const char* templateName = nullptr;
    // Its main skills in the wave director's skill hub (nullptr: none hit there).
    void (SpawnManager::*mainSkill)(const SkillCall& call) = nullptr;

    // The lobby: its place in the pre-battle hero pool (0: not in it).
    int poolPlace = 0;
};

// The rows, in the order a controller is looked for by kind or tag.
std::span<const HeroKind> heroKinds();
// The row of a kind; nullptr for a kind without one (nobody, soldiers, cards).
const HeroKind* heroKind(GameData::HeroType ht);
// The row of a tag; nullptr when no kind has it.
const HeroKind* heroKindOfTag(std::string_view tag);
// The kinds with a card number, in its order: the order of the lobby's hero lists.
const std::vector<GameData::HeroType>& heroesInCardOrder();
// The kinds made on the field, in the order they are made at battle start.
const std::vector<const HeroKind*>& heroesOnField();
// The kinds of the lobby's pre-battle pool, in its order.
const std::vector<GameData::HeroType>& heroPool();
// Every row in the order of its record in the save file.
const std::vector<const HeroKind*>& heroesInSaveOrder();
// The place of a row in heroKinds().
std::size_t heroRowIndex(const HeroKind& k);
// The soldier controller on an object: what any other lookup finds.
HeroBase* soldierOn(engine::GameObject* go);
