/*
 * Common ground for the fuzz targets: aborts on a broken check, places input files of many kinds,
 * reads results back and captures stream output in memory. Input files go under PrivateDir, whose
 * first call makes the directory and enters it, so relative names resolve there only after that
 * call. PlaceFile hands any content to WriteInputFile, and a failed set-up step ends in Require
 * just as a failed check does.
 */
#include "fuzz_support.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace zelto::fuzz {

void FuzzServices::MessageBox(BoxOwner, const Text& text, const Text& caption) {
    ++boxCount;
    lastBox = caption.English() + ": " + text.English();
}

// Unlike assert, this still runs with NDEBUG defined, so conditions may carry side effects such as
// chdir or mkfifo. The abort skips static destructors, which leaves the private directory on disk.
void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

void CheckState(const Calculator& calc, const ProgramValues& values) {
    for (const auto& text : calc.FieldText)
        Require(text.size() <= MaxFieldLength, "a field text over 15 characters");
    for (int flag : calc.FieldNegative) Require(flag == 0 || flag == 1, "a sign flag other than 0 or 1");
    Require(calc.ComponentCount == 2 || calc.ComponentCount == 3, "ComponentCount not 2 or 3");
    Require(calc.ParenDepth == 0 || calc.ParenDepth == 1, "ParenDepth not 0 or 1");
    Require(calc.EntryState >= EntryIdle && calc.EntryState <= EntryError, "EntryState out of range");
    Require(values.ActiveField >= 0 && values.ActiveField <= 2, "ActiveField out of range");
    Require(values.CommaEntered == 0 || values.CommaEntered == 1, "CommaEntered not 0 or 1");
    Require(calc.OpLabel.size() <= 3, "OpLabel over three characters");
}

namespace {

struct Directory {
    std::string path;
    Directory() {
        std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/zelto-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) Require(false, "cannot create a private directory");
        path = pattern;
        Require(chdir(path.c_str()) == 0, "cannot enter the private directory");
    }
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    ~Directory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::string& PrivateDir() {
    static Directory directory;
    return directory.path;
}

std::string WriteInputFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::string path = PrivateDir() + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr, "cannot write the input file");
    if (size) Require(std::fwrite(data, 1, size, file) == size, "short write of the input file");
    std::fclose(file);
    return path;
}

std::string PlaceFile(const std::string& name, FileKind kind, const std::string& bytes) {
    const std::string path = PrivateDir() + "/" + name;
    std::error_code ignored;
    // Clears what an earlier input left: opening an old FIFO for writing would block, a link to
    // /dev/zero would swallow the bytes, and mkfifo, mkdir and symlink fail on a name that exists.
    std::filesystem::remove_all(path, ignored);
    switch (kind) {
        case FileKind::Absent:
        case FileKind::Count: break;
        case FileKind::Regular:
            WriteInputFile(name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            break;
        case FileKind::Fifo: Require(mkfifo(path.c_str(), 0600) == 0, "cannot make a FIFO"); break;
        case FileKind::Directory: Require(mkdir(path.c_str(), 0700) == 0, "cannot make a directory"); break;
        case FileKind::Device:
            Require(symlink("/dev/zero", path.c_str()) == 0, "cannot link to /dev/zero");
            break;
        case FileKind::Dangling:
            Require(symlink("nowhere/at/all", path.c_str()) == 0, "cannot make a dangling link");
            break;
        case FileKind::Unreadable:
            // Root reads it all the same; anyone else gets "Permission denied".
            WriteInputFile(name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            Require(chmod(path.c_str(), 0) == 0, "cannot take the permissions");
            break;
        case FileKind::Huge: {
            // Sparse: past every reader's bound at no cost of disk or time.
            const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            // The size is 2^40 bytes; the shift is done in off_t because 1 << 40 does not fit an
            // int.
            Require(fd >= 0 && ftruncate(fd, off_t{1} << 40) == 0, "cannot make a sparse file");
            close(fd);
            break;
        }
    }
    return path;
}

FileKind KindFromByte(std::uint8_t byte) {
    if (byte < 128) return FileKind::Regular;
    // Bytes from 128 up spread evenly over the eight kinds: 128 % 8 = 0 is Absent, 135 % 8 = 7 is
    // Huge. Regular gets 16 of these as well, so 144 of the 256 bytes choose it.
    return static_cast<FileKind>(byte % static_cast<int>(FileKind::Count));
}

std::string ReadWhole(const std::string& path) {
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

Capture::Capture() : stream(open_memstream(&data_, &size_)) {
    Require(stream != nullptr, "cannot capture a stream");
}

Capture::~Capture() {
    // Closing still uses the buffer and updates data_, so the free has to follow it.
    if (stream) std::fclose(stream);
    std::free(data_);
}

std::string_view Capture::Text() {
    // data_ and size_ are current only after a flush. The view lasts until the next write to
    // stream, which may move the buffer.
    std::fflush(stream);
    return {data_, size_};
}

}  // namespace zelto::fuzz
