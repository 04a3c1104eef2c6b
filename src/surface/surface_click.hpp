#pragma once

namespace zelto {

struct ProgramValues;

// A left click on the window's own surface, in client pixels: a click in the
// band of a field makes it active (x plays no part); below the fields a click
// right of and below the "[start PBRUSH]" hint asks for the paint program.
enum class SurfaceClick { FieldSelected, StartPaintProgram, Nothing };

SurfaceClick ClickOnSurface(ProgramValues& values, int componentCount, int x, int y);

}  // namespace zelto
