// Field texts as ReadField reads them, and values as WriteField writes them.
//
// Input: one byte of flags, then the text of a field. Bit 0 sets the sign
// flag, bits 1-2 choose the field. When the text is exactly eight bytes long
// those bytes are also taken as a double and written with WriteField.
#include <cmath>
#include <cstring>

#include "fuzz_support.hpp"

using namespace zelto;
using zelto::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static fuzz::Rig* rig = new fuzz::Rig;  // one calculator; every run sets what it reads
    Calculator& calc = rig->Calc();
    calc.EntryState = EntryIdle;
    rig->values.ActiveField = 0;
    const int field = (data[0] >> 1) % 3;
    const std::string whole(reinterpret_cast<const char*>(data + 1), size - 1);

    // A field holds at most 15 characters; any 15 bytes are fair, since the
    // paste puts whatever stands between two semicolons there.
    calc.FieldText[field] = whole.substr(0, MaxFieldLength);
    calc.FieldNegative[field] = data[0] & 1;
    const int boxesBefore = rig->services.boxCount;
    const double value = calc.ReadField(field);
    Require(rig->services.boxCount - boxesBefore <= 1, "one field read showed more than one box");
    calc.ParseMixedFraction(whole);

    // Writing what was read keeps the field within its bounds.
    calc.WriteField(field, value);
    fuzz::CheckState(calc, rig->values);

    if (whole.size() == sizeof(double)) {
        double x;
        std::memcpy(&x, whole.data(), sizeof x);
        calc.EntryState = EntryIdle;
        calc.WriteField(field, x);
        fuzz::CheckState(calc, rig->values);
        const double rounded = std::floor(x * 10000000 + 0.5) / 10000000;
        if (std::isfinite(rounded) && std::fabs(rounded) < 1e15) {
            Require(calc.EntryState == EntryIdle, "a value below 10^15 gave the error state");
            // The text is cut, never rounded, at 15 characters: what reads
            // back is within the last written digit of the value.
            const double back = calc.ReadField(field);
            Require(std::fabs(back - rounded) <= 1e-7 + 1e-12 * std::fabs(rounded),
                    "a written value reads back as another");
        } else if (std::isfinite(rounded)) {
            Require(calc.EntryState == EntryError, "a value of 10^15 or more was written");
        }
    }
    return 0;
}
