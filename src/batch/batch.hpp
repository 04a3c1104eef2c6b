#pragma once

namespace zelto {

struct CommandLine;
class PictureMaker;

// Runs the batch mode on the script on standard input, printing to standard
// output; pictures come from the maker (none: a picture cannot be made).
// Returns the exit status.
int RunBatch(const CommandLine& options, PictureMaker* pictures);

}  // namespace zelto
