#pragma once

#include <vector>

namespace zelto {

// The smallest step of 1, 2 or 5 times a power of ten that is at least
// wanted (a positive, finite number); 1 for anything else.
double NiceStep(double wanted);

// The multiples of step in [low, high], low to high: the ticks of an axis.
// At most MaxTicks of them (a step too small for the range gives none).
inline constexpr int MaxTicks = 64;
std::vector<double> TicksBetween(double low, double high, double step);

// A step that gives about `count` ticks over [low, high].
double TickStep(double low, double high, int count);

}  // namespace zelto
