#pragma once

namespace zelto {

// True when the arguments ask for the batch mode, the usage text or the version
// rather than the window.
bool IsBatchInvocation(int argc, char** argv);
// Runs the batch mode (or prints the usage or the version); returns the exit status.
int RunBatch(int argc, char** argv);

}  // namespace zelto
