#pragma once

#include <vector>

#include "platform/canvas.hpp"

namespace zelto {

// A box of [left, right) x [top, bottom) pixels.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Overlap(const Box& other) const;
};

// Finds places for the labels of a drawing inside its frame, clear of one
// another and of what is blocked (arrowheads): each near its point, on the
// side asked for when that side is free, else on the nearest free side.
class LabelPlacer {
public:
    explicit LabelPlacer(Box frame) : frame_(frame) {}

    void Block(const Box& box) { taken_.push_back(box); }
    // The top-left corner of a w x h label for the point (x, y), away from it
    // in the direction (dx, dy) if that is free; the place is then taken.
    Point Place(double x, double y, double dx, double dy, int w, int h);
    // Takes the box if it lies in the frame and overlaps nothing taken.
    bool TakeIfFree(const Box& box);

private:
    Box Inside(Box box) const;
    int Overlaps(const Box& box) const;

    Box frame_;
    std::vector<Box> taken_;
};

}  // namespace zelto
