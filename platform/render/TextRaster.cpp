/*
 * Measures text and renders it to RGBA bitmaps through SDL_ttf, within limits on lines and size.
 * Init must succeed in starting SDL_ttf first; until then Render, Measure and Visible return empty
 * results. Each of them takes a font from a cache shared by all calls, Visible cuts the text to
 * what the limits allow, and Render shapes the rest and crops the result. Shutdown closes the
 * fonts and empties the cache.
 */
#include "platform/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <map>

namespace eng {
namespace {

const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::map<std::pair<int, bool>, TTF_Font*>& Fonts() {
  static std::map<std::pair<int, bool>, TTF_Font*> f;
  return f;
}
bool ready = false;
int driverMax = 0;

TTF_Font* FontAt(int px, bool bold) {
  // Clamped before the key is built, so sizes 600 and 512 share one font.
  px = std::clamp(px, 4, 512);
  auto& fonts = Fonts();
  auto key = std::make_pair(px, bold);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(bold ? kBold : kRegular, px);
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // A failed open is stored as null too, so it is not tried again until Shutdown clears the cache.
  fonts[key] = f;
  return f;
}

// One code point from s at i (advancing i); a malformed byte counts as one character.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length: 0xE2 starts three bytes, and E2 82 AC decodes to 0x20AC. A
  // stray continuation byte gives 0. The caller must pass i below s.size().
  const int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  uint32_t cp = len == 1 ? b : b & (0x7Fu >> len);
  for (int k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((c & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
      // possible start. Each path advances i, which lets callers loop to the end.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += static_cast<size_t>(len);
  return cp;
}

// Keeps the top-left w x h of a bitmap.
void Crop(TextBitmap& b, int w, int h) {
  w = std::min(w, b.width), h = std::min(h, b.height);
  if (w == b.width && h == b.height) return;
  // A narrower image has a shorter row, so rows must move: cropping 5000 pixels to 4096 reads row
  // 1 from byte 20000 and writes it at 16384.
  std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y)
    std::copy_n(b.rgba.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y) * static_cast<size_t>(b.width) * 4),
                static_cast<size_t>(w) * 4, px.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y) * static_cast<size_t>(w) * 4));
  b.rgba = std::move(px);
  b.width = w, b.height = h;
}

int LineBudget(TTF_Font* f, int boxHeight) {
  // At least 1, because it divides below.
  const int skip = std::max(1, TTF_FontLineSkip(f));
  int lines = TextRaster::maxTextureSize() / skip;
  // A box of 50 with a line skip of 20 gives 50 / 20 + 1 = 3 lines, the third showing in part.
  if (boxHeight > 0) lines = std::min(lines, boxHeight / skip + 1);
  return std::max(lines, 1);
}

}  // namespace

// Zero stands for a limit not yet known, and negative values become zero.
void TextRaster::SetDriverMaxTextureSize(int px) { driverMax = std::max(px, 0); }
int TextRaster::maxTextureSize() { return driverMax > 0 ? std::min(driverMax, kMaxTextureCap) : kMaxTextureCap; }

bool TextRaster::Init(std::string& err) {
  if (ready) return true;
  if (TTF_Init() != 0) {
    err = std::string("SDL_ttf: ") + TTF_GetError();
    return false;
  }
  ready = true;
  // Opening both weights here proves the font files can be read, and leaves the two fonts in the
  // cache.
  if (!FontAt(16, false) || !FontAt(16, true)) {
    err = std::string("cannot open the DejaVu fonts: ") + TTF_GetError();
    return false;
  }
  return true;
}

void TextRaster::Shutdown() {
  if (!ready) return;
  // Fonts must be closed before TTF_Quit, and the map cleared so no closed font is found after a
  // later Init.
  for (auto& [k, f] : Fonts())
    if (f) TTF_CloseFont(f);
  Fonts().clear();
  TTF_Quit();
  ready = false;
}

