// Settings files through the real reader, then the two currency keys.
//
// Input: a byte that chooses what zelto.ini is (most values: a regular file;
// the others a FIFO, a directory, a link to /dev/zero, a dangling link, a file
// without permissions, a sparse file of a terabyte, or none), then the bytes
// of the file.
#include <cmath>
#include <iterator>
#include <string>

#include "engine/currency.hpp"
#include "finance/settings.hpp"
#include "fuzz_support.hpp"

using namespace zelto;
using zelto::fuzz::FileKind;
using zelto::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const FileKind kind = fuzz::KindFromByte(data[0]);
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string path = fuzz::PlaceFile("zelto.ini", kind, bytes);
    fuzz::Rig rig;
    const double euro = rig.values.EuroRate, dollar = rig.values.DollarRate;
    const SettingsRead outcome = ReadSettings(rig.values, rig.services, path);
    const bool read = outcome != SettingsRead::NotOpened;
    // One box at most for each currency's line, and a box from a file read only for a refused line.
    Require(rig.services.boxCount <= static_cast<int>(std::size(Currencies)),
            "more boxes than currency lines for a settings file");
    if (read)
        Require((outcome == SettingsRead::LineRefused) == (rig.services.boxCount > 0),
                "a refused line without its box, or a box for a file taken");
    const bool regular = kind == FileKind::Regular || (kind == FileKind::Unreadable && read);
    if (!regular) {
        // Nothing to read: not read, the rates as they were, and a box that
        // says why unless the file is simply not there.
        Require(!read, "a settings file that is no file was read");
        Require(rig.values.EuroRate == euro && rig.values.DollarRate == dollar, "rates from no file");
        const bool missing = kind == FileKind::Absent || kind == FileKind::Dangling;
        Require(rig.services.boxCount == (missing ? 0 : 1),
                "a missing file not silent, or no box for another");
        if (!missing)
            Require(rig.services.lastBox.find("cannot be read: ") != std::string::npos,
                    "no cause in the box");
    }

    // Whatever rates were read, the keys that use them keep the state sound.
    for (const char* keys : {"100m", "c100n", "c1a3m", "c_5n"}) {
        for (const char* k = keys; *k; ++k) rig.zelto.HandleKey(CodeOf(*k));
        fuzz::CheckState(rig.Calc(), rig.values);
    }
    return 0;
}
