// A store from outside (damaged or edited): any values under the keys the game reads, of any type,
// must let the first scene and the menu with its pages run without a crash, a hang or undefined
// arithmetic.
//
// Input: a sequence of entries, read from the front. Each entry is one byte choosing the key (an index
// in the game's key list; past it, a length byte and the key's name follow), one byte choosing the type
// (its value modulo 3: int, float, text), then the value: four little-endian bytes for an int or a
// float, or a length byte and that many bytes for a text. A short last entry is dropped.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "SourceDir.h"
#include "monetisation/SocialRewardPanel.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/BusSelectPanel.h"
#include "shell/LevelSelectPage.h"
#include "shell/MultiplayerPage.h"
#include "shell/GameModules.h"
#include "tests/shell/StoredKeys.h"

namespace {

// Reads from the front of the input; each read fails once the input is used up.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : p_(data), left_(size) {}
  bool Byte(uint8_t& out) {
    if (left_ < 1) return false;
    out = *p_++;
    --left_;
    return true;
  }
  bool Word(uint32_t& out) {
    if (left_ < 4) return false;
    out = uint32_t{p_[0]} | uint32_t{p_[1]} << 8 | uint32_t{p_[2]} << 16 | uint32_t{p_[3]} << 24;
    p_ += 4;
    left_ -= 4;
    return true;
  }
  bool Text(std::string& out) {
    uint8_t n = 0;
    if (!Byte(n) || left_ < n) return false;
    out.assign(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    left_ -= n;
    return true;
  }

 private:
  const uint8_t* p_;
  size_t left_;
};

void Fill(Reader& in) {
  for (;;) {
    uint8_t pick = 0, type = 0;
    std::string key;
    if (!in.Byte(pick)) return;
    if (pick < storedkeys::kKeyCount) key = storedkeys::kKeys[pick].name;
    else if (!in.Text(key)) return;
    if (!in.Byte(type)) return;
    uint32_t word = 0;
    std::string text;
    switch (type % 3) {
      case 0:
        if (!in.Word(word)) return;
        eng::PlayerPrefs::SetInt(key, static_cast<int32_t>(word));
        break;
      case 1: {
        if (!in.Word(word)) return;
        float f = 0.f;
        std::memcpy(&f, &word, sizeof f);
        eng::PlayerPrefs::SetFloat(key, f);
        break;
      }
      default:
        if (!in.Text(text)) return;
        eng::PlayerPrefs::SetString(key, text);
        break;
    }
  }
}

void Frames(eng::Engine& engine, int n) {
  for (int i = 0; i < n; ++i) {
    eng::Input::BeginFrame();
    engine.Step(1.f / 60.f);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A fresh game for every input, so nothing carries over from the one before.
  eng::RuntimeConfig config;
  config.echoLog = false;
  config.modules = GameModules();
  eng::Runtime rt(std::move(config));
  eng::Engine* engine = &rt.engine();
  eng::SceneFiles::SetAssetRoot(BUSRACE_SOURCE_DIR "/assets");
  if (!eng::SceneFiles::Install(*engine).empty()) __builtin_trap();

  Reader in(data, size);
  Fill(in);

  // The first scene reads the store at start-up; the menu's pages read it at creation and start.
  if (!engine->LoadSceneNow(engine->buildList().front()).empty()) __builtin_trap();
  Frames(*engine, 3);
  if (!engine->LoadSceneNow("Menu").empty()) __builtin_trap();
  Frames(*engine, 3);
  // The pages that read stored counters and indexes when they open.
  if (SocialRewardPanel* p = SocialRewardPanel::instance.get()) p->Open();
  if (LevelSelectPage* p = LevelSelectPage::instance.get()) p->Open();
  if (BusSelectPanel* p = BusSelectPanel::Obj.get()) p->Open();
  if (MultiplayerPage* p = MultiplayerPage::Obj.get()) p->Open();
  Frames(*engine, 2);
  return 0;
}
