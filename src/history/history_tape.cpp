/*
 * Keeps the deque bounded by dropping from the front, whether one entry is added or all are
 * replaced, so the newest entries remain.
 */
#include "history/history_tape.hpp"

#include <utility>

namespace zelto {

void HistoryTape::Append(HistoryEntry entry) {
    entries_.push_back(std::move(entry));
    // Assign leaves this count alone.
    ++appended_;
    while (entries_.size() > MaxEntries) entries_.pop_front();
}

void HistoryTape::Assign(std::vector<HistoryEntry> entries) {
    entries_.clear();
    const std::size_t skip = entries.size() > MaxEntries ? entries.size() - MaxEntries : 0;
    for (std::size_t i = skip; i < entries.size(); ++i) entries_.push_back(std::move(entries[i]));
}

}  // namespace zelto
