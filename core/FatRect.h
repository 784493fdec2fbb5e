#pragma once
// An axis-aligned rectangle by its left, right, bottom and top edges.

class FatRect {
public:
    float x1 = 0;
    float x2 = 0;
    float y1 = 0;
    float y2 = 0;

    FatRect() = default;
    FatRect(float left, float right, float bottom, float top) : x1(left), x2(right), y1(bottom), y2(top) {}

    void setValu(float left, float right, float bottom, float top) {
        x1 = left;
        x2 = right;
        y1 = bottom;
        y2 = top;
    }
};
