// The script driver on small scenes built in code: what targets find, what conditions see, and what
// each line does to input, frames, fields, the store and the run's verdict.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/app/Script.h"
#include "platform/app/ScriptDriver.h"
#include "platform/app/ScriptHooks.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/engine/UiFixture.h"

namespace eng {

// Registered fields and methods for scripts to reach, and a record of the input each frame saw.
class ScriptProbe : public Component {
 public:
  static void Describe(TypeInfo<ScriptProbe>& t);
  int Count = 3;
  float Speed = 0.5f;
  std::string Label = "go";
  bool On = false;
  Ptr<GameObject> Other;
  Ptr<ScriptProbe> Peer;
  int Ticks = 0;
  int QuitAt = 0;
  std::string Keys;     // per frame: D down edge, U up edge, H held, . nothing (Space)
  std::string Touches;  // per frame: phase of finger 0 (B M S E), . none
  int Fingers = 0;
  float TouchX = 0;
  // Shared by both probes and by the tests in this process, and SetUp does not reset it. A test
  // that changes it has to put 1 back, because the conditions test expects ScriptProbe.Level == 1.
  static inline int Level = 1;

  void Bump() { ++Count; }
  void Add(int n) { Count += n; }
  static void ResetLevel() { Level = 1; }

  void Update() override {
    ++Ticks;
    if (QuitAt && Ticks == QuitAt) Application::Quit();
    // One letter is added per frame and the first match wins: a frame with a down edge is written
    // D even when GetKey also reports the key as held.
    Keys += Input::GetKeyDown(KeyCode::Space) ? 'D' : Input::GetKeyUp(KeyCode::Space) ? 'U'
          : Input::GetKey(KeyCode::Space)     ? 'H' : '.';
    // Stored before the early return, so it drops to 0 in a frame without touches. TouchX is not
    // cleared there and keeps the last finger position, which can still be read after a release.
    Fingers = Input::touchCount();
    if (Input::touchCount() == 0) {
      Touches += '.';
      return;
    }
    const Touch t = Input::GetTouch(0);
    // The phase's number is the index into the string, so the letters must stay in the order of
    // the enum's values: 0 gives B, 3 gives E.
    Touches += "BMSEC"[static_cast<int>(t.phase)];
    TouchX = t.position.x;
  }
};

void ScriptProbe::Describe(TypeInfo<ScriptProbe>& t) {
  t.field("Count", &ScriptProbe::Count)
      .field("Speed", &ScriptProbe::Speed)
      .field("Label", &ScriptProbe::Label)
      .field("On", &ScriptProbe::On)
      .field("Other", &ScriptProbe::Other)
      .field("Peer", &ScriptProbe::Peer)
      .field("Ticks", &ScriptProbe::Ticks)
      .field("QuitAt", &ScriptProbe::QuitAt)
      .field("Fingers", &ScriptProbe::Fingers)
      .field("TouchX", &ScriptProbe::TouchX)
      .static_field("Level", &ScriptProbe::Level)
      .method("Bump", &ScriptProbe::Bump)
      .method("Add", &ScriptProbe::Add)
      .static_method("ResetLevel", &ScriptProbe::ResetLevel);
}
// The test's own types, registered by its fixture once the runtime is up.
static void RegisterTestTypes() {
  eng::TypeRegistry::Register<ScriptProbe>("ScriptProbe");
}

namespace test {
namespace {

// Roots in order: Canvas, EventSystem, Hidden (inactive, tagged Finish), World (Car inactive with a
// probe and a Wheel; Flag tagged Finish), Live (an active probe).
class ScriptWorld : public UiWorld {
 protected:
  void RegisterTypes() override { RegisterTestTypes(); }
  // Build order decides what the lookups find. Hidden comes before Flag and carries the same tag,
  // so a search for #Finish that did not skip inactive objects would return Hidden. Car's probe
  // comes before Live's, so @ScriptProbe has to pick the inactive one. With Car switched off,
  // Live's probe is the one whose Update counts frames.
  void SetUp() override {
    UiWorld::SetUp();
    ScriptHooks::Get() = {};  // services installed by other tests must not answer here
    GameObject* hidden = Make("Hidden");
    hidden->tag = "Finish";
    hidden->SetActive(false);
    world = Make("World");
    car = Make("Car", world->transform());
    wheel = Make("Wheel", car->transform());
    flag = Make("Flag", world->transform());
    flag->tag = "Finish";
    flag->transform()->SetPosition({5, 0, 0});
    probe = car->AddComponent<ScriptProbe>();
    probe->Other = wheel;
    car->SetActive(false);
    live = Make("Live")->AddComponent<ScriptProbe>();
  }
  // Tests install lambdas that capture their own locals by reference, and those locals are gone
  // once the test body has returned, so no hook may outlive the test.
  void TearDown() override {
    ScriptHooks::Get() = {};
    UiWorld::TearDown();
  }

