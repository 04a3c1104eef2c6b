#include "surface/surface_click.hpp"

#include "engine/program_values.hpp"

namespace zelto {

namespace {
// Lower edges of the bands of fields 0, 1 and 2 (exclusive), in client pixels.
constexpr int BandBottom[3] = {30, 50, 70};
}  // namespace

SurfaceClick ClickOnSurface(ProgramValues& values, int componentCount, int x, int y) {
    for (int field = 0; field < 3; ++field) {
        if (y >= BandBottom[field]) continue;
        if (field == 2 && componentCount <= 2) break;
        values.ActiveField = field;
        return SurfaceClick::FieldSelected;
    }
    if (values.PaintbrushHint == 1 && x > values.HintX && y > values.HintY)
        return SurfaceClick::StartPaintProgram;
    return SurfaceClick::Nothing;
}

}  // namespace zelto
