#pragma once
// A UTF-8 label drawn inside its rectangle.
#include <string>

#include "engine/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() : Graphic(Color{0.196f, 0.196f, 0.196f, 1}) {}

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    // Size in canvas units; the drawn size follows the canvas scale.
    int fontSize() const { return fontSize_; }
    void setFontSize(int s) { fontSize_ = s < 1 ? 1 : s; }
    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign a) { align_ = a; }

protected:
    bool fillKind(DrawRequest& out) const override;

private:
    std::string text_;
    int fontSize_ = 14;
    TextAlign align_ = TextAlign::Left;
};

}  // namespace engine
