/*
 * Gives the finance tests a scratch folder of their own, files with known contents or that refuse
 * to be read, and a way to fill the fields without typing. The constructor makes the folder and
 * sets up the calculator, and the destructor removes the folder with all that the test left in it.
 * The free functions look at results on disk and work out expected numbers apart from the
 * calculator.
 */
#include "finance/finance_fixture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace zelto::testing {

FinanceTest::FinanceTest() {
    // Two random numbers in the name keep test processes that run at the same time out of each
    // other's folder.
    std::random_device random;
    dir = std::filesystem::temp_directory_path() /
          ("zelto-finance-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(dir);
    calc.SetUp();
}

FinanceTest::~FinanceTest() {
    // With an error code remove_all reports a failed removal instead of throwing, and an exception
    // leaving a destructor would end the program.
    std::error_code error;
    std::filesystem::remove_all(dir, error);
}

std::string FinanceTest::WriteFile(const std::string& name, const std::string& bytes) {
    auto path = dir / name;
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::vector<FinanceTest::Unreadable> FinanceTest::UnreadableFiles() {
    std::vector<Unreadable> files;
    const auto fifo = dir / "fifo";
    // ASSERT macros need a function returning void, so the failure is only recorded here.
    if (mkfifo(fifo.c_str(), 0600) != 0) ADD_FAILURE() << "cannot make a FIFO";
    files.push_back({"FIFO", fifo.string(), "not a regular file (a FIFO)"});
    const auto folder = dir / "folder";
    std::filesystem::create_directory(folder);
    files.push_back({"directory", folder.string(), "not a regular file (a directory)"});
    files.push_back({"device", "/dev/zero", "not a regular file (a character device)"});
    // Root may read a file whatever its permission bits, so this case would not fail for it.
    if (geteuid() != 0) {
        const std::string locked = WriteFile("locked", "1.5\n2\n5 10\n");
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        files.push_back({"no permission", locked, "Permission denied"});
    }
    return files;
}

void FinanceTest::SetFields(double f0, double f1, double f2) {
    const double v[3] = {f0, f1, f2};
    for (int i = 0; i < 3; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%.10g", std::fabs(v[i]));
        calc.FieldText[i] = text;
        // The sign lives in its own flag: -2.5 becomes the text "2.5" and a 1 here.
        calc.FieldNegative[i] = v[i] < 0;
    }
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

int ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    // A symbolic link is examined itself, not its target; -1 stands for a name that cannot be
    // examined.
    return ::lstat(file.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

double Power(double x, int n) {
    double p = 1;
    for (int i = 0; i < n; ++i) p *= x;
    return p;
}

std::string SevenDecimals(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.7f", std::fabs(x));
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    // 3 is printed as "3.0000000" and stripped to "3." before this. The point ends the stripping,
    // so 100 keeps its own zeros.
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace zelto::testing
