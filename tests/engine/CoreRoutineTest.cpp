// Routines: started at once, resumed by their waits, owned by the component they run on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "tests/support/TestWorld.h"

namespace eng {

namespace {

// Checks when coroutines run by having them append to the steps of the component whose method made
// them. Creating a Routine and starting it are separate: the body runs once StartRoutine accepts
// it, up to its first wait, and the engine then resumes it during later frames. The component it
// was started on decides how long it lives, while the steps still go to the maker, which lets a
// test tell the two apart. The engine's count of running routines confirms that finished and
// stopped ones are released.
class Runner : public Component {
 public:
  static void Describe(TypeInfo<Runner>&) {}
  std::vector<std::string> steps;

  Routine Timed(double seconds) {
    steps.push_back("begin");
    co_await Wait(seconds);
    steps.push_back("after wait");
  }
  Routine Realtime(double seconds) {
    co_await WaitRealtime(seconds);
    steps.push_back("after realtime");
  }
  // Has no end of its own, so each number is one resume and the list stops growing just when
  // something stops the routine.
  Routine Counter() {
    for (int i = 0;; ++i) {
      steps.push_back(std::to_string(i));
      co_await NextFrame();
    }
  }
  Routine StopsItself() {
    steps.push_back("running");
    co_await NextFrame();
    // The routine is executing when it asks to be stopped, so it runs on to the next co_await and
    // is ended there; "never" is not reached.
    StopAllRoutines();
    steps.push_back("after stop request");
    co_await NextFrame();
    steps.push_back("never");
  }
};
// The test's own types, registered by its fixture once the runtime is up.
static void RegisterTestTypes() {
  eng::TypeRegistry::Register<Runner>("Runner");
}

class Routines : public test::TestWorld {
 protected:
  void RegisterTypes() override { RegisterTestTypes(); }
  Runner* MakeRunner(const std::string& name = "Runner") { return Make(name)->AddComponent<Runner>(); }
};

using Steps = std::vector<std::string>;

// The wait of 0.5 s is still open at 0.45 and over at about 0.55, after which the finished routine
// no longer counts as running.
TEST_F(Routines, RunAtOnceToTheFirstWaitThenResumeOnGameTime) {
  Runner* r = MakeRunner();
  r->StartRoutine(r->Timed(0.5));
  EXPECT_EQ(r->steps, Steps{"begin"});
  EXPECT_EQ(engine->runningRoutineCount(), 1u);
  Seconds(0.45f);
  EXPECT_EQ(r->steps, Steps{"begin"});
  Seconds(0.1f);
  EXPECT_EQ(r->steps, (Steps{"begin", "after wait"}));
  EXPECT_EQ(engine->runningRoutineCount(), 0u);
}

// Both waits last 0.1 s. During one real second at scale 0 the realtime one ends; the other ends
// after game time moves again.
TEST_F(Routines, GameTimeWaitsHoldAtTimeScaleZeroAndRealtimeWaitsDoNot) {
  Runner* r = MakeRunner();
  Time::timeScale = 0.f;
  r->StartRoutine(r->Timed(0.1));
  r->StartRoutine(r->Realtime(0.1));
  Seconds(1.f);
  EXPECT_EQ(r->steps, (Steps{"begin", "after realtime"}));
  Time::timeScale = 1.f;
  Seconds(0.2f);
  EXPECT_EQ(r->steps, (Steps{"begin", "after realtime", "after wait"}));
}

TEST_F(Routines, NextFrameResumesOncePerFrameNeverInTheStartingFrame) {
  Runner* r = MakeRunner();
  r->StartRoutine(r->Counter());
  EXPECT_EQ(r->steps, Steps{"0"});
  Frames(3);
  EXPECT_EQ(r->steps, (Steps{"0", "1", "2", "3"}));
}

// The runner itself stays active; deactivating its parent is enough to stop the routine.
// Reactivation does not revive it, so three more frames add nothing to "0" and "1".
TEST_F(Routines, StopWhenTheObjectIsDeactivatedAndStayStopped) {
  Runner* r = MakeRunner();
  GameObject* parent = Make("Parent");
  r->transform()->SetParent(parent->transform());
  r->StartRoutine(r->Counter());
  Frames(1);
  parent->SetActive(false);
  EXPECT_EQ(engine->runningRoutineCount(), 0u);
  parent->SetActive(true);
  Frames(3);
  EXPECT_EQ(r->steps, (Steps{"0", "1"}));
}

// Unlike deactivating the object, clearing the enabled flag leaves routines running: two frames
// add "1" and "2".
TEST_F(Routines, DisablingTheComponentDoesNotStopThem) {
  Runner* r = MakeRunner();
  r->StartRoutine(r->Counter());
  r->set_enabled(false);
  Frames(2);
  EXPECT_EQ(r->steps, (Steps{"0", "1", "2"}));
}

TEST_F(Routines, EndWithTheComponent) {
  Runner* r = MakeRunner();
  r->StartRoutine(r->Timed(0.1));
  Destroy(r);
  // Frees the runner, so r must not be used below. The wait would have ended at 0.1 s, within the
  // time that follows, and resuming would write to steps of a freed object.
  Frames(1);
  EXPECT_EQ(engine->runningRoutineCount(), 0u);
  Seconds(0.5f);  // nothing resumes into the freed component
}

TEST_F(Routines, StartingOnAnInactiveObjectLogsAnErrorAndRunsNothing) {
  Runner* r = MakeRunner("Sleeper");
  r->gameObject()->SetActive(false);
  // A handle of 0 means nothing was started. Timed has already been called to make the argument,
  // yet "begin" is missing from steps, because the body does not run until it is started.
  EXPECT_EQ(r->StartRoutine(r->Timed(0.1)), 0u);
  EXPECT_TRUE(Logged("'Sleeper' is inactive"));
  EXPECT_TRUE(r->steps.empty());
  EXPECT_EQ(engine->runningRoutineCount(), 0u);
}

// Counter writes to the maker's steps but lives by the host. Deactivating the maker lets "1"
// through; deactivating the host ends it.
TEST_F(Routines, ARoutineMadeByOneComponentBelongsToTheOneItIsStartedOn) {
  Runner* maker = MakeRunner("Maker");
  Runner* host = MakeRunner("Host");
  host->StartRoutine(maker->Counter());
  maker->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_EQ(maker->steps, (Steps{"0", "1"})) << "the maker's object going away does not stop it";
  host->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_EQ(maker->steps, (Steps{"0", "1"}));
}

TEST_F(Routines, StopOneByHandleOrAllFromInside) {
  Runner* r = MakeRunner();
  RoutineHandle a = r->StartRoutine(r->Counter());
  // The routine has already run to its first wait, so "0" stays and no later number follows.
  r->StopRoutine(a);
  Frames(1);
  EXPECT_EQ(r->steps, Steps{"0"});

  r->steps.clear();
  r->StartRoutine(r->StopsItself());
  Frames(3);
  EXPECT_EQ(r->steps, (Steps{"running", "after stop request"})) << "a routine that stops itself ends at its next wait";
  EXPECT_EQ(engine->runningRoutineCount(), 0u);
}

}  // namespace
}  // namespace eng
