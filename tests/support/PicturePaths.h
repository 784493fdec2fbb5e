#pragma once
// The picture paths the game draws, gathered from live objects, drawn frames and
// the picture look-ups that depend on ids, each with where it was first seen.
#include <map>
#include <string>

#include "engine/DrawList.h"

namespace engine {
class Engine;
}

class PicturePaths {
public:
    // Every picture a live object carries, active or not: images and their state
    // pictures, sprites and skeletal objects.
    void addObjects(const engine::Engine& e, const std::string& where);
    // Every picture a frame drew.
    void addFrame(const engine::DrawList& frame, const std::string& where);
    // The pictures the id look-ups can give (heroes, cards, modes, drops).
    void addLookups();
    void add(const std::string& path, const std::string& where);

    const std::map<std::string, std::string>& paths() const { return paths_; }

private:
    std::map<std::string, std::string> paths_;  // path -> where first seen
};
