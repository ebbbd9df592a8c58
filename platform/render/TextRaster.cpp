#include "platform/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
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

TTF_Font* FontAt(int px, bool bold) {
  px = std::clamp(px, 4, 512);
  auto& fonts = Fonts();
  auto key = std::make_pair(px, bold);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(bold ? kBold : kRegular, px);
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts[key] = f;
  return f;
}

}  // namespace

bool TextRaster::Init(std::string& err) {
  if (ready) return true;
  if (TTF_Init() != 0) {
    err = std::string("SDL_ttf: ") + TTF_GetError();
    return false;
  }
  ready = true;
  if (!FontAt(16, false) || !FontAt(16, true)) {
    err = std::string("cannot open the DejaVu fonts: ") + TTF_GetError();
    return false;
  }
  return true;
}

void TextRaster::Shutdown() {
  if (!ready) return;
  for (auto& [k, f] : Fonts())
    if (f) TTF_CloseFont(f);
  Fonts().clear();
  TTF_Quit();
  ready = false;
}

bool TextRaster::Measure(const std::string& text, int px, bool bold, int wrapWidth, int& w, int& h) {
  w = h = 0;
  TTF_Font* f = ready ? FontAt(px, bold) : nullptr;
  if (!f) return false;
  if (text.empty()) {
    h = TTF_FontLineSkip(f);
    return true;
  }
  // Measure line by line; wrapped lines are counted by rendering (rare, only for bestFit).
  if (wrapWidth > 0 || text.find('\n') != std::string::npos) {
    TextBitmap b;
    if (!Render(text, px, bold, wrapWidth, Align::Left, b)) return false;
    w = b.width, h = b.height;
    return true;
  }
  return TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0;
}

bool TextRaster::Render(const std::string& text, int px, bool bold, int wrapWidth, Align align, TextBitmap& out) {
  out = {};
  TTF_Font* f = ready ? FontAt(px, bold) : nullptr;
  if (!f || text.empty()) return false;
  TTF_SetFontWrappedAlign(f, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                             : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                      : TTF_WRAPPED_ALIGN_RIGHT);
  const SDL_Color white{255, 255, 255, 255};
  bool multi = wrapWidth > 0 || text.find('\n') != std::string::npos;
  SDL_Surface* s = multi ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, std::max(wrapWidth, 0))
                         : TTF_RenderUTF8_Blended(f, text.c_str(), white);
  if (!s) return false;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R G B A
  SDL_FreeSurface(s);
  if (!conv) return false;
  out.width = conv->w;
  out.height = conv->h;
  out.rgba.resize(static_cast<size_t>(conv->w * conv->h * 4));
  SDL_LockSurface(conv);
  for (int y = 0; y < conv->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch;
    std::copy(row, row + conv->w * 4, out.rgba.begin() + static_cast<ptrdiff_t>(y * conv->w * 4));
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return true;
}

}  // namespace eng
