// Key sequences through HandleKey: any byte, in any order.
//
// Input: one byte of switches (bit 0 the letter s, bit 1 the letter n, bit 2
// a list file in the current directory), then one command code per byte.
#include <cstdio>

#include "finance/settings.hpp"
#include "fuzz_support.hpp"

using namespace zelto;

namespace {

void PlaceListFile(bool present) {
    fuzz::PrivateDir();
    if (!present) {
        std::remove("vlist.dat");
        return;
    }
    static const char List[] = "# test\nK0 = 1000\n5 2 100 *\n3 4\n-100 1\n";
    fuzz::WriteInputFile("vlist.dat", reinterpret_cast<const std::uint8_t*>(List), sizeof List - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    PlaceListFile(data[0] & 4);
    fuzz::Rig rig;
    std::string switches;
    if (data[0] & 1) switches += "-s ";
    if (data[0] & 2) switches += "-n";
    ApplySwitches(rig.values, switches);
    for (std::size_t i = 1; i < size; ++i) {
        rig.zelto.HandleKey(CodeOf(static_cast<char>(data[i])));
        fuzz::CheckState(rig.Calc(), rig.values);
    }
    return 0;
}
