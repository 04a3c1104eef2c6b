#pragma once

namespace zelto {

// The capital after `years` rounds of
//     capital = factor * capital;  capital = addition + capital;
// (nothing for years <= 0), bit for bit what that loop gives in double
// precision with every operation rounded on its own (no fused multiply-add).
// Work whose result is known exactly is skipped: the multiply by a factor of
// exactly 1, the rounds after a fixed point, NaN or an infinity, and with a
// factor of 1 a run of additions that are all exact.
double CompoundYearByYear(double capital, double factor, double addition, long long years);

}  // namespace zelto
