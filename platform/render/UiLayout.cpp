/*
 * Sizes and places UI text, and writes a JSON report of what the canvases show. The report is
 * built in two passes: first the graphics in draw order, skipping those without a screen rectangle
 * or nearly transparent, then a walk down from the root canvases that records the rectangle of
 * each active object that has one. Text entries go through the box, fit and placement functions
 * here, in that order, so their numbers share one unscaled box. Screen coordinates have y going up
 * and are flipped as they are written.
 */
#include "platform/render/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/TextRaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace eng {

int FitTextSize(const std::string& s, int px, bool bold, int wrap, int boxH) {
  // Steps down one pixel at a time and stops at 6, so the result can still overflow a very small
  // box. A failed measurement also ends the search at the size reached, and a px of 6 or less
  // comes back unchanged.
  int w = 0, h = 0;
  while (px > 6 && TextRaster::Measure(s, px, bold, wrap, w, h, boxH) && (w > wrap || h > boxH)) --px;
  return px;
}

// Without a rect transform the size is zero, which PlaceText refuses; without a canvas the factor
// is 1.
Vector2 UnscaledBoxPx(const Graphic& g) {
  const Canvas* c = Canvas::RootOf(g.transform());
  const Vector4 r = g.rectTransform() ? g.rectTransform()->rect() : Vector4(0.f);
  return Vector2(r.z, r.w) * (c ? c->scaleFactor() : 1.f);
}

bool PlaceText(Vector2 unscaled, Vector2 mn, Vector2 mx, Vector2 textPx, int a, Vector2& qmin, Vector2& qmax) {
  if (unscaled.x <= 0.f || unscaled.y <= 0.f) return false;
  // The scale from layout to screen, per axis: a 200x50 box drawn at 100x25 gives 0.5, so text of
  // 80x20 lands as 40x10.
  const Vector2 k = (mx - mn) / unscaled;
  if (k.x <= 0.f || k.y <= 0.f) return false;
  const Vector2 t = textPx * k;
  // The remainder by 3 picks left, centre or right and the quotient picks top, middle or bottom: 5
  // is right (5 % 3 = 2) and middle (5 / 3 = 1). Since y goes up, the top row hangs from mx.y.
  qmin.x = a % 3 == 0 ? mn.x : a % 3 == 1 ? (mn.x + mx.x - t.x) / 2 : mx.x - t.x;
  qmin.y = a / 3 == 0 ? mx.y - t.y : a / 3 == 1 ? (mn.y + mx.y - t.y) / 2 : mn.y;
  qmax = qmin + t;
  return true;
}

namespace {

std::string PathOf(const Transform* t) {
  std::string p = t->gameObject()->name;
  for (t = t->parent(); t; t = t->parent()) p = t->gameObject()->name + "/" + p;
  return p;
}

// The lines each paragraph of a text breaks into at wrap pixels, breaking at blanks as the font
// library does; a word wider than the box is kept whole here, so the report shows it sticking out.
std::vector<std::vector<std::string>> Lines(const std::string& s, int px, bool bold, int wrap) {
  std::vector<std::vector<std::string>> out;
  std::istringstream paragraphs(s);
  std::string para;
  while (std::getline(paragraphs, para)) {
    std::vector<std::string>& lines = out.emplace_back();
    std::istringstream words(para);
    std::string word, line;
    while (words >> word) {
      std::string tryLine = line.empty() ? word : line + " " + word;
      int w = 0, h = 0;
      if (!line.empty() && TextRaster::Measure(tryLine, px, bold, 0, w, h) && w > wrap) {
        lines.push_back(line);
        line = word;
      } else {
        line = tryLine;
      }
    }
    // Pushes the last line, which no overflow has closed; a blank paragraph thus still gives one
    // empty line.
    lines.push_back(line);
  }
  return out;
}

}  // namespace

