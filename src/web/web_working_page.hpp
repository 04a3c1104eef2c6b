#pragma once

namespace zelto {

class Zelto;

// The calculator's side of the page's working: the record of the latest
// computation for the working panel, told when there is a new one, and the
// batch mode's --working through the page's working module once it has
// arrived (it comes after the first frame: the exact arithmetic is a
// WebAssembly module of its own).
void StartPageWorking(Zelto& zelto);
// After every call into the calculator: a new computation is told to the panel.
void FollowPageWorking();

}  // namespace zelto
