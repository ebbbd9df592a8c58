/*
 * Paints the named textures in code and keeps each one after its first use. Get checks the name
 * against Names, then looks in a mutex-guarded map and calls Make when the image is not there yet.
 * Make picks the recipe by name: most go through Paint, which runs a small shader function for
 * each pixel, while game pictures go through PromoPicture, which also draws a title with
 * TextRaster. The noise and distance helpers at the top are the building blocks of those shaders.
 */
#include "platform/render/TextureLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/render/TextRaster.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

namespace eng {
namespace {

// Channels are meant for 0..1 but not clamped here; B does that when a pixel is stored.
struct Rgb {
  float r, g, b;
};
// t is not clamped: 0 gives a, 1 gives b, and values outside extrapolate.
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
float Smooth(float e0, float e1, float x) {
  // The edges may be given in falling order, which turns the ramp round: Smooth(aa, -aa, d) is 1
  // at d = -aa, 0.5 at 0 and 0 at aa, so a signed distance becomes coverage. They must differ, or
  // this divides by zero.
  float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

// Tileable fractal noise in 0..1 over a texture of size px with base period cells.
float Fbm(float u, float v, int cells, int octaves, float seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  int c = cells;
  // Each octave doubles the cells and halves the weight. The count c is also passed as the wrap
  // period, which makes opposite edges meet; stb_perlin needs it to be a power of two no greater
  // than 256, hence the stop. At least one octave must run, or norm stays 0.
  for (int o = 0; o < octaves && c <= 256; ++o, c *= 2, amp *= 0.5f) {
    sum += amp * stb_perlin_noise3(u * c, v * c, seed + o * 7.f, c, c, 0);
    norm += amp;
  }
  // The factor 1.4 widens the contrast and the clamp takes the overshoot: a normalised sum of 0.5
  // gives 0.85, and anything above about 0.71 gives 1.
  return std::clamp(0.5f + 0.5f * sum / norm * 1.4f, 0.f, 1.f);
}

// Adding 0.5 rounds to the nearest step, so 0.5 becomes 128; the clamp keeps the cast within a
// byte.
uint8_t B(float x) { return static_cast<uint8_t>(std::clamp(x, 0.f, 1.f) * 255.f + 0.5f); }

using Shader = std::function<void(float u, float v, float& r, float& g, float& b, float& a)>;

std::unique_ptr<TextureImage> Paint(const std::string& name, int size, bool repeat, int border, const Shader& f) {
  auto img = std::make_unique<TextureImage>();
  img->name = name;
  img->width = img->height = size;
  img->repeat = repeat;
  img->border = border;
  img->rgba.resize(static_cast<size_t>(size * size * 4));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Sampled at pixel centres: in a 4 pixel image the top row has v = 1 - 0.125 = 0.875.
      float u = (x + 0.5f) / size, v = 1.f - (y + 0.5f) / size;  // v up, as mesh uvs
      // Opaque white is the default, so a shader sets only what differs. The white texture and the
      // tinted UI shapes rely on this.
      float r = 1, g = 1, b = 1, a = 1;
      f(u, v, r, g, b, a);
      uint8_t* p = &img->rgba[static_cast<size_t>((y * size + x) * 4)];
      p[0] = B(r), p[1] = B(g), p[2] = B(b), p[3] = B(a);
    }
  return img;
}

void Set(Rgb c, float& r, float& g, float& b) { r = c.r, g = c.g, b = c.b; }

// Signed distance to a rounded box centred at 0.5 with half size h and corner radius rad (uv units).
float RoundBox(float u, float v, float h, float rad) {
  // Negative inside, zero on the outline. With h = 0.5 and rad = 0.18 the centre gives -0.32 -
  // 0.18 = -0.5, and the middle of a side gives 0.18 - 0.18 = 0.
  float qx = std::fabs(u - 0.5f) - h + rad, qy = std::fabs(v - 0.5f) - h + rad;
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - rad;
}

// Signed distance to a five-pointed star pointing up, outer radius r, inner ratio rf (after I. Quilez).
float Star5(float x, float y, float r, float rf) {
  // The cosine and negative sine of 36 degrees. Mirroring across these axes folds the star into
  // one wedge, so a single edge is enough to measure all ten.
  const float k1x = 0.809016994f, k1y = -0.587785252f;
  const float k2x = -k1x, k2y = k1y;
  x = std::fabs(x);
  float d1 = 2.f * std::max(k1x * x + k1y * y, 0.f);
  x -= d1 * k1x, y -= d1 * k1y;
  float d2 = 2.f * std::max(k2x * x + k2y * y, 0.f);
  x -= d2 * k2x, y -= d2 * k2y;
  x = std::fabs(x);
  y -= r;
  float bax = rf * -k1y, bay = rf * k1x - 1.f;
  float h = std::clamp((x * bax + y * bay) / (bax * bax + bay * bay), 0.f, r);
  float dx = x - bax * h, dy = y - bay * h;
  // The sign tells the side of that edge: at the centre y is -r and x is 0, which makes it
  // negative, so inside is negative as in RoundBox.
  float side = y * bax - x * bay;
  return std::sqrt(dx * dx + dy * dy) * (side > 0 ? 1.f : side < 0 ? -1.f : 0.f);
}

// The kit's promoted games, by the order of its game list: a title and a colour each.
struct Promo {
  const char* title;
  Rgb sky, ground, body;
};
// The position in this table is the N of game_icon_N and game_banner_N. A new row also needs both
// names in Names, or Get refuses them.
const Promo kPromos[] = {
    {"TOW TRUCK RESCUE", {0.25f, 0.3f, 0.45f}, {0.3f, 0.32f, 0.35f}, {0.95f, 0.55f, 0.1f}},
    {"CITY TAXI RUSH", {0.35f, 0.6f, 0.95f}, {0.25f, 0.27f, 0.3f}, {1.f, 0.82f, 0.1f}},
    {"FERRY CROSSING", {0.55f, 0.8f, 1.f}, {0.1f, 0.4f, 0.7f}, {0.9f, 0.9f, 0.92f}},
    {"SCHOOL BUS ROUTE", {0.6f, 0.85f, 1.f}, {0.3f, 0.6f, 0.25f}, {1.f, 0.75f, 0.05f}},
    {"MOUNTAIN COACH", {0.7f, 0.8f, 0.95f}, {0.92f, 0.94f, 0.98f}, {0.2f, 0.45f, 0.85f}},
};
constexpr int kPromoCount = static_cast<int>(sizeof(kPromos) / sizeof(kPromos[0]));

// A promoted game's picture: its vehicle on its ground under its sky; the banner carries the title.
std::unique_ptr<TextureImage> PromoPicture(const std::string& name, const Promo& p, bool banner) {
  const int w = banner ? 512 : 128, h = banner ? 288 : 128;
  auto img = std::make_unique<TextureImage>();
  img->name = name;
  img->width = w, img->height = h;
  img->repeat = false;
  img->rgba.resize(static_cast<size_t>(w * h * 4));
  const float aspect = static_cast<float>(w) / h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = (x + 0.5f) / w, v = 1.f - (y + 0.5f) / h;
      // The parts are painted back to front, each overwriting the colour before it: sky, ground,
      // road, body with windows, wheels.
      Rgb c = Mix(p.sky, {1.f, 1.f, 1.f}, 0.35f * (1.f - v));
      // The skyline moves between v = 0.32 and 0.40, so the division by hills below is never by
      // zero.
      const float hills = 0.36f + 0.04f * std::sin(u * 9.f);
      if (v < hills) c = Mix(p.ground, {0.f, 0.f, 0.f}, 0.25f * (hills - v) / hills);
      // The vehicle: a body with a window band and two wheels, right of the middle, on the road.
      const float cx = banner ? 0.7f : 0.5f, bw = (banner ? 0.2f : 0.36f), bh = 0.16f, horizon = 0.3f;
      if (v < horizon && v > horizon - 0.08f) c = {0.22f, 0.22f, 0.24f};
      // Scales the body to -1..1 on both axes. Its centre is at v = 0.3 + 0.04 + 0.16 = 0.5, so it
      // reaches from 0.34 to 0.66.
      const float bx = (u - cx) / bw, by = (v - (horizon + 0.04f + bh)) / bh;
      if (std::fabs(bx) < 1.f && std::fabs(by) < 1.f) c = (by > 0.1f && by < 0.6f && std::fabs(bx) < 0.85f)
                                                            ? Rgb{0.15f, 0.22f, 0.3f} : p.body;
      for (float wx : {-0.6f, 0.6f}) {
        // u is stretched by the aspect so that wheels stay round in the wide banner: 0.07 is about
        // 20 pixels both ways at 512 x 288.
        const float dx = (u - (cx + wx * bw)) * aspect, dy = v - (horizon + 0.04f);
        if (std::hypot(dx, dy) < 0.07f) c = {0.08f, 0.08f, 0.08f};
      }
      uint8_t* px = &img->rgba[static_cast<size_t>((y * w + x) * 4)];
      px[0] = B(c.r), px[1] = B(c.g), px[2] = B(c.b), px[3] = 255;
    }
  if (!banner) return img;
  // The title over a dark strip at the top, when the fonts are open (they are wherever UI is drawn).
  for (int y = 0; y < 74; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* px = &img->rgba[static_cast<size_t>((y * w + x) * 4)];
      for (int k = 0; k < 3; ++k) px[k] = static_cast<uint8_t>(px[k] * 0.35f);
    }
  TextBitmap t;
  // If rendering fails the banner keeps its dark strip without a title. As Get stores the picture
  // for good, TextRaster::Init has to come before the first request for a banner.
  if (TextRaster::Render(p.title, 44, true, 0, TextRaster::Align::Center, t)) {
    // A title 400 pixels wide starts at (512 - 400) / 2 = 56. One wider than the banner starts at
    // 0 and the loop bounds cut its right side.
    const int ox = std::max(0, (w - t.width) / 2), oy = std::max(0, (74 - t.height) / 2);
    for (int y = 0; y < t.height && oy + y < h; ++y)
      for (int x = 0; x < t.width && ox + x < w; ++x) {
        const uint8_t* src = &t.rgba[static_cast<size_t>((y * t.width + x) * 4)];
        uint8_t* px = &img->rgba[static_cast<size_t>(((oy + y) * w + ox + x) * 4)];
        // The glyphs are white, so only their alpha matters. At half coverage a channel of 20
        // moves towards 210 and becomes 115.
        const float a = src[3] / 255.f;
        const uint8_t gold[3] = {255, 210, 60};
        for (int k = 0; k < 3; ++k) px[k] = static_cast<uint8_t>(px[k] + (gold[k] - px[k]) * a);
      }
  }
  return img;
}

// A loudspeaker facing right; muted, a cross takes the place of its sound waves.
float Speaker(float u, float v, bool muted) {
  // Here max intersects shapes and min joins them; the result is negative inside, ready for
  // Smooth.
  const float box = std::max(std::fabs(u - 0.24f) - 0.08f, std::fabs(v - 0.5f) - 0.1f);
  // The cone's half height grows from 0.1 at u = 0.2 to 0.325 at u = 0.5.
  const float cone = std::max({0.2f - u, u - 0.5f, std::fabs(v - 0.5f) - (0.1f + (u - 0.2f) * 0.75f)});
  float d = std::min(box, cone);
  if (muted) {
    const float x = u - 0.74f, y = v - 0.5f;
    // The factor 0.7071 turns |x - y| into the distance from a diagonal. Each arm is 0.035 to
    // either side of it, and the square of half size 0.13 below ends the arms.
    const float arm = std::min(std::fabs(x - y), std::fabs(x + y)) * 0.7071f - 0.035f;
    d = std::min(d, std::max(arm, std::max(std::fabs(x), std::fabs(y)) - 0.13f));
  } else {
    const float r = std::hypot(u - 0.5f, v - 0.5f);
    for (float rad : {0.17f, 0.3f}) {
      // Each wave is a ring cut to a wedge that opens to the right from (0.5, 0.5).
      const float wave = std::max(std::fabs(r - rad) - 0.035f, std::fabs(v - 0.5f) - (u - 0.5f) * 1.1f);
      d = std::min(d, std::max(wave, 0.5f - u));
    }
  }
  return d;
}

// Each name handled here must also stand in Names, since Get turns away the others before it calls
// this.
std::unique_ptr<TextureImage> Make(const std::string& n) {
  for (int i = 0; i < kPromoCount; ++i) {
    if (n == "game_icon_" + std::to_string(i)) return PromoPicture(n, kPromos[i], false);
    if (n == "game_banner_" + std::to_string(i)) return PromoPicture(n, kPromos[i], true);
  }
  // The ramp runs from -aa to aa, so an edge fades over 3 pixels of a 128 pixel shape.
  const float aa = 1.5f / 128.f;  // anti-aliasing width of UI shapes
  if (n == "white") return Paint(n, 4, true, 0, [](float, float, float&, float&, float&, float&) {});
  if (n == "checker")
    return Paint(n, 64, true, 0, [](float u, float v, float& r, float& g, float& b, float&) {
      // Eight squares a side, an even number, so dark and light still alternate where tiles meet.
      bool odd = (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2;
      r = g = b = odd ? 0.25f : 0.9f;
    });
  if (n == "stripes")
    return Paint(n, 64, true, 0, [](float u, float, float& r, float& g, float& b, float&) {
      bool odd = static_cast<int>(u * 8) % 2;
      Set(odd ? Rgb{0.95f, 0.95f, 0.95f} : Rgb{0.85f, 0.12f, 0.1f}, r, g, b);
    });
  if (n == "asphalt" || n == "road")
    return Paint(n, 256, true, 0, [road = n == "road"](float u, float v, float& r, float& g, float& b, float&) {
      float k = Fbm(u, v, 16, 4, 1.f);
      float grain = Fbm(u, v, 64, 2, 9.f);
      // Road and asphalt share this base and its seeds, so the two surfaces match apart from the
      // markings.
      Rgb c = Mix({0.16f, 0.16f, 0.17f}, {0.32f, 0.32f, 0.33f}, 0.6f * k + 0.4f * grain);
      if (road) {
        // Edge lines along V, and a dashed centre line.
        float edge = std::min(Smooth(0.035f, 0.03f, u) + Smooth(0.965f, 0.97f, u), 1.f);
        // Removes the outermost part of the band set above: on the left, paint starts at u = 0.02,
        // is full from 0.025 to 0.03 and is gone at 0.035.
        edge *= 1.f - Smooth(0.025f, 0.02f, u) - Smooth(0.975f, 0.98f, u);
        // Two dashes per tile along v, from 0 to 0.275 and from 0.5 to 0.775.
        float centre = Smooth(0.018f, 0.012f, std::fabs(u - 0.5f)) * (std::fmod(v * 2.f, 1.f) < 0.55f ? 1.f : 0.f);
        c = Mix(c, {0.93f, 0.93f, 0.88f}, std::max(edge, 0.f) * 0.95f);
        c = Mix(c, {0.98f, 0.82f, 0.2f}, centre * 0.95f);
      }
      Set(c, r, g, b);
    });
  if (n == "grass")
    return Paint(n, 256, true, 0, [](float u, float v, float& r, float& g, float& b, float&) {
      // The blades use 128 cells over 256 pixels, so their detail is about two pixels wide.
      float k = Fbm(u, v, 8, 5, 3.f), blades = Fbm(u, v, 128, 1, 5.f);
      Set(Mix(Mix({0.20f, 0.42f, 0.14f}, {0.36f, 0.60f, 0.20f}, k), {0.45f, 0.68f, 0.25f}, blades * 0.35f), r, g, b);
    });
  if (n == "dirt" || n == "sand")
    return Paint(n, 256, true, 0, [sand = n == "sand"](float u, float v, float& r, float& g, float& b, float&) {
      // Different seeds keep sand from being dirt's pattern in another colour.
      float k = Fbm(u, v, 8, 5, sand ? 11.f : 13.f);
      Rgb lo = sand ? Rgb{0.78f, 0.68f, 0.48f} : Rgb{0.36f, 0.27f, 0.18f};
      Rgb hi = sand ? Rgb{0.92f, 0.84f, 0.64f} : Rgb{0.55f, 0.43f, 0.30f};
      Set(Mix(lo, hi, k), r, g, b);
    });
  if (n == "concrete")
    return Paint(n, 128, true, 0, [](float u, float v, float& r, float& g, float& b, float&) {
      float k = Fbm(u, v, 8, 4, 17.f);
      // A slab is 32 pixels wide, so the first pixel centre lies at 0.5 / 32 = 0.016 and the
      // second at 0.047: a joint is one pixel wide.
      bool joint = std::fmod(u * 4, 1.f) < 0.02f || std::fmod(v * 4, 1.f) < 0.02f;
      float c = joint ? 0.45f : 0.62f + 0.15f * k;
      r = g = c, b = c * 1.02f;
    });
  if (n == "brick")
    return Paint(n, 128, true, 0, [](float u, float v, float& r, float& g, float& b, float&) {
      // Odd rows shift by half a brick. Eight rows, an even number, keep the bond intact across
      // the tile's top and bottom.
      float row = v * 8, col = u * 4 + (static_cast<int>(row) % 2 ? 0.5f : 0.f);
      bool mortar = std::fmod(row, 1.f) < 0.1f || std::fmod(col, 1.f) < 0.05f;
      float k = Fbm(u, v, 16, 3, 21.f);
      Set(mortar ? Rgb{0.75f, 0.72f, 0.66f} : Mix({0.55f, 0.2f, 0.14f}, {0.72f, 0.32f, 0.2f}, k), r, g, b);
    });
  if (n == "water")
    return Paint(n, 128, true, 0, [](float u, float v, float& r, float& g, float& b, float&) {
      float k = Fbm(u, v, 4, 4, 31.f);
      Set(Mix({0.10f, 0.32f, 0.55f}, {0.35f, 0.62f, 0.80f}, Smooth(0.45f, 0.75f, k)), r, g, b);
    });
  if (n == "wood")
    return Paint(n, 128, true, 0, [](float u, float v, float& r, float& g, float& b, float&) {
      // Noise bends the rings. Twelve is a whole number and the noise tiles, so the grain
      // continues over the seam.
      float rings = std::fmod((u + 0.1f * Fbm(u, v, 4, 3, 41.f)) * 12.f, 1.f);
      Set(Mix({0.45f, 0.28f, 0.14f}, {0.65f, 0.45f, 0.25f}, Smooth(0.2f, 0.8f, rings)), r, g, b);
    });
  if (n == "noise")
    return Paint(n, 128, true, 0, [](float u, float v, float& r, float& g, float& b, float&) {
      r = g = b = Fbm(u, v, 8, 5, 51.f);
    });
  if (n == "window")  // facade of lit and dark windows for buildings
    return Paint(n, 128, true, 0, [](float u, float v, float& r, float& g, float& b, float&) {
      float cu = std::fmod(u * 4, 1.f), cv = std::fmod(v * 4, 1.f);
      bool glass = cu > 0.2f && cu < 0.8f && cv > 0.25f && cv < 0.8f;
      int cell = static_cast<int>(u * 4) * 7 + static_cast<int>(v * 4) * 3;
      Rgb wall{0.78f, 0.74f, 0.68f};
      Rgb pane = cell % 3 == 0 ? Rgb{0.95f, 0.85f, 0.55f} : Rgb{0.25f, 0.35f, 0.45f};
      Set(glass ? pane : wall, r, g, b);
    });
  // UI shapes: white, so the image colour tints them; alpha carries the shape.
  if (n == "ui_panel")
    return Paint(n, 128, false, 24, [aa](float u, float v, float&, float&, float&, float& a) {
      // The box is inset by aa, so alpha falls to 0 just at the middle of each image side instead
      // of being cut off.
      a = Smooth(aa, -aa, RoundBox(u, v, 0.5f - aa, 0.18f));
    });
  if (n == "ui_button")
    return Paint(n, 128, false, 32, [aa](float u, float v, float& r, float& g, float& b, float& a) {
      float d = RoundBox(u, v, 0.5f - aa, 0.25f);
      a = Smooth(aa, -aa, d);
      float shade = 0.82f + 0.18f * v;                   // lighter at the top
      float rim = Smooth(-0.05f, -0.02f, d) * 0.25f;     // darker rim
      // The rim takes off up to 0.25: the edge runs from about 0.57 at the bottom to 0.75 at the
      // top, against 0.82 to 1 for the face.
      r = g = b = shade - rim;
    });
  if (n == "ui_circle")
    return Paint(n, 128, false, 0, [aa](float u, float v, float&, float&, float&, float& a) {
      float d = std::hypot(u - 0.5f, v - 0.5f) - (0.5f - aa);
      a = Smooth(aa, -aa, d);
    });
  if (n == "ui_ring")
    return Paint(n, 128, false, 0, [aa](float u, float v, float&, float&, float&, float& a) {
      // A band of 0.07 to either side of radius 0.42, thus from 0.35 to 0.49.
      float d = std::fabs(std::hypot(u - 0.5f, v - 0.5f) - 0.42f) - 0.07f;
      a = Smooth(aa, -aa, d);
    });
  if (n == "ui_coin")
    return Paint(n, 128, false, 0, [aa](float u, float v, float& r, float& g, float& b, float& a) {
      float d = std::hypot(u - 0.5f, v - 0.5f);
      a = Smooth(aa, -aa, d - (0.5f - aa));
      float inner = Smooth(0.36f, 0.34f, d);
      Rgb gold = Mix({0.85f, 0.55f, 0.08f}, {1.f, 0.85f, 0.3f}, v);
      // The face runs its gradient against the rim's, light at the bottom where the rim is dark,
      // so the two stay apart.
      Rgb face = Mix({0.95f, 0.72f, 0.15f}, {1.f, 0.92f, 0.45f}, 1.f - v);
      Set(Mix(gold, face, inner), r, g, b);
    });
  if (n == "ui_star")
    return Paint(n, 128, false, 0, [aa](float u, float v, float&, float&, float&, float& a) {
      // Adding 0.03 lowers the star's centre to v = 0.47, which puts its top point at 0.94.
      a = Smooth(aa, -aa, Star5(u - 0.5f, v - 0.5f + 0.03f, 0.47f, 0.45f));
    });
  if (n == "ui_lock")
    return Paint(n, 128, false, 0, [aa](float u, float v, float&, float&, float&, float& a) {
      // Scaling v by 1.6 flattens the box: its centre is at v = 0.375 and it reaches from about
      // 0.19 to 0.56.
      float body = RoundBox(u, v * 1.6f - 0.1f, 0.3f, 0.06f);
      float shackle = std::fabs(std::hypot(u - 0.5f, v - 0.62f) - 0.17f) - 0.05f;
      // Below the ring's centre only two strips around u = 0.33 and 0.67 remain, as the legs that
      // run into the body.
      if (v < 0.62f) shackle = std::max(shackle, std::min(std::fabs(u - 0.33f), std::fabs(u - 0.67f)) - 0.05f);
      a = std::max(Smooth(aa, -aa, body), Smooth(aa, -aa, shackle) * (v > 0.45f ? 1.f : 0.f));
    });
  if (n == "ui_arrow")  // points right
    return Paint(n, 128, false, 0, [aa](float u, float v, float&, float&, float&, float& a) {
      // The tip is at u = 0.8 and the flat back at u = 0.2, where the half height is 0.6 / 1.4 =
      // 0.43.
      float d = std::max(std::fabs(v - 0.5f) * 1.4f + (u - 0.8f) * 1.0f, 0.2f - u);
      a = Smooth(aa, -aa, d);
    });
  if (n == "ui_speaker" || n == "ui_speaker_off")
    return Paint(n, 128, false, 0, [aa, muted = n == "ui_speaker_off"](float u, float v, float&, float&, float&, float& a) {
      a = Smooth(aa, -aa, Speaker(u, v, muted));
    });
  if (n == "ui_gradient")
    return Paint(n, 64, false, 0, [](float, float v, float& r, float& g, float& b, float&) { r = g = b = 0.55f + 0.45f * v; });
  // Reached by a name that Names lists but no branch paints; Get then stores and returns nullptr
  // for it.
  return nullptr;
}

struct Lib {
  std::mutex m;
  // Entries are never removed and each image has its own allocation, so pointers from Get stay
  // valid as the map grows. std::less<> allows lookup by string_view without building a string.
  std::map<std::string, std::unique_ptr<TextureImage>, std::less<>> images;
};
Lib& L() {
  static Lib lib;
  return lib;
}

}  // namespace

const std::vector<std::string>& TextureLibrary::Names() {
  // The gate for Get and Has; the order matters only for the text of KnownNames.
  static const std::vector<std::string> names = {
      "white",  "checker", "stripes",  "asphalt",  "road",      "grass",     "dirt",     "sand",
      "concrete", "brick", "water",    "wood",     "noise",     "window",    "ui_panel", "ui_button",
      "ui_circle", "ui_ring", "ui_coin", "ui_star", "ui_lock", "ui_arrow", "ui_gradient", "ui_speaker",
      "ui_speaker_off", "game_icon_0", "game_icon_1", "game_icon_2", "game_icon_3", "game_icon_4",
      "game_banner_0", "game_banner_1", "game_banner_2", "game_banner_3", "game_banner_4"};
  return names;
}

bool TextureLibrary::Has(std::string_view name) {
  const auto& n = Names();
  return std::find(n.begin(), n.end(), name) != n.end();
}

std::string TextureLibrary::KnownNames() {
  std::string s;
  for (auto& n : Names()) s += (s.empty() ? "" : ", ") + n;
  return s;
}

const TextureImage* TextureLibrary::Get(std::string_view name) {
  if (!Has(name)) return nullptr;
  Lib& lib = L();
  // Held while Make paints, so two threads cannot make the same image and a second caller waits.
  // The mutex is not recursive, so nothing called from Make may call Get.
  std::lock_guard lock(lib.m);
  if (auto it = lib.images.find(name); it != lib.images.end()) return it->second.get();
  std::string n(name);
  return (lib.images[n] = Make(n)).get();
}

}  // namespace eng
