// Settings files through the real reader, then the two currency keys.
//
// Input: the bytes of zelto.ini.
#include <cmath>

#include "finance/settings.hpp"
#include "fuzz_support.hpp"

using namespace zelto;
using zelto::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::WriteInputFile("zelto.ini", data, size);
    fuzz::Rig rig;
    ReadSettings(rig.values, rig.services, path);
    // One box at most for each of the two lines.
    Require(rig.services.boxCount <= 2, "more than two boxes for a settings file");

    // Whatever rates were read, the keys that use them keep the state sound.
    for (const char* keys : {"100m", "c100n", "c1a3m", "c_5n"}) {
        for (const char* k = keys; *k; ++k) rig.zelto.HandleKey(CodeOf(*k));
        fuzz::CheckState(rig.Calc(), rig.values);
    }
    return 0;
}
