#pragma once
// A picture (or a plain colour) filling its rectangle; Filled images draw a part.
#include <string>

#include "engine/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type : std::uint8_t { Simple, Filled };

    Image() : Graphic(Color::white()) {}

    // Resource path of the picture; "" draws the plain colour.
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string path) { sprite_ = std::move(path); }
    // Shown instead of sprite() while set (a button's state picture).
    const std::string& overrideSprite() const { return override_; }
    void setOverrideSprite(std::string path) {
        override_ = std::move(path);
        hasOverride_ = true;
    }
    bool hasOverrideSprite() const { return hasOverride_; }
    void clearOverrideSprite() { hasOverride_ = false; override_.clear(); }
    // The picture drawn now.
    const std::string& activeSprite() const { return hasOverride_ ? override_ : sprite_; }

    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    // 0..1, clamped; only Filled images use it (horizontal fill from the left).
    float fillAmount() const { return fill_; }
    void setFillAmount(float f);
    // Kept for content; the renderer stretches pictures to the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

protected:
    bool fillKind(DrawRequest& out) const override;

private:
    std::string sprite_;
    std::string override_;
    bool hasOverride_ = false;
    Type type_ = Type::Simple;
    float fill_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace engine
