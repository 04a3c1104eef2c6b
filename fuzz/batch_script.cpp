// Batch scripts: parsed, and when they parse, run on a calculator.
//
// Input: the script, as standard input gives it to the batch mode.
#include <string_view>

#include "commands/batch_script.hpp"
#include "fuzz_support.hpp"

using namespace zelto;

namespace {

// A list file in the private directory, for the list-file key and the table.
void PlaceListFile() {
    static bool placed = false;
    if (placed) return;
    static const char List[] = "K0 = 1000\n5 3 100 *\n4 2\nwrong\n";
    fuzz::WriteInputFile("vlist.dat", reinterpret_cast<const std::uint8_t*>(List), sizeof List - 1);
    placed = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlaceListFile();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string error = CheckBatchScript(text);
    fuzz::Require(error.size() < 200, "an error message that grows with the script");
    for (const char c : error)
        fuzz::Require(static_cast<unsigned char>(c) >= 0x20, "a control character in a message");
    if (!error.empty()) return 0;

    fuzz::Rig rig;
    RunBatchScript(rig.zelto, text, [&rig](std::optional<std::string> answer) {
        // The list file stays inside the private directory.
        if (answer)
            for (char& c : *answer)
                if (c == '/') c = '_';
        rig.services.answers.push_back(std::move(answer));
    });
    fuzz::CheckState(rig.Calc(), rig.values);
    return 0;
}
