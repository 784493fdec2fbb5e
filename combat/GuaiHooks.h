#pragma once
// The steps of its own a kind's row names, called by the shared monster code
// at their points (null: the kind has none there).
class GuaiBase;

struct GuaiHooks {
    // Its frame step in place of its attack family's.
    void (GuaiBase::*step)(float dt) = nullptr;
    // Each frame it stands idle, after the idle clip is started.
    void (GuaiBase::*idle)(float dt) = nullptr;
    // Its skill's effect, at the skill moment of its skill clip.
    void (GuaiBase::*cast)() = nullptr;
    // Its second skill's effect, at the skill moment of its second skill clip.
    void (GuaiBase::*cast2)() = nullptr;
};
