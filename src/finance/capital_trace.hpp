#pragma once

#include <cstddef>
#include <vector>

namespace zelto {

// Kn gives no more whole years than this to the chart.
inline constexpr long long MaxChartYears = 32767;

// One value of a capital as it develops: at a year counted from the start,
// after that year's interest, or just after a payment made then.
struct CapitalPoint {
    double year = 0;
    double capital = 0;
    bool payment = false;  // the value just after an amount was added or taken
};

// The capital year by year, as a reading of the list file or a financial key
// computes it, for the capital chart. Bounded: a file of millions of years
// keeps its first MaxPoints values and says that it was cut.
class CapitalTrace {
public:
    static constexpr std::size_t MaxPoints = std::size_t{1} << 18;

    void Add(double year, double capital, bool payment = false) {
        if (points_.size() >= MaxPoints) {
            cut_ = true;
            return;
        }
        points_.push_back({year, capital, payment});
    }
    // Values were left out before the trace was full (Kn's years past MaxChartYears).
    void MarkCut() { cut_ = true; }
    void Clear() {
        points_.clear();
        cut_ = false;
    }
    bool Full() const { return points_.size() >= MaxPoints; }
    bool Cut() const { return cut_; }
    const std::vector<CapitalPoint>& Points() const { return points_; }

private:
    std::vector<CapitalPoint> points_;
    bool cut_ = false;
};

}  // namespace zelto
