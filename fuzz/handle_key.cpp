// Key sequences through HandleKey: any byte, in any order.
//
// Input: one byte of switches (bit 0 the letter s, bit 1 the letter n, bit 2
// a list file in the current directory, bit 3 a diagram following the keys),
// then one command code per byte. Whatever the keys, the diagram's SVG holds
// no inf or nan.
#include <cstdio>

#include "commands/diagram_follower.hpp"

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
    static const char List[] = "# test\nK0 = 1000\n5 2 100 *\n3 4\n-100 1\n1e308 2\n5 -3 -7\n";
    fuzz::WriteInputFile("vlist.dat", reinterpret_cast<const std::uint8_t*>(List), sizeof List - 1);
}

// Both tabs of the drawing as a front end would show them now.
void CheckDiagram(DiagramFollower& diagram) {
    diagram.Refresh();
    for (DiagramTab tab : {DiagramTab::Vectors, DiagramTab::Capital}) {
        diagram.tab = tab;
        const std::string svg = diagram.Svg();
        fuzz::Require(svg.find("inf") == std::string::npos && svg.find("nan") == std::string::npos,
                      "inf or nan in the diagram");
    }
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
    DiagramFollower diagram(rig.zelto);
    const bool following = data[0] & 8;
    rig.zelto.FollowChart(following);
    for (std::size_t i = 1; i < size; ++i) {
        rig.zelto.HandleKey(CodeOf(static_cast<char>(data[i])));
        fuzz::CheckState(rig.Calc(), rig.values);
        if (following && i % 64 == 0) CheckDiagram(diagram);
    }
    CheckDiagram(diagram);
    return 0;
}
