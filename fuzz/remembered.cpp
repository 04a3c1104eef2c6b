// The remembered settings: their text read and written back, and their file
// of any kind (a FIFO, a folder, a link, a sparse giant, any bytes) loaded
// and then written one value into, as the window does.
//
// Input: a kind byte, a key byte, a value, then the file's bytes.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "files/remembered_file.hpp"
#include "fuzz_support.hpp"

using namespace zelto;
using zelto::fuzz::FileKind;
using zelto::fuzz::Require;

namespace {

constexpr const char* Keys[] = {"window/listFile", "window/position", "window/zoom", "history/keep", "x"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const FileKind kind = fuzz::KindFromByte(input.ConsumeIntegral<std::uint8_t>());
    const std::string key = Keys[input.ConsumeIntegral<std::uint8_t>() % std::size(Keys)];
    const std::string value = input.ConsumeRandomLengthString(MaxRememberedValueBytes + 16);
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    // The text alone: what is written reads back, within the bound.
    if (const auto parsed = ParseRemembered(bytes)) {
        const std::string written = SerializeRemembered(*parsed);
        Require(written.size() <= MaxRememberedBytes, "a text longer than is read back");
        const auto again = ParseRemembered(written);
        Require(again && SerializeRemembered(*again) == written, "what is written does not read back");
        for (const auto& [k, v] : *again)
            Require(parsed->count(k) && parsed->at(k) == v, "a value changed on its way through the file");
    }

    // The file in its private folder.
    const std::string folder = fuzz::PrivateDir() + "/zelto";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    Require(::mkdir(folder.c_str(), 0700) == 0, "cannot make the folder");
    const std::string path = fuzz::PlaceFile("zelto/remembered.conf", kind, bytes);
    const RememberedLoad load = LoadRemembered(path);
    const Result stored = StoreRemembered(path, key, value, 0);
    switch (load.status) {
        case RememberedLoad::Read:
            Require(kind == FileKind::Regular || kind == FileKind::Unreadable || kind == FileKind::Absent,
                    "something that is no file was read");
            break;
        case RememberedLoad::SetAside:
            Require(kind == FileKind::Huge || fuzz::ReadWhole(load.setAsideAs) == bytes,
                    "a file set aside lost bytes");
            break;
        case RememberedLoad::Failed:
            // Neither read nor written over: the kind is as it was.
            Require(!stored, "a file that cannot be read was written over");
            Require(kind != FileKind::Regular && kind != FileKind::Absent, "a regular file was not read");
            return 0;
    }
    Require(stored.Ok() == (value.size() <= MaxRememberedValueBytes), stored.Reason().English().c_str());
    if (stored) {
        const RememberedLoad after = LoadRemembered(path);
        Require(after.status == RememberedLoad::Read && after.values.at(key) == value,
                "the value is not kept");
        // What else the file held stays, as far as it can be written.
        for (const auto& [k, v] : load.values)
            if (k != key && after.values.count(k)) Require(after.values.at(k) == v, "another value changed");
    }
    return 0;
}