// The result is a view into the caller's text and lives no longer than it.
std::string_view TextRaster::Visible(std::string_view text, int px, bool bold, int wrapWidth, int boxHeight) {
  TTF_Font* f = ready ? FontAt(px, bold) : nullptr;
  if (!f) return {};
  const int lines = LineBudget(f, boxHeight);
  const int limit = maxTextureSize();
  // Advances are summed without kerning or the break at a blank, so the count of lines is never
  // above the one shaping makes (the slack covers kerning): what is cut could not have shown.
  const long wrapAt = wrapWidth > 0 ? wrapWidth + wrapWidth / 8 + px : LONG_MAX;
  int line = 0;
  long width = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t at = i;
    const uint32_t cp = NextCodePoint(text, i);
    if (cp == '\n') {
      if (++line >= lines) return text.substr(0, at);
      width = 0;
      continue;
    }
    int advance = 0;
    // A glyph without metrics counts as zero width, which can only make the kept text longer.
    if (TTF_GlyphMetrics32(f, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
    width += std::max(advance, 0);
    if (width > wrapAt) {
      if (++line >= lines) return text.substr(0, at);
      // The character that overflowed opens the next line, so its advance is already part of that
      // line.
      width = std::max(advance, 0);
    }
    // A single line past the largest bitmap shows nothing more.
    if (wrapWidth <= 0 && width > limit) return text.substr(0, at);
  }
  return text;
}

bool TextRaster::Measure(const std::string& text, int px, bool bold, int wrapWidth, int& w, int& h, int boxHeight) {
  w = h = 0;
  TTF_Font* f = ready ? FontAt(px, bold) : nullptr;
  if (!f) return false;
  if (text.empty()) {
    // Empty text has no width but still the height of one line.
    h = TTF_FontLineSkip(f);
    return true;
  }
  // Measure line by line; wrapped lines are counted by rendering (rare, only for bestFit).
  if (wrapWidth > 0 || text.find('\n') != std::string::npos) {
    TextBitmap b;
    if (!Render(text, px, bold, wrapWidth, Align::Left, b, boxHeight)) return false;
    w = b.width, h = b.height;
    return true;
  }
  const std::string shown(Visible(text, px, bold, wrapWidth, boxHeight));
  if (TTF_SizeUTF8(f, shown.c_str(), &w, &h) != 0) return false;
  w = std::min(w, maxTextureSize());
  return true;
}

bool TextRaster::Render(const std::string& text, int px, bool bold, int wrapWidth, Align align, TextBitmap& out,
                        int boxHeight) {
  out = {};
  TTF_Font* f = ready ? FontAt(px, bold) : nullptr;
  if (!f || text.empty()) return false;
  const std::string shown(Visible(text, px, bold, wrapWidth, boxHeight));
  // Text that starts with a newline is cut to nothing when the budget is one line, so there is no
  // bitmap.
  if (shown.empty()) return false;
  // The alignment is stored in the cached font, so it is set on each call or the last caller's
  // choice would remain.
  TTF_SetFontWrappedAlign(f, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                             : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                      : TTF_WRAPPED_ALIGN_RIGHT);
  const SDL_Color white{255, 255, 255, 255};
  // Tested on the cut text: if the cut removed the only newline, the plain single-line call is
  // enough.
  bool multi = wrapWidth > 0 || shown.find('\n') != std::string::npos;
  SDL_Surface* s = multi ? TTF_RenderUTF8_Blended_Wrapped(f, shown.c_str(), white, std::max(wrapWidth, 0))
                         : TTF_RenderUTF8_Blended(f, shown.c_str(), white);
  if (!s) return false;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R G B A
  SDL_FreeSurface(s);
  if (!conv) return false;
  out.width = conv->w;
  out.height = conv->h;
  out.rgba.resize(static_cast<size_t>(conv->w) * static_cast<size_t>(conv->h) * 4);
  SDL_LockSurface(conv);
  // Copied row by row because the surface's pitch may be larger than width * 4.
  for (int y = 0; y < conv->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(conv->pixels) + static_cast<ptrdiff_t>(y) * conv->pitch;
    std::copy(row, row + static_cast<ptrdiff_t>(conv->w) * 4,
              out.rgba.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y) * static_cast<size_t>(conv->w) * 4));
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  // Wider glyphs than counted can still wrap into more lines than the box holds.
  const int maxSide = maxTextureSize();
  Crop(out, maxSide, std::min(maxSide, LineBudget(f, boxHeight) * std::max(1, TTF_FontLineSkip(f))));
  return out.width > 0 && out.height > 0;
}

}  // namespace eng
