#pragma once
// Plays a parsed script against the running game: finds targets, evaluates conditions, feeds input
// and advances frames through the runner's frame function.
// Frames: click, type, load and touch advance one, key two, release one (the fingers' Ended frame);
// a finger put down by touch or drag stays down (Stationary) until release. load requests the scene
// and runs the frame at whose end it is built, so the next line sees it.
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "platform/app/Script.h"
#include "platform/core/Math.h"
#include "platform/core/Value.h"

namespace eng {

class GameObject;
class Object;
struct TypeDesc;

class ScriptDriver {
 public:
  // Runs one frame of the game (Input::BeginFrame, then Engine::Step) and returns the unscaled
  // seconds it covered. The driver sets keys, pointer and touches before calling it; a runner that
  // has a window must not feed its own input while a script drives.
  using FrameFn = std::function<float()>;

  ScriptDriver(const script::Script& s, FrameFn frame, std::ostream& out);

  // Runs every line in order; stops early when the game quits or a scene file cannot be read.
  void Run();
  // "N passed, N failed" on its own line.
  void PrintSummary();
  // 0 when no check failed, 1 when one did, 2 when a scene file could not be read.
  int ExitStatus() const;

  int passed() const { return passed_; }
  int failed() const { return failed_; }
  int skipped() const { return skipped_; }

  // --- the pieces (tests) ---
  void RunLine(const script::Line& l);

  // What a target names: an object (a game object, a component, a transform or an asset), or the
  // statics of a type. member: the target is followed by a field or method name, so a bare name
  // may mean a type's statics.
  struct Found {
    Object* object = nullptr;
    const TypeDesc* statics = nullptr;
    std::string error;  // why nothing was found
  };
  Found Resolve(std::string_view target, std::string_view member = {}) const;

  struct Result {
    bool holds = false;
    bool unavailable = false;  // the service it asks is not there
    std::string got;           // what was seen, for the message
  };
  // Evaluates a condition now. A holding log-condition moves the log mark.
  Result Evaluate(const script::Condition& c);

 private:
  void Pass();
  void Fail(const script::Line& l, const std::string& expected, const std::string& got);
  // A line whose service is missing: noted once per service, counted as a skip.
  void Skip(const script::Line& l, const std::string& service);
  // Feeds the input of the next frame and runs it; false once the run must stop.
  bool Frame(float* dt = nullptr);
  bool Advance(double seconds);
  void Check(const script::Line& l);
  void Until(const script::Line& l);
  void Click(const script::Line& l);
  void Type(const script::Line& l);
  void Call(const script::Line& l);
  void Set(const script::Line& l);
  void Move(const script::Line& l);
  void Load(const script::Line& l);
  void Drag(const script::Line& l);
  void FeedTouches();

  const script::Script& script_;
  FrameFn frame_;
  std::ostream& out_;
  int passed_ = 0, failed_ = 0, skipped_ = 0;
  bool stop_ = false, sceneError_ = false;
  std::string lastLoadError_;
  std::optional<uint64_t> logMark_;  // log lines after this sequence number count
  std::set<std::string> notedMissing_;
  // Fingers wanted for the next frame and those fed in the last one (index = finger id).
  std::vector<Vector2> fingers_, fedFingers_;
  bool touchesFed_ = false;
  const script::Line* current_ = nullptr;
};

// The game object an object belongs to (itself, a component's or a transform's), or nullptr.
GameObject* OwnerObject(Object* o);

}  // namespace eng
