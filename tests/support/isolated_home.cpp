// Every test program runs in folders of its own: HOME, the XDG folders and the
// current folder are a fresh temporary tree, removed at the end, so that no
// test reads or writes the settings, the remembered window or the kept history
// of the user who runs the tests, nor a zelto.ini or list file in the folder
// the tests were started from, nor the clipboard of the user's display. A test
// that needs other folders sets them.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

class IsolatedHome : public ::testing::Environment {
public:
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zelto-test.XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr) << "no temporary folder for the test's home";
        root_ = name.data();
        started_ = fs::current_path();
        const struct {
            const char* variable;
            const char* folder;
        } folders[] = {
            {"HOME", "home"},
            {"XDG_CONFIG_HOME", "config"},
            {"XDG_CONFIG_DIRS", "config-dirs"},
            {"XDG_STATE_HOME", "state"},
            {"XDG_CACHE_HOME", "cache"},
            {"XDG_DATA_HOME", "data"},
            {"XDG_RUNTIME_DIR", "runtime"},
        };
        for (const auto& f : folders) {
            const fs::path path = root_ / f.folder;
            // Private, as Qt wants the runtime folder.
            ASSERT_EQ(mkdir(path.c_str(), 0700), 0) << path;
            setenv(f.variable, path.c_str(), 1);
        }
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        const fs::path work = root_ / "work";
        ASSERT_EQ(mkdir(work.c_str(), 0700), 0) << work;
        fs::current_path(work);
    }

    void TearDown() override {
        if (root_.empty()) return;
        std::error_code ignored;
        fs::current_path(started_, ignored);
        // A test may have left a folder unwritable to see a write fail.
        for (auto it = fs::recursive_directory_iterator(root_, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored))
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root_, ignored);
    }

private:
    fs::path root_;
    fs::path started_;
};

[[maybe_unused]] const ::testing::Environment* const Registered =
    ::testing::AddGlobalTestEnvironment(new IsolatedHome);

}  // namespace