std::string WriteUiLayout(const std::string& file, int screenW, int screenH) {
  using nlohmann::json;
  std::ofstream f(file);
  if (!f) return "cannot write " + file;
  json all = json::array();
  for (Graphic* g : Canvas::GraphicsInDrawOrder()) {
    Vector2 mn, mx;
    if (!Canvas::ScreenRect(g->rectTransform(), mn, mx)) continue;
    const float alpha = g->color.a * CanvasGroup::AlphaAt(g->transform());
    if (alpha <= 0.001f) continue;
    // The flip swaps the two y edges: on a screen 1000 high, a rectangle from 100 to 300 is
    // written with top 700 and bottom 900.
    json e{{"path", PathOf(g->transform())},
           {"rect", {mn.x, screenH - mx.y, mx.x, screenH - mn.y}},
           {"raycast", g->raycastTarget},
           {"alpha", alpha}};
    const GameObject* go = g->gameObject();
    if (auto* b = go->GetComponent<Button>(); b && b->IsInteractable()) e["button"] = true;
    if (auto* img = dynamic_cast<Image*>(g)) {
      e["kind"] = "image";
      e["sprite"] = img->sprite;
    } else if (auto* t = dynamic_cast<Text*>(g)) {
      e["kind"] = "text";
      e["text"] = t->text;
      e["color"] = {t->color.r, t->color.g, t->color.b};
      const Canvas* c = Canvas::RootOf(g->transform());
      const Vector2 box = UnscaledBoxPx(*g);
      const bool bold = t->fontStyle == Text::FontStyle::Bold;
      int px = static_cast<int>(std::lround(t->fontSize * (c ? c->scaleFactor() : 1.f)));
      // A box narrower than one pixel would truncate to 0, the value Lines passes to measure a
      // line unbroken.
      const int wrap = std::max(1, static_cast<int>(box.x));
      if (t->bestFit) px = FitTextSize(t->text, px, bold, wrap, static_cast<int>(box.y));
      int w = 0, h = 0;
      if (!t->text.empty() && TextRaster::Measure(t->text, px, bold, wrap, w, h)) {
        // Extents in the unscaled box, as a share of it, so a scaled panel's text reads the same.
        e["fill"] = {box.x > 0 ? w / box.x : 0.f, box.y > 0 ? h / box.y : 0.f};
        // Where the text's own box lands on screen, placed by its alignment.
        Vector2 q0, q1;
        PlaceText(box, mn, mx, Vector2(w, h), static_cast<int>(t->alignment), q0, q1);
        e["ink"] = {q0.x, screenH - q1.y, q1.x, screenH - q0.y};
        e["lines"] = Lines(t->text, px, bold, wrap);
      }
    } else {
      e["kind"] = "graphic";
    }
    all.push_back(std::move(e));
  }
  // Every shown rectangle by path, drawn or not (a scroll view's viewport, a row holding buttons).
  json rects = json::object();
  std::vector<const Transform*> stack;
  // Only a repeat of the root pushed last is dropped. A canvas pushed twice is just walked twice,
  // writing the same entries again.
  for (Graphic* g : Canvas::GraphicsInDrawOrder())
    if (const Canvas* c = Canvas::RootOf(g->transform()); c && (stack.empty() || stack.back() != c->transform()))
      stack.push_back(c->transform());
  while (!stack.empty()) {
    const Transform* t = stack.back();
    stack.pop_back();
    // Its children are not pushed, so the whole branch under an inactive object stays out.
    if (!t->gameObject()->activeSelf()) continue;
    Vector2 mn, mx;
    if (auto* rt = t->gameObject()->rectTransform(); rt && Canvas::ScreenRect(rt, mn, mx))
      rects[PathOf(t)] = {mn.x, screenH - mx.y, mx.x, screenH - mn.y};
    for (const Transform* ch : t->children()) stack.push_back(ch);
  }
  f << json{{"width", screenW}, {"height", screenH}, {"graphics", all}, {"rects", rects}}.dump(1) << "\n";
  return f ? std::string() : "cannot write " + file;
}

}  // namespace eng
