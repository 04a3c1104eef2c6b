#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "commands/zelto.hpp"
#include "engine/calculator.hpp"
#include "engine/program_values.hpp"
#include "platform/null_canvas.hpp"
#include "support/fake_services.hpp"

namespace zelto::fuzz {

// The test fake, but with a window surface that forgets what is drawn on it
// and message boxes that are counted rather than kept.
class FuzzServices : public testing::FakeServices {
public:
    void MessageBox(BoxOwner owner, const Text& text, const Text& caption) override;
    Canvas& BeginWindowDrawing() override { return surface_; }

    int boxCount = 0;
    std::string lastBox;  // "CAPTION: TEXT" of the last box

private:
    NullCanvas surface_;  // a recording would grow with every repaint
};

// A calculator as the batch mode builds one, with fake services.
struct Rig {
    ProgramValues values;
    FuzzServices services;
    Zelto zelto{values, services};
    Rig() { zelto.SetUp(); }
    Calculator& Calc() { return zelto.Calc(); }
};

// Aborts (so that libFuzzer keeps the input) when the calculator state breaks
// one of the bounds every operation has to keep.
void CheckState(const Calculator& calc, const ProgramValues& values);

// A private directory, created once per process and made the current
// directory, for the files the readers open. Removed at exit.
const std::string& PrivateDir();
// Writes the bytes to a file in the private directory; returns its path.
std::string WriteInputFile(const std::string& name, const std::uint8_t* data, std::size_t size);

// What a file the program reads can be in the private directory: absent, a
// regular file with the given bytes, or something that is no file to read.
enum class FileKind { Absent, Regular, Fifo, Directory, Device, Dangling, Unreadable, Huge, Count };
// Puts a file of that kind under the name, replacing whatever was there;
// returns its path.
std::string PlaceFile(const std::string& name, FileKind kind, const std::string& bytes);
// The kind a byte chooses: mostly regular files, the others now and then.
FileKind KindFromByte(std::uint8_t byte);

// The bytes of a file the target itself placed or had written.
std::string ReadWhole(const std::string& path);

// The names in a folder, to see that nothing appeared or went.
std::set<std::string> Names(const std::string& folder);

// Collects what a stream receives, in memory.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    std::string_view Text();

    std::FILE* stream = nullptr;

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// Aborts with the message when the condition is false.
void Require(bool condition, const char* what);

}  // namespace zelto::fuzz
