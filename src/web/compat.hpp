#pragma once

// Included first in every file of the WebAssembly build: emscripten 3.1.6's
// standard library lacks std::bit_cast, which the compiler itself offers.
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
