#include "batch/modules.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/modules.hpp"

namespace zelto {

namespace {

// The folder of the running program, from the kernel: right wherever the
// program was started from and whatever symbolic links led to it.
std::string ProgramFolder() {
    std::vector<char> path(4096);
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return {};
    const std::string exe(path.data(), static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

// A file of the program's own: the first that exists of beside the program
// (the build tree) and the program's library folder of the installed layout;
// empty, with the reason in error, when there is none.
std::string FindOwnFile(const char* fileName, std::string& error) {
    const std::string folder = ProgramFolder();
    if (folder.empty()) {
        error = "cannot find the program's own folder (/proc/self/exe)";
        return {};
    }
    const std::string beside = folder + "/" + fileName;
    const std::string installed = folder + "/" + ZELTO_MODULE_DIR_FROM_BIN + "/" + fileName;
    for (const std::string& path : {beside, installed})
        if (access(path.c_str(), F_OK) == 0) return path;
    error = "cannot find " + beside + " nor " + installed;
    return {};
}

}  // namespace

void* OpenModuleEntry(const char* fileName, const char* entryName, std::string& error) {
    const std::string path = FindOwnFile(fileName, error);
    if (path.empty()) return nullptr;
    // Kept open to the end: the code it gives runs until the program ends.
    void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        error = reason ? reason : "cannot open " + path;
        return nullptr;
    }
    void* entry = dlsym(library, entryName);
    if (!entry) error = path + " has no " + entryName;
    return entry;
}

int RunWindow(char** argv) {
    std::string error;
    const std::string path = FindOwnFile(WindowProgramFile, error);
    if (!path.empty()) {
        execv(path.c_str(), argv);
        error = path + ": " + std::strerror(errno);
    }
    std::fprintf(stderr, "zelto: cannot open the window: %s\n", error.c_str());
    return 1;
}

ModulePictureMaker::~ModulePictureMaker() = default;

std::unique_ptr<PictureCanvas> ModulePictureMaker::MakePicture(int width, int height) {
    if (!maker_ && !failed_) {
        std::string error;
        auto entry =
            reinterpret_cast<PictureEntry>(OpenModuleEntry(PictureModuleFile, PictureEntryName, error));
        if (entry) maker_.reset(entry(PictureInterfaceVersion));
        if (entry && !maker_) error = std::string(PictureModuleFile) + " belongs to another version of zelto";
        if (!maker_) {
            std::fprintf(stderr, "zelto: cannot draw pictures: %s\n", error.c_str());
            failed_ = true;
        }
    }
    return maker_ ? maker_->MakePicture(width, height) : nullptr;
}

}  // namespace zelto
