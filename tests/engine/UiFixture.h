#pragma once
// A 1280x720 screen with one canvas at reference 1280x720 (one canvas unit = one pixel, origin
// bottom-left on screen) and an event system; helpers build rectangles and click through Input.
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace eng::test {

class UiWorld : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Input::SetScreenSize(1280, 720);
    canvasGo = MakeUi("Canvas");
    canvas = canvasGo->AddComponent<Canvas>();
    Make("EventSystem")->AddComponent<EventSystem>();
  }

  // A rectangle of size w x h whose bottom-left corner is at screen pixel (x, y).
  GameObject* Rect(const std::string& name, float x, float y, float w, float h, Transform* parent = nullptr) {
    GameObject* go = MakeUi(name, parent ? parent : canvasGo->transform());
    RectTransform* rt = go->rectTransform();
    rt->sizeDelta = {w, h};
    if (!parent) rt->localPosition = Vector3(x + w / 2 - 640.f, y + h / 2 - 360.f, 0.f);
    return go;
  }
  Image* Panel(const std::string& name, float x, float y, float w, float h, Transform* parent = nullptr) {
    return Rect(name, x, y, w, h, parent)->AddComponent<Image>();
  }
  // One finger of a touch frame, and a frame with these fingers down.
  static Touch Finger(int id, Vector2 at, TouchPhase phase) {
    Touch t;
    t.fingerId = id;
    t.position = at;
    t.phase = phase;
    return t;
  }
  void TouchFrame(std::vector<Touch> t) {
    Input::SetTouches(std::move(t));
    Frames(1);
  }

  // An image with a button that counts its clicks.
  Button* CountingButton(const std::string& name, float x, float y, float w, float h, int& clicks) {
    GameObject* go = Rect(name, x, y, w, h);
    go->AddComponent<Image>();
    Button* b = go->AddComponent<Button>();
    b->onClick.AddListener([&clicks] { ++clicks; });
    return b;
  }

  void PointerFrame(Vector2 at, bool down) {
    Input::SetPointer(at, down);
    Frames(1);
  }
  // Down and up at one point within one frame, as a tap.
  void Click(Vector2 at) {
    Input::SetPointer(at, true);
    Input::SetPointer(at, false);
    Frames(1);
  }

  GameObject* canvasGo = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace eng::test
