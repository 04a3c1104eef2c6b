#pragma once

#include <utility>

#include "platform/text.hpp"

namespace zelto {

// What came of a step that can fail for a reason a person reads (a write, a
// lock, an encoding): success, or the reason as a Text, which each front end
// words as it words its other texts (the window translated, the batch mode in
// English). A failure always carries its reason.
class [[nodiscard]] Result {
public:
    // Success.
    Result() = default;
    static Result Failure(Text reason) {
        Result failed;
        failed.failed_ = true;
        failed.reason_ = std::move(reason);
        return failed;
    }

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    // Why it failed; empty bytes on success.
    const Text& Reason() const { return reason_; }

private:
    bool failed_ = false;
    Text reason_;
};

}  // namespace zelto
