#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace zelto {

struct CommandLine;
struct Computation;
class PictureMaker;

// The lines of a computation's working, for --working. The front end that
// has the working sets it: the program links the working module, the page
// sets it once its working module has arrived. Unset, --working is refused.
using WorkingWriter = std::vector<std::string> (*)(const Computation& done);
void SetWorkingWriter(WorkingWriter writer);

// Runs the batch mode on the script on standard input, printing to standard
// output; pictures come from the maker (none: a picture cannot be made).
// Returns the exit status.
int RunBatch(const CommandLine& options, PictureMaker* pictures);
// The same on streams of the caller's: the script read from in, the output
// written to out, the messages to err.
int RunBatch(const CommandLine& options, PictureMaker* pictures, std::FILE* in, std::FILE* out,
             std::FILE* err);

}  // namespace zelto
