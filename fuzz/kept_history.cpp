// The kept history file through the reader, the set-aside and the writer.
//
// Input: the bytes of the file.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "fuzz_support.hpp"
#include "history/history_tape.hpp"
#include "history/kept_history.hpp"

using namespace zelto;
using zelto::fuzz::Require;

namespace {

// Bits are compared so that 0.0 and -0.0 differ, which == would hide. NaNs match one another
// whatever their payload, since a NaN equals nothing under ==.
bool SameValue(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameEntries(const std::vector<HistoryEntry>& a, const std::vector<HistoryEntry>& b) {
    // Equal sizes are settled first, so b[i] below stays in range.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].text != b[i].text) return false;
        for (int v = 0; v < 3; ++v)
            if (!SameValue(a[i].values[v], b[i].values[v])) return false;
    }
    return true;
}

bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// What is written of a text and read back: all of it up to the cut, else a
// prefix within the cut that ends where a character begins (no byte of a
// character is kept without the rest).
bool KeptText(const std::string& read, const std::string& given) {
    if (given.size() <= MaxKeptEntryTextBytes) return read == given;
    if (read.size() > MaxKeptEntryTextBytes || given.compare(0, read.size(), read) != 0) return false;
    for (std::size_t i = read.size() + 1; i <= MaxKeptEntryTextBytes; ++i)
        if (!Continuation(given[i])) return false;
    return read.empty() || !Continuation(given[read.size()]);
}

// The entries read back after writing given: the newest of them, each text
// kept as KeptText says, the values exact.
bool KeptEntries(const std::vector<HistoryEntry>& read, const std::vector<HistoryEntry>& given) {
    const std::size_t kept = std::min(given.size(), HistoryTape::MaxEntries);
    if (read.size() != kept) return false;
    const std::size_t skip = given.size() - kept;
    for (std::size_t i = 0; i < kept; ++i) {
        const HistoryEntry& g = given[skip + i];
        if (!KeptText(read[i].text, g.text)) return false;
        for (int v = 0; v < 3; ++v)
            if (!SameValue(read[i].values[v], g.values[v])) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = ParseHistory(bytes);
    if (parsed) {
        // At most one entry a line, and what is written reads back the same.
        Require(parsed->size() <= static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')),
                "more entries than lines");
        const auto again = ParseHistory(SerializeHistory(*parsed));
        Require(again && KeptEntries(*again, *parsed), "written entries do not read back");
    }

    // Through the file: read as parsed, or set aside with every byte kept.
    const std::string folder = fuzz::PrivateDir() + "/state/zelto";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/history";
    { std::ofstream(path, std::ios::binary) << bytes; }
    const KeptHistoryLoad load = LoadKeptHistory(path);
    if (parsed) {
        Require(load.status == KeptHistoryLoad::Read && SameEntries(load.entries, *parsed),
                "file read otherwise");
        Require(fuzz::ReadWhole(path) == bytes, "reading changed the file");
    } else {
        Require(load.status == KeptHistoryLoad::SetAside, "a file that is no history was not set aside");
        Require(!std::filesystem::exists(path) && fuzz::ReadWhole(load.setAsideAs) == bytes,
                "set-aside file differs");
    }
    Require(SaveKeptHistory(path, load.entries).Ok(), "the history could not be written");
    const KeptHistoryLoad written = LoadKeptHistory(path);
    Require(written.status == KeptHistoryLoad::Read && KeptEntries(written.entries, load.entries),
            "the written file reads otherwise");
    return 0;
}
