#pragma once

#include <cstdio>

namespace zelto {

struct CommandLine;
class PictureMaker;

// Runs the batch mode on the script on standard input, printing to standard
// output; pictures come from the maker (none: a picture cannot be made).
// Returns the exit status.
int RunBatch(const CommandLine& options, PictureMaker* pictures);
// The same on streams of the caller's: the script read from in, the output
// written to out, the messages to err.
int RunBatch(const CommandLine& options, PictureMaker* pictures, std::FILE* in, std::FILE* out,
             std::FILE* err);

}  // namespace zelto
