#pragma once

#include <cstddef>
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
    void Clear() { entries_.clear(); }

    const std::deque<HistoryEntry>& Entries() const { return entries_; }
    std::size_t Size() const { return entries_.size(); }

private:
    std::deque<HistoryEntry> entries_;
};

}  // namespace zelto