  // Parses and plays text as t.script; returns what the run printed.
  std::string Play(const std::string& text) {
    std::string err;
    script = {};
    EXPECT_TRUE(script::Parse(text, "t.script", script, err)) << err;
    out.str("");
    // A fresh driver starts its counts from zero. The callback plays one engine frame and returns
    // that frame's length; the scene itself carries over from one Play to the next.
    driver = std::make_unique<ScriptDriver>(script, [this] { Frames(1); return kStep; }, out);
    driver->Run();
    return out.str();
  }
  // Returns the driver of the last Play, with its counts and its place in the log, or builds one
  // on first use so that Resolve and Evaluate can be tested without running a script.
  ScriptDriver& Driver() {
    if (!driver) driver = std::make_unique<ScriptDriver>(script, [this] { Frames(1); return kStep; }, out);
    return *driver;
  }
  ScriptDriver::Result Eval(const std::string& condition) {
    std::vector<script::Word> words;
    script::Condition c;
    std::string err;
    EXPECT_TRUE(script::SplitWords(condition, words, err) && script::ParseCondition(words, c, err)) << err;
    return Driver().Evaluate(c);
  }

  script::Script script;
  std::ostringstream out;
  std::unique_ptr<ScriptDriver> driver;
  GameObject *world = nullptr, *car = nullptr, *wheel = nullptr, *flag = nullptr;
  ScriptProbe *probe = nullptr, *live = nullptr;
};

TEST_F(ScriptWorld, TargetsFindObjectsComponentsAndStatics) {
  struct Case {
    const char* target;
    const char* member;
    std::function<Object*()> want;  // nullptr: not found
    const char* error;
  };
  // The three failing field rows must stay distinct: Peer exists but is null, Count exists but is
  // an int, and Nope does not exist. @Button fails because the type is known yet this scene has
  // none, unlike @Nope, which is no type at all.
  const Case cases[] = {
      {"World/Car", "", [&] { return car; }, ""},  // inactive objects count
      {"World/Car/Wheel", "", [&] { return wheel; }, ""},
      {"World", "", [&] { return world; }, ""},
      {"@ScriptProbe", "", [&] { return probe; }, ""},  // the first one, though inactive
      {"@ScriptProbe.Other", "", [&] { return wheel; }, ""},
      {"#Finish", "", [&] { return flag; }, ""},  // active objects only
      {"World/Car:ScriptProbe", "", [&] { return probe; }, ""},
      {"Live:ScriptProbe", "", [&] { return live; }, ""},
      {"@ScriptProbe.Peer", "", nullptr, "@ScriptProbe.Peer is null"},
      {"@ScriptProbe.Count", "", nullptr, "@ScriptProbe.Count is not a reference"},
      {"@ScriptProbe.Nope", "", nullptr, "@ScriptProbe has no field Nope"},
      {"@Nope", "", nullptr, "no type Nope"},
      {"@Button", "", nullptr, "no Button in the loaded scenes"},
      {"World/Truck", "", nullptr, "no object World/Truck"},
      {"World:ScriptProbe", "", nullptr, "World has no ScriptProbe"},
      {"#Start", "", nullptr, "no active object tagged Start"},
  };
  for (const Case& c : cases) {
    ScriptDriver::Found f = Driver().Resolve(c.target, c.member);
    // An empty want means that a null object is expected. It has to be tested before the call,
    // because calling an empty std::function throws.
    EXPECT_EQ(f.object, c.want ? c.want() : nullptr) << c.target;
    EXPECT_EQ(f.error, c.error) << c.target;
  }
  // A bare type name before a static means the type's statics; before anything else, an object.
  EXPECT_EQ(Driver().Resolve("ScriptProbe", "Level").statics, TypeRegistry::Find("ScriptProbe"));
  EXPECT_EQ(Driver().Resolve("ScriptProbe", "ResetLevel").statics, TypeRegistry::Find("ScriptProbe"));
  // Resolve does not check that World has a Level; here the member name serves to choose between
  // statics and an object. A missing member is reported by Evaluate, as in the World/Car.Fuel row
  // of the conditions test.
  EXPECT_EQ(Driver().Resolve("World", "Level").object, world);
  // Destroyed objects are gone at once for scripts.
  engine->DestroyImmediate(wheel);
  // Nothing reassigned Other, yet it now reads as null and gives the same error as a reference
  // that was never set.
  EXPECT_EQ(Driver().Resolve("@ScriptProbe.Other").error, "@ScriptProbe.Other is null");
}

TEST_F(ScriptWorld, ConditionsSeeFieldsStoreAndState) {
  PlayerPrefs::SetInt("coins", 20000);
  PlayerPrefs::SetFloat("vol", 0.5f);
  PlayerPrefs::SetString("flag", "true");
  Text* label = MakeUi("Label", canvasGo->transform())->AddComponent<Text>();
  label->text = "Coins: 5";
  Button* off = CountingButton("Off", 0, 0, 10, 10, live->Count);
  off->interactable = false;
  int clicks = 0;
  CountingButton("On", 20, 0, 10, 10, clicks);
  Application::OpenURL("https://example.org/page");
  struct Case {
    const char* cond;
    bool holds;
    const char* got;
  };
  // Missing things are not all judged alike: active World/Truck fails but inactive World/Truck
  // holds, and pref gone == 0 fails because an absent key is not read as 0. A text condition
  // compares the whole text, so "Coins:" does not match "Coins: 5", while opened accepts a part of
  // the address. World/Car.Count names no component and still finds the probe's field.
  const Case cases[] = {
      {"@ScriptProbe.Count == 3", true, "3"},
      {"@ScriptProbe.Count != 3", false, "3"},
      {"@ScriptProbe.Count > 2", true, "3"},
      {"@ScriptProbe.Count <= 2", false, "3"},
      {"@ScriptProbe.Speed == 0.5", true, "0.5"},
      {"@ScriptProbe.Speed < 0.25", false, "0.5"},
      {"@ScriptProbe.Label == \"go\"", true, "\"go\""},
      {"@ScriptProbe.Label == go", true, "\"go\""},
      {"@ScriptProbe.Label != \"stop\"", true, "\"go\""},
      {"@ScriptProbe.On == false", true, "false"},
      {"@ScriptProbe.On == true", false, "false"},
      {"@ScriptProbe.Other != null", true, "Wheel (GameObject)"},
      {"@ScriptProbe.Other == Wheel", true, "Wheel (GameObject)"},
      {"@ScriptProbe.Peer == null", true, "null"},
      {"ScriptProbe.Level == 1", true, "1"},
      {"World/Car:ScriptProbe.Count == 3", true, "3"},
      {"World/Car.Count == 3", true, "3"},
      {"World/Car.Fuel == 3", false, "no field Fuel on World/Car"},
      {"World/Bus.Count == 3", false, "no object World/Bus"},
      {"pref coins == 20000", true, "20000"},
      {"pref coins < 100", false, "20000"},
      {"pref vol == 0.5", true, "0.5"},
      {"pref flag == true", true, "\"true\""},
      {"pref flag == \"false\"", false, "\"true\""},
      {"pref gone == 0", false, "no key gone"},
      {"nopref gone", true, "null"},
      {"nopref coins", false, "20000"},
      {"active World", true, "active"},
      {"active World/Car", false, "inactive"},
      {"active World/Car/Wheel", false, "inactive"},  // a parent is inactive
      {"inactive World/Car", true, "inactive"},
      {"inactive World/Truck", true, "no object World/Truck"},
      {"active World/Truck", false, "no object World/Truck"},
      {"interactable Canvas/On", true, "interactable"},
      {"notinteractable Canvas/Off", true, "not interactable"},
      {"interactable Canvas/Off", false, "not interactable"},
      {"interactable World", false, "no button on World"},
      {"text Canvas/Label \"Coins: 5\"", true, "\"Coins: 5\""},
      {"text Canvas/Label Coins:", false, "\"Coins: 5\""},
      {"text World \"x\"", false, "no text on World"},
      {"timescale == 1", true, "1"},
      {"time >= 0", true, "0"},
      {"opened example.org", true, "https://example.org/page"},
      {"opened market://", false, "https://example.org/page"},
  };
  for (const Case& c : cases) {
    ScriptDriver::Result r = Eval(c.cond);
    EXPECT_EQ(r.holds, c.holds) << c.cond;
    EXPECT_EQ(r.got, c.got) << c.cond;
    EXPECT_FALSE(r.unavailable) << c.cond;
  }
  Time::timeScale = 0;
  EXPECT_TRUE(Eval("timescale == 0").holds);
}

TEST_F(ScriptWorld, ServiceConditionsNeedTheirHooks) {
  EXPECT_TRUE(Eval("ad showing").unavailable);
  EXPECT_TRUE(Eval("java A.b").unavailable);
  bool showing = true;
  std::vector<std::string> seen;
  ScriptHooks::Get().adShowing = [&] { return showing; };
  // The hook receives the method name and the arguments with their quotes removed. It stores the
  // arguments before comparing the name, so a call that does not match replaces them too; that is
  // why seen is checked before the Toast.hide line.
  ScriptHooks::Get().javaReceived = [&](const std::string& m, const std::vector<std::string>& args) {
    seen = args;
    return m == "Toast.show";
  };
  EXPECT_TRUE(Eval("ad showing").holds);
  EXPECT_FALSE(Eval("ad none").holds);
  showing = false;
  EXPECT_TRUE(Eval("ad none").holds);
  EXPECT_TRUE(Eval("java Toast.show \"hi there\" 3").holds);
  EXPECT_EQ(seen, (std::vector<std::string>{"hi there", "3"}));
  EXPECT_FALSE(Eval("java Toast.hide").holds);
}

TEST_F(ScriptWorld, FailedChecksSayWhereWhatAndWhatWasSeenAndTheRunGoesOn) {
  std::string printed = Play("expect @ScriptProbe.Count == 3\nexpect @ScriptProbe.Count == 4\n\nexpect pref none == 1\n"
                             "expect active World");
  EXPECT_EQ(printed,
            "t.script:2: expected @ScriptProbe.Count == 4, got 3\n"
            "t.script:4: expected pref none == 1, got no key none\n");
  EXPECT_EQ(Driver().passed(), 2);
  EXPECT_EQ(Driver().failed(), 2);
  EXPECT_EQ(Driver().ExitStatus(), 1);
  out.str("");
  Driver().PrintSummary();
  EXPECT_EQ(out.str(), "2 passed, 2 failed\n");
}

TEST_F(ScriptWorld, FramesAdvanceOnlyWhereALineSaysSo) {
  std::string printed = Play(
      "expect Live:ScriptProbe.Ticks == 0\n"
      "call Live:ScriptProbe.Bump\nset Live:ScriptProbe.Speed 2\npref int k 1\nmove World 0 0 1\n"
      "expect Live:ScriptProbe.Ticks == 0\n"
      "frames 5\nwait 1\nexpect Live:ScriptProbe.Ticks == 65\n"
      "until Live:ScriptProbe.Ticks >= 70\nexpect Live:ScriptProbe.Ticks == 70\n"
      "until Live:ScriptProbe.Ticks < 0 0.5\n");
  // A frame is a sixtieth of a second, as the counts show: frames 5 plus wait 1 gives 5 + 60 = 65
  // ticks, the first until plays 5 more to reach 70, and the second gives up after 0.5 s, or 30
  // frames, at 100. The call, set, pref and move lines add none.
  EXPECT_EQ(printed, "t.script:12: expected Live:ScriptProbe.Ticks < 0 within 0.5 s, got 100\n");
  EXPECT_EQ(live->Ticks, 100);
  EXPECT_EQ(Driver().passed(), 5);
  EXPECT_EQ(Driver().failed(), 1);
}

TEST_F(ScriptWorld, WaitCountsUnscaledTime) {
  Time::timeScale = 0;
  Play("wait 0.5");
  // At 60 frames per second 0.5 s is 30 frames. Time::time stays at 0 because it is scaled, so a
  // wait measured by it would never end.
  EXPECT_EQ(live->Ticks, 30);
  EXPECT_DOUBLE_EQ(Time::time, 0.0);
}

TEST_F(ScriptWorld, KeysGoDownAndUpInSeparateFrames) {
  Play("key Space\nframes 1\nhold Space 0.1\nframes 1\n");
  // Holding for 0.1 s covers six frames, one D and five H. The closing frames 1 is needed for the
  // probe to see the release as the last U.
  EXPECT_EQ(live->Keys, "DU.DHHHHHU");
}

TEST_F(ScriptWorld, FingersStayDownUntilReleased) {
  Play("touch 10 20\nframes 1\ndrag 10 20 30 0 0.05\nframes 1\nrelease\nframes 1\n");
  // The drag lasts 0.05 s, which is three frames and gives the three M. Its third and fourth
  // numbers are an offset, not an end point: x goes from 10 to 10 + 30 = 40. TouchX can be checked
  // after the release because the touchless last frame leaves it alone.
  EXPECT_EQ(live->Touches, "BSSMMMSE.");
  EXPECT_FLOAT_EQ(live->TouchX, 40.f);
  EXPECT_EQ(Play("touch 1 2 3 4\nexpect Live:ScriptProbe.Fingers == 2\n"
                 "touch 1 2\nexpect Live:ScriptProbe.Fingers == 2\n"  // the second finger ends in this frame
                 "frames 1\nexpect Live:ScriptProbe.Fingers == 1\n"),
            "");
}

TEST_F(ScriptWorld, ClickGoesThroughTheEventSystem) {
  struct Case {
    const char* what;
    std::function<void(Button*)> setUp;
    const char* target;
    int clicks;
    const char* failure;
  };
  // A covered or non-interactable button does not make the line fail: the click is sent and the
  // event system decides who gets it, so the click count alone shows the difference. In the
  // off-screen row, 150 is the middle of a button at y 100 with height 100.
  const Case cases[] = {
      {"a shown button", [](Button*) {}, "Canvas/Play", 1, ""},
      {"through @Type", [](Button*) {}, "@Button", 1, ""},
      {"covered", [&](Button*) { Panel("Cover", 0, 0, 400, 400); }, "Canvas/Play", 0, ""},
      {"not interactable", [](Button* b) { b->interactable = false; }, "Canvas/Play", 0, ""},
      {"inactive", [](Button* b) { b->gameObject()->SetActive(false); }, "Canvas/Play", 0,
       "t.script:1: expected click Canvas/Play, got not shown (Play is inactive)\n"},
      {"off screen", [](Button* b) { b->transform()->localPosition.x = 5000; }, "Canvas/Play", 0,
       "t.script:1: expected click Canvas/Play, got not shown (off screen at 5640 150)\n"},
      {"missing", [](Button*) {}, "Canvas/Stop", 0,
       "t.script:1: expected click Canvas/Stop, got no object Canvas/Stop\n"},
      {"not on a canvas", [](Button*) {}, "World", 0,
       "t.script:1: expected click World, got not shown (World is not on a canvas)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int clicks = 0;
    Button* b = CountingButton("Play", 100, 100, 200, 100, clicks);
    c.setUp(b);
    std::string printed = Play(std::string("click ") + c.target);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(printed, c.failure);
    EXPECT_EQ(Driver().failed(), *c.failure ? 1 : 0);
    // Made by the covered row alone; left in place it would block the clicks of later rows.
    if (GameObject* cover = GameObject::Find("Canvas/Cover")) engine->DestroyImmediate(cover);
    engine->DestroyImmediate(b->gameObject());
  }
}

TEST_F(ScriptWorld, TypeReplacesAnInputFieldsText) {
  InputField* field = MakeUi("Name", canvasGo->transform())->AddComponent<InputField>();
  field->text = "old";
  int changes = 0;
  field->onValueChanged.AddListener([&] { ++changes; });
  EXPECT_EQ(Play("type Canvas/Name \"Ann Lee\""), "");
  // The old text is replaced, not added to. The listener runs once for the whole text rather than
  // once per character, and the line plays a single frame.
  EXPECT_EQ(field->text, "Ann Lee");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(live->Ticks, 1);
  EXPECT_EQ(Play("type World x"), "t.script:1: expected type World, got no input field on World\n");
}

TEST_F(ScriptWorld, CallAndSetReachMethodsFieldsAndStatics) {
  EXPECT_EQ(Play("call @ScriptProbe.Add 5\ncall @ScriptProbe.Bump\ncall World/Car.Bump\n"
                 "set @ScriptProbe.Label \"two words\"\nset ScriptProbe.Level 4\nset @ScriptProbe.Other null\n"
                 "set World/Car:ScriptProbe.Speed 1.25\nset @ScriptProbe.On true"),
            "");
  // 3 from the start, plus 5 from Add and 1 from each Bump; @ScriptProbe and World/Car reach the
  // same probe.
  EXPECT_EQ(probe->Count, 10);
  EXPECT_EQ(probe->Label, "two words");
  EXPECT_EQ(ScriptProbe::Level, 4);
  EXPECT_EQ(probe->Other, nullptr);
  EXPECT_FLOAT_EQ(probe->Speed, 1.25f);
  EXPECT_TRUE(probe->On);
  Play("call ScriptProbe.ResetLevel");
  EXPECT_EQ(ScriptProbe::Level, 1);

  struct Case {
    const char* line;
    const char* starts;
  };
  // Rows that end in "got " leave the rest of the reason open. World.Bump fails although Car, a
  // child of World, has the method: the search does not go down to children.
  const Case errors[] = {
      {"call @ScriptProbe.Fly", "t.script:1: expected call @ScriptProbe.Fly, got "},
      {"call @ScriptProbe.Add many", "t.script:1: expected call @ScriptProbe.Add, got "},
      {"call @ScriptProbe.Bump 1", "t.script:1: expected call @ScriptProbe.Bump, got "},
      {"call World.Bump", "t.script:1: expected call World.Bump, got no method Bump on World"},
      {"call Nope/X.Bump", "t.script:1: expected call Nope/X.Bump, got no object Nope/X"},
      {"set @ScriptProbe.Count many", "t.script:1: expected set @ScriptProbe.Count, got "},
      {"set @ScriptProbe.Nope 1", "t.script:1: expected set @ScriptProbe.Nope, got no field Nope on @ScriptProbe"},
  };
  for (const Case& c : errors) {
    std::string printed = Play(c.line);
    EXPECT_EQ(printed.rfind(c.starts, 0), 0u) << printed;
    EXPECT_EQ(Driver().failed(), 1) << c.line;
  }
  EXPECT_EQ(probe->Count, 10);
}

TEST_F(ScriptWorld, MovePutsAnObjectAtAPointOrAnother) {
  Play("move World/Car 1 2 3");
  EXPECT_EQ(car->transform()->position(), Vector3(1, 2, 3));
  Play("move World/Car #Finish");
  EXPECT_EQ(car->transform()->position(), Vector3(5, 0, 0));
  EXPECT_EQ(Play("move World/Car #Start"),
            "t.script:1: expected move World/Car #Start, got no active object tagged Start\n");
}

TEST_F(ScriptWorld, PrefAndNetLinesChangeTheStoreAndReachability) {
  PlayerPrefs::SetInt("coins", 5);
  Play("pref int a -5\npref float b 0.25\npref string c \"x y\"\npref delete coins\nnet off\n"
       "expect nopref coins\nexpect pref a == -5\nexpect pref b == 0.25\nexpect pref c == \"x y\"");
  EXPECT_EQ(Driver().passed(), 4);
  EXPECT_EQ(Driver().failed(), 0);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  Play("net on");
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(ScriptWorld, LogConditionsReadOnlyLinesSinceTheLastOneThatHeld) {
  Log::Info("----- first");
  Log::Info("----- second");
  std::string printed = Play("expect log first\nexpect log second\nexpect log first\nexpect nolog first\n"
                             "call Live:ScriptProbe.Bump\nexpect nolog second");
  EXPECT_EQ(printed, "t.script:3: expected log first, got no such line\n");
  EXPECT_EQ(Driver().passed(), 4);
  Log::Error("boom here");
  // Eval uses the driver left by Play, so the reading place carries on. The first check uses up
  // the error line and the second finds nothing new; the warning logged next is then what nolog
  // reports.
  EXPECT_TRUE(Eval("log boom").holds);
  EXPECT_FALSE(Eval("log boom").holds);
  Log::Warning("boom again");
  ScriptDriver::Result r = Eval("nolog boom");
  EXPECT_FALSE(r.holds);
  EXPECT_EQ(r.got, "\"boom again\"");
}

TEST_F(ScriptWorld, LinesWithoutTheirServiceAreSkippedWithOneNote) {
  std::string printed = Play("ads fill 0\nads end\nexpect ad showing\nuntil ad none\njava on\njava fail A.b\n"
                             "expect java A.b\nscreenshot a.png\nscreenshot b.png\nlog \"for the reader\"");
  EXPECT_EQ(printed,
            "t.script:1: skipped: ads not available yet\n"
            "t.script:5: skipped: java not available yet\n"
            "t.script:8: skipped: screenshot needs the player\n"
            "for the reader\n");
  EXPECT_EQ(Driver().skipped(), 9);
  EXPECT_EQ(Driver().failed(), 0);
  EXPECT_EQ(Driver().ExitStatus(), 0);
  // A skipped until does not wait for its timeout, so no frame was played.
  EXPECT_EQ(live->Ticks, 0);

  std::vector<std::string> ads, java;
  ScriptHooks& h = ScriptHooks::Get();
  h.ads = [&](const std::string& c, const std::string& a) { ads.push_back(c + " " + a); };
  h.javaOn = [&] { java.push_back("on"); };
  h.javaFail = [&](const std::string& m) { java.push_back("fail " + m); };
  h.screenshot = [](const std::string& f) { return f == "bad.png" ? std::string("cannot write") : std::string(); };
  printed = Play("ads fill 1\nads latency 0.5\nads outcome skip\nads end\njava fail A.b\njava on\n"
                 "screenshot a.png\nscreenshot bad.png");
  EXPECT_EQ(ads, (std::vector<std::string>{"fill 1", "latency 0.5", "outcome skip", "end "}));
  EXPECT_EQ(java, (std::vector<std::string>{"fail A.b", "on"}));
  EXPECT_EQ(printed, "t.script:8: expected screenshot bad.png, got cannot write\n");
}

TEST_F(ScriptWorld, TheRunStopsWhenTheGameQuits) {
  std::string printed = Play("set Live:ScriptProbe.QuitAt 3\nwait 10\nexpect time > 100");
  EXPECT_EQ(printed, "t.script:2: the game quit\n");
  EXPECT_EQ(live->Ticks, 3);
  EXPECT_EQ(Driver().failed(), 0);
  EXPECT_EQ(Driver().passed(), 0);
}

}  // namespace
}  // namespace test
}  // namespace eng
