/*
 * Starts the scale punch and the label's movement together with a separate removal timer, so the
 * object goes away even when it has no label.
 */
#include "combat/ziOut.h"

#include "engine/Engine.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/Tween.h"

void ziOut::start() {
    flyUp();
    startRoutine(delayDestroy());
}

void ziOut::flyUp() {
    engine::Transform* t = transform();
    engine::tween::punchScale(t, t->localScale() * 0.5f, 0.3f, 10, 1);
    engine::Text* label = getComponent<engine::Text>();
    if (!label) return;
    engine::Color c = label->color();
    // The label starts transparent because the first fade brings it up to full alpha.
    c.a = 0;
    label->setColor(c);
    const float y0 = t->localPosition().y;
    // Joined fades run beside the move appended before them: 0.3 s rising and appearing, 0.1 s
    // holding, 0.5 s rising and vanishing. That makes 0.9 s, well inside the 1.5 s before removal.
    auto seq = engine::tween::sequence(engine());
    seq->append(engine::tween::localMoveY(t, y0 + 50, 0.3f));
    seq->join(engine::tween::fade(label, 1, 0.3f));
    seq->appendInterval(0.1f);
    // The end height is measured from y0, so this leg adds 50 to the first 50.
    seq->append(engine::tween::localMoveY(t, y0 + 100, 0.5f));
    seq->join(engine::tween::fade(label, 0, 0.5f));
    seq->setTarget(t);
}

engine::Routine ziOut::delayDestroy() {
    co_await engine::wait::seconds(1.5);
    engine().destroy(gameObject());
}
