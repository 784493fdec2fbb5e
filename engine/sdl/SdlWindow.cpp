/*
 * Turns SDL's event queue into the engine's input events and reports the output size in pixels.
 * Polling drains the queue, and each SDL event yields at most one engine event. Mouse and touch
 * both end up as the same pointer events, with positions in output pixels counted from the bottom
 * left. The touch being followed is remembered between polls, so a drag can span many frames.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include "engine/sdl/SdlContext.h"

namespace engine::sdl {

SdlWindow::SdlWindow(std::shared_ptr<SdlContext> context) : context_(std::move(context)) {}

int SdlWindow::width() const { return context_->pixelWidth(); }

int SdlWindow::height() const { return context_->pixelHeight(); }

// Works by offset because SDL numbers the letters, the digits and F1 to F12 consecutively: SDLK_F3
// is 2 past SDLK_F1 and gives "F3".
std::string SdlWindow::keyName(std::int32_t key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, char('a' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, char('0' + (key - SDLK_0)));
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(1 + (key - SDLK_F1));
    switch (key) {
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        case SDLK_SPACE: return "Space";
        case SDLK_ESCAPE: return "Escape";
        case SDLK_RETURN: return "Return";
        case SDLK_BACKSPACE: return "Backspace";
        default: return "";
    }
}

// Window units and pixels differ on high-density displays. In an 800 by 600 window with 1600 by
// 1200 pixels, (10, 20) becomes (20, 1159).
Vec2 SdlWindow::fromWindow(int x, int y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(context_->window(), &ww, &wh);
    const int pw = width(), ph = height();
    // A zero window size falls back to scale 1 to avoid dividing by zero.
    const float sx = ww > 0 ? float(pw) / float(ww) : 1.0f;
    const float sy = wh > 0 ? float(ph) / float(wh) : 1.0f;
    return {float(x) * sx, float(ph - 1) - float(y) * sy};
}

// Events are appended in queue order; what `out` already holds is kept.
void SdlWindow::poll(std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) translate(event, out);
}

// Leaving the switch by break queues the event; a return drops it.
void SdlWindow::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    InputEvent ev;
    switch (e.type) {
        case SDL_QUIT:
            ev.type = InputEvent::Type::Quit;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                ev.type = InputEvent::Type::FocusLost;
                break;
            }
            if (e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
            ev.type = InputEvent::Type::Resize;
            // The size is read from the context, as the event's own numbers are in window units.
            ev.width = width();
            ev.height = height();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events. Those are dropped here because the finger
            // cases below handle them, and a tap would otherwise count twice.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return;
            ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            ev.position = fromWindow(e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            ev.type = InputEvent::Type::PointerMove;
            ev.position = fromWindow(e.motion.x, e.motion.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (e.type == SDL_FINGERDOWN) {
                if (fingerDown_) return;  // only the first touch is the pointer
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                ev.type = InputEvent::Type::PointerDown;
            } else {
                // Other fingers are ignored until the followed one lifts.
                if (!fingerDown_ || e.tfinger.fingerId != finger_) return;
                if (e.type == SDL_FINGERUP) {
                    fingerDown_ = false;
                    ev.type = InputEvent::Type::PointerUp;
                } else {
                    ev.type = InputEvent::Type::PointerMove;
                }
            }
            const float w = float(width()), h = float(height());
            // Finger positions are fractions of the window from the top left: (0.25, 0.25) on 1600
            // by 1200 pixels gives (400, 900).
            ev.position = {e.tfinger.x * w, (1.0f - e.tfinger.y) * h};
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats of a held key are dropped, so a hold gives one KeyDown. Repeated characters
            // still arrive through SDL_TEXTINPUT.
            if (e.key.repeat) return;
            ev.key = keyName(e.key.keysym.sym);
            if (ev.key.empty()) return;
            ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            break;
        }
        case SDL_TEXTINPUT:
            ev.type = InputEvent::Type::Text;
            // Typed text shares the field with key names, so readers must check the type first.
            ev.key = e.text.text;
            break;
        default:
            return;
    }
    out.push_back(std::move(ev));
}

}  // namespace engine::sdl
