/*
 * Finds a spot for each label by trying 14 directions at five distances and scoring each candidate
 * by the pixels it shares with boxes already taken. Block, Place and TakeIfFree all add to one
 * list that nothing here shrinks, so the order of calls matters: a box blocked after a label was
 * placed no longer moves that label. Place gives an answer even when every spot is covered, while
 * TakeIfFree refuses.
 */
#include "diagram/label_placer.hpp"

#include <algorithm>
#include <cmath>

namespace zelto {

int Box::Overlap(const Box& other) const {
    const int w = std::min(right, other.right) - std::max(left, other.left);
    const int h = std::min(bottom, other.bottom) - std::max(top, other.top);
    // Both spans must be positive: two negative ones would multiply to a false area.
    return w > 0 && h > 0 ? w * h : 0;
}

Box LabelPlacer::Inside(Box box) const {
    const int w = box.right - box.left, h = box.bottom - box.top;
    // A box larger than the frame starts at its left or top edge and runs over the opposite one.
    // std::max keeps the upper bound from falling below the lower, which std::clamp requires.
    box.left = std::clamp(box.left, frame_.left, std::max(frame_.left, frame_.right - w));
    box.top = std::clamp(box.top, frame_.top, std::max(frame_.top, frame_.bottom - h));
    box.right = box.left + w;
    box.bottom = box.top + h;
    return box;
}

int LabelPlacer::Overlaps(const Box& box) const {
    int sum = 0;
    for (const Box& t : taken_) sum += box.Overlap(t);
    return sum;
}

Point LabelPlacer::Place(double x, double y, double dx, double dy, int w, int h) {
    const double length = std::hypot(dx, dy);
    // The side asked for, or up and to the right.
    const bool given = length > 0 && std::isfinite(length);
    const double ax = given ? dx / length : 0.7071067811865476,
                 ay = given ? dy / length : -0.7071067811865476;
    if (!std::isfinite(x) || !std::isfinite(y)) x = y = 0;
    Box best{};
    int bestOverlap = -1;
    // Nearest first: the side asked for, then turning away from it both ways
    // in steps of 22.5 degrees (their cosines and sines).
    struct Turn {
        double c, s;
    };
    static constexpr double A = 0.9238795325112867, B = 0.3826834323650898, H = 0.7071067811865476;
    static constexpr Turn Turns[] = {{1, 0}, {A, B},  {A, -B}, {H, H},   {H, -H}, {B, A},   {B, -A},
                                     {0, 1}, {0, -1}, {-B, A}, {-B, -A}, {-H, H}, {-H, -H}, {-1, 0}};
    static constexpr double Gaps[] = {3, 9, 18, 30, 46};
    for (double gap : Gaps)
        for (const Turn& turn : Turns) {
            const double ux = ax * turn.c - ay * turn.s, uy = ax * turn.s + ay * turn.c;
            // The box's centre beyond the point, far enough that its near edge clears it.
            const double cx = x + ux * (gap + w / 2.0 * std::fabs(ux)),
                         cy = y + uy * (gap + h / 2.0 * std::fabs(uy));
            // A 40 pixel wide label straight to the right with gap 3 gets cx = x + 23, so left = x
            // + 3. The clamp keeps the cast within int.
            const int left = static_cast<int>(std::lround(std::clamp(cx - w / 2.0, -1e6, 1e6)));
            const int top = static_cast<int>(std::lround(std::clamp(cy - h / 2.0, -1e6, 1e6)));
            const Box box = Inside({left, top, left + w, top + h});
            const int overlap = Overlaps(box);
            // Strictly less, so among equal overlaps the earlier, nearer try stays.
            if (bestOverlap < 0 || overlap < bestOverlap) {
                best = box;
                bestOverlap = overlap;
            }
            if (overlap == 0) {
                taken_.push_back(box);
                return {box.left, box.top};
            }
        }
    // Taken although it overlaps, so later labels still count it.
    taken_.push_back(best);
    return {best.left, best.top};
}

bool LabelPlacer::TakeIfFree(const Box& box) {
    if (box.left < frame_.left || box.top < frame_.top || box.right > frame_.right ||
        box.bottom > frame_.bottom)
        return false;
    if (Overlaps(box) > 0) return false;
    taken_.push_back(box);
    return true;
}

}  // namespace zelto
