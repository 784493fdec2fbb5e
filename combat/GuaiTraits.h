#pragma once
// What the monster code asks of a kind beyond its set-up values: one field
// of each row of the kind table (combat/GuaiCtrl.cpp).
#include "combat/GuaiHooks.h"
#include "core/GameEnums.h"

// A clip of the sound player's first or second bank (clip 0: none).
struct GuaiSound {
    int clip = 0;
    int bank = 1;
};

// The blast a kind leaves when its death clip ends (effect 0: none): an effect
// raised by `rise` and scaled by `scale`, its sound, and the hit of the blast.
struct DeathBlast {
    int effect = 0;
    float rise = 0;
    float scale = 1;
    GuaiSound sound = {};
};

// Whom a caster picks its target among.
enum class CasterAim { crystalAndUnits, groundUnits, units, crystal };

// How a caster at its post starts a cast when its skill clock is out.
enum class CastStart {
    none,
    skill,       // its skill clip, unless one plays
    windUp,      // its wind-up, unless one plays
    atTarget,    // its skill clip at a target it picks, when it finds one
    markTarget,  // an aim mark on a target it picks; its skill follows `aimWait` later
};

// The seconds a caster's skill clock is set to as it starts a cast:
// rand(lo, hi) * step (lo == hi: lo, with no draw).
struct CastWait {
    int lo = 0;
    int hi = 0;
    float step = 1;
};

struct GuaiTraits {
    // Front shield: physical hits from the front do nothing, hits from behind half,
    // the soldiers' arrows none; it measures its reach from its own position.
    bool frontShield = false;
    bool armoured = false;       // takes a fifth of physical damage
    bool bat = false;            // the iron ball does not knock it back
    bool seeksNoTarget = false;  // never picks a target of its own
    bool controlImmune = false;  // control buffs do not take
    bool splits = false;         // splits on entering the field and at half life
    bool castClock = false;      // its skill clock runs down while it waits to cast
    bool skillClock = false;     // its skill clock runs down every frame
    bool idlesAfterWindUp = false;  // a finished wind-up goes back to idle, not on to the strike
    bool heavy = false;          // a knock-away flight does not move it
    GuaiSound deathSound = {};   // played as it dies
    float bodyScale = 1;         // the x scale of its template
    bool toCentre = false;       // walks to the middle of the field, not down a lane
    bool wideSearch = false;     // seeks in a box twice its range, ahead of it, two on a unit
    CasterAim aim = CasterAim::crystalAndUnits;  // a caster's (units: any not casting; ground: also on the ground)
    bool bossMusic = false;      // the boss music starts when it is set up
    DeathBlast blast = {};
    bool skillClock2 = false;    // its second skill clock runs down every frame
    bool killProof = false;      // the skills that kill outright do not take
    bool carriesBat = false;     // carries a stone bat and drops it at a random point of its way
    bool freezeKills = false;    // a freeze kills it a tenth of a second later
    // A strike of its attack clip lands kaAtkCD into the clip, with its sound, not as the clip ends.
    bool strikesInClip = false;
    GuaiSound strikeSound = {};
    float windUpShake = 0;       // the camera shakes this long into its wind-up (0: never)
    // A caster's cast: how it starts, the wait it sets, the shout of its first cast.
    CastStart castStart = CastStart::none;
    CastWait castWait = {};
    GuaiSound castShout = {};
    bool appearsAtPost = false;  // a caster comes up at its post once its skill clock is past -1, not walking there
    float aimWait = 0;           // seconds from its aim mark to its skill (0: no aim mark)
    // A teleporter comes up this far right of its target; past the field's edge or not;
    // then it strikes, or it surfaces and charges its beam.
    float appearAhead = 1.5f;
    bool appearsPastEdge = false;
    bool strikesOnAppear = false;
    GuaiHooks hooks = {};
};

// The traits of a kind; a kind outside the table has none.
const GuaiTraits& guaiTraits(GameData::GuaiType gt);
