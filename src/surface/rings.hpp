#pragma once

namespace zelto {

class Canvas;

// The window's background: the blue ground with the red and green discs, the
// same pixels as drawing one filled circle per step of the disc parameter, but
// drawing only the discs that show. All discs of one colour share the top-left
// corner outside the client area, so inside the client area the largest one
// hides nearly every smaller one; many steps also repeat the same disc.
void PaintRingsQuickly(Canvas& canvas, int width, int height, double ringStep);

// How many ellipses the quick painting draws.
int QuickRingDrawCount(int width, int height, double ringStep);

}  // namespace zelto
