#pragma once
// Seams to the outside world. The null back end and the SDL back end implement them.
#include <memory>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

// What a back end reports about input since the last poll.
struct InputEvent {
    enum class Type : std::uint8_t { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Quit, Resize, Text, FocusLost };
    Type type = Type::PointerMove;
    Vec2 position;      // screen pixels, origin bottom-left
    // Key name (Text: the typed UTF-8 text): "a".."z", "0".."9", "Left", "Right", "Space", "Escape", "Return", "Backspace", "F1".."F12"
    std::string key;
    int width = 0, height = 0;  // Resize
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void present(const DrawList& frame) = 0;
    // False when nothing reads the frames: then no draw list is built at all.
    virtual bool wantsFrames() const { return true; }
    // Writes the last presented frame as a PNG; false where the back end cannot.
    virtual bool saveScreenshot(const std::string& /*pngPath*/) { return false; }
};

// One played or changed sound, as recorded or performed by the audio back end.
struct AudioCommand {
    enum class Action : std::uint8_t { PlayOneShot, Play, Pause, Resume, Stop, SetVolume };
    Action action = Action::Play;
    std::string clip;     // resource path of the sound
    std::string source;   // name of the object whose source asked
    bool loop = false;
    float volume = 1;
    std::uint64_t voice = 0;  // stable id of the audio source (0 for one-shots)
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void submit(const AudioCommand& cmd) = 0;
};

class Window {
public:
    virtual ~Window() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual Rect safeArea() const { return {0, 0, float(width()), float(height())}; }
    // Moves pending platform events into `out`.
    virtual void poll(std::vector<InputEvent>& out) = 0;
};

struct Backend {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioDevice> audio;
};

}  // namespace engine
