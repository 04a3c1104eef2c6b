#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/result.hpp"
#include "platform/text.hpp"

namespace zelto {

// A text in a test's message, in English.
inline std::ostream& operator<<(std::ostream& out, const Text& text) { return out << text.English(); }
// A result in a test's message: the reason it failed, in English.
inline std::ostream& operator<<(std::ostream& out, const Result& result) { return out << result.Reason(); }
// A result as an assertion, with its reason when it failed: ASSERT_TRUE(Succeeded(Write(...))).
inline ::testing::AssertionResult Succeeded(const Result& result) {
    if (result) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result;
}

}  // namespace zelto
