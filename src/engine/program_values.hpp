#pragma once

#include <string>

namespace zelto {

// What the M1 and M2 keys store: the operand and the entry, three components each.
struct MemoryRecord {
    double operand[3] = {0, 0, 0};
    double entry[3] = {0, 0, 0};
};

// The values that live for the whole program run. One object, passed where it
// is needed, so that every test can start from a fresh one.
struct ProgramValues {
    // The rates at their defaults (the currency table's).
    ProgramValues();

    int ActiveField = 0;       // index of the field that receives typed characters
    int CommaEntered = 0;      // 1 once the angle key has been accepted in this task
    int AngleHintEnabled = 1;  // the angle computation shows its usage hint
    int PaintbrushHint = 0;    // a picture went to the clipboard with a hint
    int PaintTipShown = 0;     // the paint-program sentence has been shown once
    MemoryRecord MemorySlot[2];

    std::string ListFileName = "vlist.dat";
    double RingStep = 0.0002;  // step of the disc parameter of the background
    // The currencies' rates, each a row of the currency table (Currencies).
    double EuroRate = 0;    // units per euro: the Euro key divides by it
    double DollarRate = 0;  // the dollar key multiplies by it

    // The settings file that was read at start, empty when none was.
    std::string SettingsReadFrom;

    int HintX = 0;  // where the "[start PBRUSH]" hint was last painted
    int HintY = 0;
};

}  // namespace zelto
