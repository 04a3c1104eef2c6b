#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "history/history_entry.hpp"

namespace zelto {

// The entries of the history, oldest first, at most MaxEntries: a new entry
// beyond that drops the oldest.
class HistoryTape {
public:
    static constexpr std::size_t MaxEntries = 1000;

    void Append(HistoryEntry entry);
    // Replaces the entries (the newest MaxEntries of them).
    void Assign(std::vector<HistoryEntry> entries);
    void Clear() {
        entries_.clear();
        ++clears_;
    }

    const std::deque<HistoryEntry>& Entries() const { return entries_; }
    std::size_t Size() const { return entries_.size(); }
    // How many entries were appended, and how often the tape was cleared,
    // since it was made: what is new since a moment is known by these alone.
    std::uint64_t Appended() const { return appended_; }
    std::uint64_t Clears() const { return clears_; }

private:
    std::deque<HistoryEntry> entries_;
    std::uint64_t appended_ = 0;
    std::uint64_t clears_ = 0;
};

}  // namespace zelto
