#include "finance/compound.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

namespace zelto {

namespace {

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::uint64_t Magnitude(std::int64_t v) { return static_cast<std::uint64_t>(v < 0 ? -v : v); }

// x = m * 2^e with m an odd integer, |m| < 2^53; false for 0, infinities, NaN.
bool Decompose(double x, std::int64_t& m, int& e) {
    if (x == 0 || !std::isfinite(x)) return false;
    int exponent = 0;
    const double fraction = std::frexp(x, &exponent);                             // 0.5 <= |fraction| < 1
    std::int64_t mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));  // exact
    const int zeros = std::countr_zero(Magnitude(mantissa));
    m = mantissa / (std::int64_t{1} << zeros);
    e = exponent - 53 + zeros;
    return true;
}

constexpr std::int64_t TwoTo53 = std::int64_t{1} << 53;

// With a factor of 1 and additions that are all exact the loop's result is
// capital + years * addition, computed here exactly in integers: both are
// multiples of 2^e, and while every partial sum is an integer multiple of
// 2^e of at most 53 bits it is a double, so no addition of the loop rounds.
// The partial sums are linear in the round, so it is enough that the first
// and the last fit. False when that cannot be shown; the loop decides then.
bool SumOfExactAdditions(double capital, double addition, long long years, double& result) {
    std::int64_t a = 0, c = 0;
    int ea = 0, ec = 0;
    if (!Decompose(addition, a, ea) || !std::isfinite(capital)) return false;
    if (!Decompose(capital, c, ec)) ec = ea;  // a zero of either sign: the first round gives the addition
    const int e = ea < ec ? ea : ec;
    const int shiftA = ea - e, shiftC = ec - e;
    // a and c have at most 53 bits; shifted they must still have at most 53.
    if (shiftA > 53 || shiftC > 53 || static_cast<int>(std::bit_width(Magnitude(a))) + shiftA > 53 ||
        static_cast<int>(std::bit_width(Magnitude(c))) + shiftC > 53)
        return false;
    const std::int64_t A = a * (std::int64_t{1} << shiftA), C = c * (std::int64_t{1} << shiftC);
    if (Magnitude(A) > static_cast<std::uint64_t>(TwoTo53 * 2 / years)) return false;
    const std::int64_t last = C + years * A;
    if (last > TwoTo53 || last < -TwoTo53) return false;
    const double value = std::ldexp(static_cast<double>(last), e);
    if (!std::isfinite(value)) return false;
    result = value;
    return true;
}

}  // namespace

double CompoundYearByYear(double capital, double factor, double addition, long long years) {
    if (years <= 0) return capital;
    if (factor == 1) {
        // 1 * capital is capital, bit for bit, for every capital.
        if (addition != 0 && SumOfExactAdditions(capital, addition, years, capital)) return capital;
        for (long long k = 0; k < years; ++k) {
            const double next = addition + capital;
            // A fixed point, or NaN: no later round changes it.
            if (SameBits(next, capital) || next != next) return next;
            capital = next;
        }
        return capital;
    }
    for (long long k = 0; k < years; ++k) {
        double next = factor * capital;
        next = addition + next;
        if (SameBits(next, capital) || next != next) return next;
        capital = next;
    }
    return capital;
}

}  // namespace zelto
