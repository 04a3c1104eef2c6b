// The batch front end with a picture maker and --picture-out: the picture
// written through a temporary file and a rename onto a target of any kind (a
// new file, an old picture, a folder, a FIFO, a missing folder), or to the
// standard output ("-"), where it must stand alone.
//
// Input: a target byte, then the script. The pictures are recordings whose
// PNG is their list of calls, so that what must arrive is known.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "commands/batch_run.hpp"
#include "commands/command_line.hpp"
#include "files/output_file.hpp"
#include "fuzz_support.hpp"
#include "platform/forwarding_canvas.hpp"
#include "platform/picture_canvas.hpp"
#include "support/recording_canvas.hpp"

using namespace zelto;
using zelto::fuzz::Require;

namespace {

constexpr const char* OldPicture = "an old picture that must stay whole";

class FakePicture final : public ForwardingCanvas<PictureCanvas> {
public:
    FakePicture(int width, int height) : ForwardingCanvas(recording_), recording_(width, height) {}
    Result EncodePng(std::string& png) override {
        png = "PNG " + std::to_string(Width()) + "x" + std::to_string(Height()) + "\n";
        for (const auto& call : recording_.calls) png += call.op + " " + call.text + "\n";
        return {};
    }
    Result SavePng(const std::string& fileName) override {
        std::string png;
        if (Result encoded = EncodePng(png); !encoded) return encoded;
        return WriteFileAtomically(fileName, png);
    }

private:
    testing::RecordingCanvas recording_;
};

class FakeMaker final : public PictureMaker {
public:
    std::unique_ptr<PictureCanvas> MakePicture(int width, int height) override {
        if (width <= 0 || height <= 0 || width > 4096 || height > 1 << 16) return nullptr;
        return std::make_unique<FakePicture>(width, height);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::uint8_t target = input.ConsumeIntegral<std::uint8_t>() % 6;
    const std::string script = input.ConsumeRemainingBytesAsString();

    const std::string folder = fuzz::PrivateDir() + "/out";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    Require(::mkdir(folder.c_str(), 0700) == 0, "cannot make the folder");
    std::ofstream(folder + "/old.png", std::ios::binary) << OldPicture;
    Require(::mkdir((folder + "/folder").c_str(), 0700) == 0, "cannot make a folder");
    Require(::mkfifo((folder + "/fifo").c_str(), 0600) == 0, "cannot make a FIFO");
    const std::string names[] = {"new.png", "old.png", "folder", "fifo", "none/new.png", "-"};
    const std::string name = names[target];
    const bool toOutput = name == "-";
    const std::set<std::string> before = fuzz::Names(folder);

    const std::string scriptPath = fuzz::PlaceFile("script", fuzz::FileKind::Regular, script);
    CommandLine line;
    line.mode = CommandLine::Batch;
    line.pictureOut = toOutput ? name : folder + "/" + name;
    std::FILE* in = std::fopen(scriptPath.c_str(), "rb");
    Require(in != nullptr, "cannot open the script");
    fuzz::Capture out, err;
    FakeMaker maker;
    const int status = RunBatch(line, &maker, in, out.stream, err.stream);
    std::fclose(in);
    const std::string_view printed = out.Text(), errors = err.Text();

    Require(status == 0 || status == 1 || status == 2, "an unknown status");
    if (status == 2) {
        Require(printed.empty(), "output from a script that was refused");
        return 0;
    }
    // The target that cannot take a file, or no picture: status 1 and the old file whole.
    std::set<std::string> after = fuzz::Names(folder);
    if (status == 0 && name == "new.png") after.erase("new.png");
    Require(after == before, "a temporary file is left, or a file went");
    if (status != 0 || name != "old.png")
        Require(fuzz::ReadWhole(folder + "/old.png") == OldPicture,
                "the old picture changed without a picture written");
    if (toOutput) {
        // The PNG alone, or nothing; every text line went to standard error.
        Require(status == 1 ? printed.empty() : printed.substr(0, 4) == "PNG ",
                "text mixed into the picture");
        Require(errors.find("fields: ") != std::string_view::npos, "no result line");
    } else {
        Require(printed.find("fields: ") != std::string_view::npos, "no result line");
        if (status == 0)
            Require(fuzz::ReadWhole(folder + "/" + name).substr(0, 4) == "PNG ",
                    "a picture not written whole");
        if (name == "folder" || name == "fifo" || name == "none/new.png")
            Require(status == 1, "written onto no file");
    }
    return 0;
}
