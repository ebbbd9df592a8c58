#pragma once
// A report of where the canvases' graphics lie on screen, for the screen tests: they check that
// buttons and texts stay inside the screen, apart and unclipped at every screen shape.
#include <string>

#include "platform/core/Math.h"

namespace eng {

class Graphic;

// The largest size up to px at which text wrapped at wrap pixels fits boxH pixels (best fit).
int FitTextSize(const std::string& text, int px, bool bold, int wrap, int boxH);
// The graphic's rectangle in screen pixels without the scale of its transforms: text is laid out
// in it, so a label does not re-wrap while its panel scales.
Vector2 UnscaledBoxPx(const Graphic& g);
// Where a text laid out in the unscaled box, taking textPx pixels, lands on the box mn..mx as drawn
// (screen pixels, origin bottom left): scaled with the box and placed by its alignment (the index of
// Text::Alignment). Writes the quad's corners; false when the box shows nothing.
bool PlaceText(Vector2 unscaled, Vector2 mn, Vector2 mx, Vector2 textPx, int alignment, Vector2& qmin, Vector2& qmax);

// Writes every drawn graphic of the current frame as JSON to file: its object's path, kind,
// screen rectangle (pixels, origin top left), whether it takes rays or is a button, and for a text
// label the box its text takes (ink) and its lines as drawn. Returns an error text, empty on success.
std::string WriteUiLayout(const std::string& file, int screenWidth, int screenHeight);

}  // namespace eng
