#pragma once

#include <string>

namespace zelto {

// A file name of the page's own directory: no folder in it, neither "." nor
// "..", so that what a script or the user names stays beside the page's files.
inline bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace zelto
