#pragma once
// A paged scroll view in the lobby's look: `pages` equally wide pages in a row,
// a pager that snaps to them and a row of dots below. Only the pages in sight are
// drawn (the page shown, its neighbours while dragged, the page left while the
// snap runs), so pages beside the view stay hidden.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class pageCtrl;

struct Pager {
    pageCtrl* ctrl = nullptr;
    std::vector<engine::GameObject*> pages;
};

Pager buildPager(engine::Engine& e, engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                 engine::Vec2 viewSize, int pages, float sensitivity);
