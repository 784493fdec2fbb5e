// The knight's floating health bar.
#include "heroes/QishiXuetiao.h"

void QishiXuetiao::start() {
    det = {0, 0.9f, 0};
    rat = transform()->rotationZ();
}

void QishiXuetiao::update() { follow(); }
void QishiXuetiao::fixedUpdate() { follow(); }

void QishiXuetiao::follow() {
    engine::GameObject* head = Head.get();
    // Without a head the bar stays where it is.
    if (!head) return;
    transform()->setPosition(head->transform()->position() + det);
    // Puts back the rotation taken at start, undoing any turn since.
    transform()->setRotationZ(rat);
}
