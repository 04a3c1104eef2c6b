#pragma once

#include <QString>
#include <QStringList>

namespace zelto {

// Paint programs tried in this order when ZELTO_PAINT_PROGRAM names none that
// can be found.
inline const QStringList& PaintProgramCandidates() {
    static const QStringList names{"pinta", "kolourpaint", "gimp", "mtpaint", "krita", "drawing"};
    return names;
}

// The program to start: ZELTO_PAINT_PROGRAM (a name on PATH or a path), else
// the first candidate found on PATH; empty when there is none.
QString FindPaintProgram();

// Starts the paint program without a shell, with the clipboard's picture
// saved as a PNG in a fresh temporary folder when the clipboard holds one.
// False when no program was found or it could not be started.
bool StartPaintProgram();

}  // namespace zelto
