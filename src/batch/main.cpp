#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "batch/modules.hpp"
#include "commands/batch_run.hpp"
#include "commands/batch_services.hpp"
#include "commands/command_line.hpp"
#include "platform/modules.hpp"
#include "working/working.hpp"

namespace {

// A descriptor 0, 1 or 2 that the caller closed would be the next file or
// socket any library opens, and messages or output would go into it. Each is
// held by /dev/null, opened the other way round: writing to a closed standard
// output still fails (EBADF), the write error it was.
void HoldClosedStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) continue;
        const int opened = ::open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY) | O_NOCTTY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

// Help or version text that did not arrive (a full disk, a closed standard
// output) is a failure, as the batch mode's output is.
int FinishStandardOutput() {
    const int error = zelto::FlushedWriteError(stdout);
    if (error == 0) return 0;
    std::fprintf(stderr, "zelto: write error on standard output: %s\n", std::strerror(error));
    return 1;
}

}  // namespace

// The program links no Qt: the batch mode, --help and --version start like a
// small command-line tool and need no display. The window is a program of its
// own, run only when it is wanted.
int main(int argc, char** argv) {
    HoldClosedStandardDescriptors();
    // A file-size limit makes a write fail (EFBIG), which every writer checks
    // and says, instead of ending the program half-way through a temporary file.
    std::signal(SIGXFSZ, SIG_IGN);
    const zelto::CommandLine line = zelto::ParseCommandLine(argc, argv);
    if (const auto answer = zelto::AnswerWithoutRun(line)) {
        std::fputs(answer->errors.c_str(), stderr);
        std::fputs(answer->output.c_str(), stdout);
        return answer->status == 0 ? FinishStandardOutput() : answer->status;
    }
    if (line.mode == zelto::CommandLine::Batch) {
        zelto::ModulePictureMaker pictures;
        zelto::SetWorkingWriter([](const zelto::Computation& done) { return EnglishLines(WorkOut(done)); });
        const int status = zelto::RunBatch(line, &pictures);
        return status == 0 && pictures.Failed() ? 1 : status;
    }
    return zelto::RunWindow(argv);
}
