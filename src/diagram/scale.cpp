#include "diagram/scale.hpp"

#include <cmath>

namespace zelto {

double NiceStep(double wanted) {
    if (!(wanted > 0) || !std::isfinite(wanted)) return 1;
    double power = std::pow(10.0, std::floor(std::log10(wanted)));
    // log10 may land a hair below a power of ten.
    if (power * 10 <= wanted) power *= 10;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        // A relative margin, so that 0.3 asks for 0.5 and not for 0.30000000000000004's 1.
        if (m * power >= wanted * (1 - 1e-12)) return m * power;
    return 10 * power;
}

std::vector<double> TicksBetween(double low, double high, double step) {
    std::vector<double> ticks;
    if (!(step > 0) || !std::isfinite(low) || !std::isfinite(high) || high < low) return ticks;
    const double first = std::ceil(low / step - 1e-9), last = std::floor(high / step + 1e-9);
    if (last - first + 1 > MaxTicks) return ticks;
    for (double k = first; k <= last; ++k) ticks.push_back(k == 0 ? 0.0 : k * step);
    return ticks;
}

double TickStep(double low, double high, int count) {
    return NiceStep((high - low) / (count > 0 ? count : 1));
}

}  // namespace zelto
