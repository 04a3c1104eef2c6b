// List files through the real reader, in each of its three modes.
//
// Input: one byte (bits 0-1 the mode: Evaluate, Draw or Count; bits 2-3 the
// capital in field 0), then the bytes of the file.
#include "finance/list_file.hpp"
#include "clipboard/pictures.hpp"
#include "fuzz_support.hpp"

using namespace zelto;
using zelto::fuzz::Require;

namespace {

// Rows are drawn only up to what a picture would hold; more are counted.
constexpr int MaxDrawnRows = 5000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string path = fuzz::WriteInputFile("list.dat", data + 1, size - 1);
    const std::string written(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzz::Rig rig;
    Calculator& calc = rig.Calc();
    static const char* const Capitals[] = {"0", "1000", "999999999999999", "1/3"};
    calc.FieldText[0] = Capitals[(data[0] >> 2) & 3];
    rig.values.ListFileName = path;

    switch (data[0] & 3) {
        case 0: {
            ReadListFile(calc, ListFileMode::Evaluate, path);
            fuzz::CheckState(calc, rig.values);
            // However bad the file, the boxes stay few.
            Require(rig.services.boxCount <= 11, "too many boxes for one list file");
            break;
        }
        case 1: {
            const ListFileResult counted = ReadListFile(calc, ListFileMode::Count, path);
            const int rows = counted.rows;
            Require(counted.Read() && rows >= 0, "a written file not counted, or a negative row count");
            Require(rig.services.boxCount == 0, "Count mode showed a box");
            if (rows <= MaxDrawnRows) {
                NullCanvas canvas;
                Require(ReadListFile(calc, ListFileMode::Draw, path, &canvas).rows == rows,
                        "Count and Draw disagree about the rows");
            }
            break;
        }
        default: {
            // The payment table as the pop-up makes it: counted, then drawn.
            rig.zelto.PaymentTableToClipboard();
            fuzz::CheckState(calc, rig.values);
            break;
        }
    }
    Require(fuzz::ReadWhole(path) == written, "the list file changed");
    return 0;
}
