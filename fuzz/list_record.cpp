// The record reader against sscanf: every line converts exactly as
// "%lf %d %lf" converts it, wherever the year digits fit an int, except that
// a number sscanf takes from letters (hexadecimal, inf, nan) or cuts before
// a letter ("5 0x3") is refused.
//
// Input: one line of the list file (at most 254 bytes, as the reader takes
// them, up to the first NUL).
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "finance/list_record.hpp"
#include "fuzz_support.hpp"
#include "support/scanf_letter_forms.hpp"

using zelto::fuzz::Require;
using zelto::oracle::RecordIsRefused;

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Whether the year field that follows the rate, if any, fits an int, so that
// sscanf's "%d" is defined for it.
bool YearFitsInt(const char* line) {
    double rate;
    int used = 0;
    if (std::sscanf(line, "%lf%n", &rate, &used) != 1) return true;
    const char* p = line + used;
    errno = 0;
    char* end = nullptr;
    const long long years = std::strtoll(p, &end, 10);
    if (end == p) return true;
    return errno != ERANGE && years >= INT_MIN && years <= INT_MAX;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    char line[255];
    const std::size_t length = size < 254 ? size : 254;
    std::memcpy(line, data, length);
    line[length] = '\0';
    if (!YearFitsInt(line)) return 0;

    double rateA = -7.25, additionA = -7.25;
    int yearsA = -77;
    const int fieldsA = std::sscanf(line, "%lf %d %lf", &rateA, &yearsA, &additionA);

    double rateB = -7.25, additionB = -7.25;
    long long yearsB = -77;
    const int fieldsB = zelto::ConvertRecord(line, rateB, yearsB, additionB);
    if (fieldsB == zelto::RefusedNumber) {
        Require(RecordIsRefused(line), "a number refused that sscanf neither takes from letters nor cuts");
        return 0;
    }
    Require(!RecordIsRefused(line), "a number of letters, or one cut before a letter, not refused");

    Require(fieldsA == fieldsB, "another count of converted fields than sscanf");
    Require(SameBits(rateA, rateB) || (rateA != rateA && rateB != rateB), "another rate than sscanf");
    Require(yearsA == yearsB, "another year count than sscanf");
    Require(SameBits(additionA, additionB) || (additionA != additionA && additionB != additionB),
            "another addition than sscanf");
    return 0;
}
