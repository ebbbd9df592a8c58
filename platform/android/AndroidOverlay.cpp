/*
 * Paints the device's page and toast over the game and turns clicks on the page's buttons into
 * web-view callbacks. Draw places the buttons through Layout and Click tests the same stored
 * rectangles, so a page has to be drawn before its buttons can be hit. The page and toast
 * themselves live in AndroidHost, and each method reads a fresh copy.
 */
#include "platform/android/AndroidOverlay.h"

#include "platform/android/AndroidHost.h"

#include <algorithm>
#include "platform/render/GUI.h"

namespace eng::android {
namespace {

Rect R(const float r[4]) { return Rect(r[0], r[1], r[2], r[3]); }
bool Inside(const float r[4], float x, float y) { return x >= r[0] && x <= r[0] + r[2] && y >= r[1] && y <= r[1] + r[3]; }
void Set(float r[4], float x, float y, float w, float h) { r[0] = x, r[1] = y, r[2] = w, r[3] = h; }

}  // namespace

bool AndroidOverlay::PageShown() { return AndroidHost::Get().view().page != AndroidHost::Page::None; }

void AndroidOverlay::Layout(int width, int height) {
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  const bool exit = AndroidHost::Get().view().page == AndroidHost::Page::Exit;
  // The exit page offers quit and stay; the more-games page only closes.
  Set(close_, exit ? W / 2 + 20 : W / 2 - 90, H / 2 + 90, 180, 56);
  // At a width of 720 the exit page has Quit from x 160 to 340 and Stay from 380 to 560, while a
  // lone Close spans 270 to 450. The quit area is set for both pages, so Draw and Click check the
  // page before using it.
  Set(quit_, W / 2 - 200, H / 2 + 90, 180, 56);
}

void AndroidOverlay::Draw(int width, int height) {
  const AndroidHost::View v = AndroidHost::Get().view();
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  if (v.page != AndroidHost::Page::None) {
    Layout(width, height);
    const bool exit = v.page == AndroidHost::Page::Exit;
    GUI::Panel(Rect(0, 0, W, H), {0.95f, 0.95f, 0.97f, 0.98f}, false);
    GUI::Label(Rect(0, H / 2 - 170, W, 70), exit ? "See you soon!" : "More games", 44, {0.1f, 0.12f, 0.2f, 1});
    if (!v.pageUrl.empty()) GUI::Label(Rect(0, H / 2 - 90, W, 36), v.pageUrl, 20, {0.3f, 0.35f, 0.5f, 1});
    GUI::Panel(R(close_), {0.3f, 0.6f, 0.95f, 1});
    GUI::Label(R(close_), exit ? "Stay" : "Close", 24, {1, 1, 1, 1});
    if (exit) {
      GUI::Panel(R(quit_), {0.9f, 0.3f, 0.28f, 1});
      GUI::Label(R(quit_), "Quit", 24, {1, 1, 1, 1});
    }
  }
  if (!v.toast.empty()) {
    // Estimates 13 pixels per byte of text plus 40 of margin, capped to leave 20 free on each
    // side: 10 bytes give 170.
    const float w = std::min(W - 40, 40.f + 13.f * static_cast<float>(v.toast.size()));
    Rect r(W / 2 - w / 2, H - 140, w, 56);
    GUI::Panel(r, {0.15f, 0.15f, 0.15f, 0.9f});
    GUI::Label(r, v.toast, 22, {1, 1, 1, 1});
  }
}

bool AndroidOverlay::Click(float x, float y) {
  AndroidHost& host = AndroidHost::Get();
  const AndroidHost::Page page = host.view().page;
  if (page == AndroidHost::Page::None) return false;
  if (Inside(close_, x, y)) host.WebViewClose();
  else if (page == AndroidHost::Page::Exit && Inside(quit_, x, y)) host.WebViewExit();
  // A shown page takes every click, even beside its buttons, so none falls through to the game.
  return true;
}

}  // namespace eng::android
