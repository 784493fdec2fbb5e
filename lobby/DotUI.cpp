/*
 * Switches between two objects so that one is active and the other is not, skipping a reference
 * that is unset.
 */
#include "lobby/DotUI.h"

void DotUI::SetDisp(bool isLarge) {
    if (m_largeUI) m_largeUI->setActive(isLarge);
    if (m_smallUI) m_smallUI->setActive(!isLarge);
}
