#include "battle/card_Drag.h"
void card_Drag::onClic() {}
void card_Drag::onPointerDown(engine::PointerEventData&) {}
void card_Drag::onPointerExit(engine::PointerEventData&) {}
void card_Drag::onBeginDrag(engine::PointerEventData&) {}
void card_Drag::onDrag(engine::PointerEventData&) {}
void card_Drag::onEndDrag(engine::PointerEventData&) {}
void card_Drag::start() {}
void card_Drag::setUp() {}
