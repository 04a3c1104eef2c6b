#pragma once

// The words of the workings, for the window's translation. They stand in a
// header of their own without the exact arithmetic, so that the translation
// tools, which read every source of the program, never descend into Boost.

#include "platform/translatable.hpp"

namespace zelto::work {

inline constexpr const char* NoResultText = ZELTO_TEXT("zelto", "no result: %1");
inline constexpr const char* DivisionByZero = ZELTO_TEXT("zelto", "division by zero");
inline constexpr const char* NoDirection = ZELTO_TEXT("zelto", "the zero vector has no direction");
inline constexpr const char* NoAngle =
    ZELTO_TEXT("zelto", "a vector of length 0 has no direction, so there is no angle");
inline constexpr const char* NeedsThree = ZELTO_TEXT("zelto", "a vector product needs three components");
inline constexpr const char* BeyondFields =
    ZELTO_TEXT("zelto", "a value beyond what the fields hold (10^15 and more)");
inline constexpr const char* YearsRefused =
    ZELTO_TEXT("zelto", "the number of years must be a number below 32768");
inline constexpr const char* ListRecords =
    ZELTO_TEXT("zelto",
               "every record of the list file %1, in its order: K = K \xC2\xB7 (1 + p/100)^n + Z; "
               "a record marked * adds Z every year: n times K = K \xC2\xB7 (1 + p/100) + Z");

}  // namespace zelto::work
