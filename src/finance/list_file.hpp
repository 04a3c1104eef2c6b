#pragma once

#include <string>

namespace zelto {

class Calculator;
class Canvas;
class CapitalTrace;

enum class ListFileMode { Evaluate = 0, Draw = 1, Count = 2 };

// Reads the list file; returns the number of table rows. In Draw mode the
// table is drawn on the canvas (which must then be given). When read is
// given, it tells whether the file was read to its end (false after the
// message that it could not be). A long reading is work the user can cancel
// (Services::BeginWork); it then returns -1, and nothing has changed: no
// field, no register (a drawn table is to be thrown away). When trace is
// given (Evaluate and Draw), it receives the capital year by year as this
// reading computes it; it is to be thrown away unless the file was read.
int ReadListFile(Calculator& calc, ListFileMode mode, const std::string& name, Canvas* canvas = nullptr,
                 bool* read = nullptr, CapitalTrace* trace = nullptr);

}  // namespace zelto
