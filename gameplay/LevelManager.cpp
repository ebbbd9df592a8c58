/*
 * Prepares a race in two stages and then runs it on timed calls. Awake publishes the manager
 * through Obj, sets the buttons for the mode and places the level; Start then looks up the
 * position markers and places the buses on them, so the level has to exist first. HideHelp leads
 * to HideCountDown, which releases the rival in multiplayer. Menu, BusSelectPanel and
 * LevelSelectPage supply the mode, bus and level through static values. Missing objects are mostly
 * skipped, so a scene with only some of them set still runs.
 */
#include "gameplay/LevelManager.h"
#include "GameNames.h"

#include <glm/geometric.hpp>

#include "monetisation/AdManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/FollowCamera.h"
#include "gameplay/AiSpeedVariator.h"
#include "shell/BusSelectPanel.h"
#include "shell/GameplayUi.h"
#include "shell/LevelSelectPage.h"
#include "shell/Menu.h"

using eng::GameObject;
using eng::Ptr;

// The names given to Invoke, InvokeRepeating and CancelInvoke below match the methods registered
// here, so a rename has to change both places.
void LevelManager::Describe(eng::TypeInfo<LevelManager>& t) {
  t.static_field("Obj", &LevelManager::Obj)
      .field("ALLBUSES", &LevelManager::ALLBUSES)
      .field("ALLAIBUSES", &LevelManager::ALLAIBUSES)
      .field("AllAiTraffic", &LevelManager::AllAiTraffic)
      .field("_ai", &LevelManager::_ai)
      .field("AllLevels", &LevelManager::AllLevels)
      .field("_player", &LevelManager::_player)
      .field("PlayerSpeed", &LevelManager::PlayerSpeed)
      .field("SkyBox", &LevelManager::SkyBox)
      .field("CountDown", &LevelManager::CountDown)
      .field("Help", &LevelManager::Help)
      .field("pauseBtn", &LevelManager::pauseBtn)
      .field("BackBtn", &LevelManager::BackBtn)
      .field("BackBtn_in_mutiple", &LevelManager::BackBtn_in_mutiple)
      .field("DamageBar", &LevelManager::DamageBar)
      .field("DamageAmount", &LevelManager::DamageAmount)
      .field("EndTrafficPosi", &LevelManager::EndTrafficPosi)
      .field("StartTrafficPosi", &LevelManager::StartTrafficPosi)
      .field("_level", &LevelManager::_level)
      .field("StartTrafficIndex", &LevelManager::StartTrafficIndex)
      .field("EndTrafficIndex", &LevelManager::EndTrafficIndex)
      .field("EndSpeed", &LevelManager::EndSpeed)
      .method("HideHelp", &LevelManager::HideHelp)
      .method("HideCountDown", &LevelManager::HideCountDown)
      .method("GenarateStartTraffic", &LevelManager::GenarateStartTraffic)
      .method("GenarateEndTraffic", &LevelManager::GenarateEndTraffic)
      .method("CheckDamag", &LevelManager::CheckDamag)
      .method("Retry", &LevelManager::Retry)
      .method("Home", &LevelManager::Home);
}

// Gives null when there is no manager or no bus has been placed yet, so callers have to check.
eng::Transform* LevelManager::PlacedBus() {
  LevelManager* lm = Obj.get();
  GameObject* bus = lm ? lm->_player.get() : nullptr;
  return bus ? bus->transform() : nullptr;
}

namespace {
// Copies a template into the scene. An unset or destroyed template gives null, which callers must
// handle.
GameObject* Place(const Ptr<GameObject>& templ) {
  GameObject* t = templ.get();
  return t ? eng::Instantiate(t) : nullptr;
}
}  // namespace

void LevelManager::SetActive(const Ptr<GameObject>& go, bool active) {
  if (GameObject* g = go.get()) g->SetActive(active);
}

// Hides a marker but keeps its object, whose position is still needed. The argument must not be
// null.
void LevelManager::HideRenderer(GameObject* go) {
  if (auto* r = go->GetComponent<eng::MeshRenderer>()) r->set_enabled(false);
}

void LevelManager::Awake() {
  Obj = this;
  const int count = static_cast<int>(AllLevels.size());
  if (Menu::isSinglePlayer) {
    SetActive(BackBtn, false);
    SetActive(BackBtn_in_mutiple, false);
    SetActive(pauseBtn, true);
  } else {
    SetActive(pauseBtn, false);
    SetActive(BackBtn, false);
    SetActive(BackBtn_in_mutiple, true);
    // Switches off the bar's parent, which takes everything grouped with the bar away too.
    if (eng::Image* bar = DamageBar.get())
      if (eng::Transform* parent = bar->transform()->parent()) parent->gameObject()->SetActive(false);
    // The upper bound is left out of the draw, hence count + 1. The result overwrites the shared
    // level number, so Start picks the sky for the same level.
    LevelSelectPage::CurrentLevel = eng::Random::Range(1, count + 1);
  }
  // Levels count from 1 and the list from 0: level 3 uses AllLevels[2]. A number outside the list
  // places no level.
  const int index = LevelSelectPage::CurrentLevel - 1;
  if (index >= 0 && index < count)
    if ((_level = Place(AllLevels[static_cast<size_t>(index)]))) _level->SetActive(true);
  SetActive(CountDown, false);
  // Looked up after the level is placed, so markers that belong to it can be found.
  EndTrafficPosi = GameObject::Find("AI_TRAFFIC_END");
  StartTrafficPosi = GameObject::Find("AI_Traffic");
  // The first car is due at once, then one every 5 seconds.
  if (Menu::isSinglePlayer) InvokeRepeating("GenarateStartTraffic", 0.f, 5.f);
}

void LevelManager::OnDestroy() {
  // Cleared only while it still points here, so a manager that has since taken over stays
  // published.
  if (Obj.get() == this) Obj = nullptr;
}

void LevelManager::Start() {
  StartTrafficIndex = 0;
  EndTrafficIndex = 0;
  DamageAmount = 100.f;

  const int busNo = BusSelectPanel::CurrentBusNo;
  // Without this marker no player bus is placed and PlayerSpeed keeps its earlier value.
  if (GameObject* marker = GameObject::Find("Player_posi")) {
    HideRenderer(marker);
    if (busNo >= 0 && busNo < static_cast<int>(ALLBUSES.size()))
      _player = Place(ALLBUSES[static_cast<size_t>(busNo)]);
    if (GameObject* bus = _player.get()) {
      bus->SetActive(true);
      bus->transform()->SetPosition(marker->transform()->position());
      // Read before the rival is set up below, because it becomes the rival's speed limit.
      if (auto* car = bus->GetComponent<eng::CarController>()) PlayerSpeed = car->maxSpeed;
    }
    eng::Log::Info(eng::Cat("PlayerSpeed:===", PlayerSpeed));
  }

  if (!Menu::isSinglePlayer)
    if (GameObject* marker = GameObject::Find("AI_Posi_1")) {
      // The draw must not run on an empty list, as there would be no valid index to return.
      if (!ALLAIBUSES.empty())
        _ai[0] = Place(ALLAIBUSES[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(ALLAIBUSES.size())))]);
      if (GameObject* rival = _ai[0].get()) {
        rival->SetActive(true);
        rival->transform()->SetPosition(marker->transform()->position());
        if (auto* ai = rival->GetComponent<eng::AiCarController>()) {
          ai->speedLimit = PlayerSpeed;
          // Holds the rival at the start; HideCountDown switches its controller on again.
          ai->set_enabled(false);
          eng::Log::Info(eng::Cat("AISpeed:===", ai->speedLimit));
        }
        if (eng::Transform* posi = rival->transform()->Find("MyPosi"))
          if (auto* label = posi->gameObject()->GetComponent<eng::TextMesh>()) label->text.clear();
      }
      HideRenderer(marker);
    }

  const int level = LevelSelectPage::CurrentLevel;
  // The three skies take turns: levels 1 and 4 use index 0, and level 15 uses 14 % 3 = 2. Other
  // level numbers leave the sky as it is.
  if (level >= 1 && level <= 15) eng::RenderSettings::skybox = SkyBox[static_cast<size_t>((level - 1) % 3)];

  // Only the first single-player level shows the help, for 5 seconds. Every other race goes
  // straight on to the next stage.
  if (Menu::isSinglePlayer && level == 1) {
    SetActive(Help, true);
    Invoke("HideHelp", 5.f);
  } else {
    HideHelp();
  }

  if (AdManager* ads = AdManager::instance.get()) ads->RunActions(AdManager::PageType::InGame, level, 0);
}

// In multiplayer the countdown appears now and the rival is released 5 seconds later. Single
// player never shows it, and the delayed call then just hides it again.
void LevelManager::HideHelp() {
  SetActive(Help, false);
  if (!Menu::isSinglePlayer) SetActive(CountDown, true);
  Invoke("HideCountDown", 5.f);
}

void LevelManager::HideCountDown() {
  SetActive(CountDown, false);
  if (Menu::isSinglePlayer) return;
  if (GameObject* rival = _ai[0].get())
    if (auto* ai = rival->GetComponent<eng::AiCarController>()) ai->set_enabled(true);
}

// Places one car per call, from index 0 to 4. With five templates these come at 0, 5, 10, 15 and
// 20 seconds, and the call at 25 seconds finds the index at 5 and cancels the repeat.
void LevelManager::GenarateStartTraffic() {
  if (StartTrafficIndex > 4) {
    CancelInvoke("GenarateStartTraffic");
    return;
  }
  GameObject* marker = StartTrafficPosi.get();
  if (StartTrafficIndex >= static_cast<int>(AllAiTraffic.size()) || !marker) return;
  GameObject* car = Place(AllAiTraffic[static_cast<size_t>(StartTrafficIndex)]);
  // Advanced before the null check, so an empty slot is passed over and not tried again on the
  // next call.
  ++StartTrafficIndex;
  if (!car) return;
  car->SetActive(true);
  car->transform()->SetPosition(marker->transform()->position());
  if (auto* ai = car->GetComponent<eng::AiCarController>()) ai->speedLimit = 200.f;
}

// Places up to three cars at the end marker, one per call. Starting from EndSpeed = 80 their
// limits are 80, 70 and 60; an empty slot uses up an index but leaves the speed unchanged.
void LevelManager::GenarateEndTraffic() {
  if (EndTrafficIndex >= 3) {
    CancelInvoke("GenarateEndTraffic");
    return;
  }
  GameObject* marker = EndTrafficPosi.get();
  if (!marker || EndTrafficIndex >= static_cast<int>(AllAiTraffic.size())) return;
  GameObject* car = Place(AllAiTraffic[static_cast<size_t>(EndTrafficIndex)]);
  if (car) {
    // Off before the car wakes, so it keeps the limit it is given here.
    if (auto* variator = car->GetComponent<AiSpeedVariator>()) variator->set_enabled(false);
    if (auto* ai = car->GetComponent<eng::AiCarController>()) ai->speedLimit = static_cast<float>(EndSpeed);
    EndSpeed -= 10;
    car->SetActive(true);
    car->transform()->SetPosition(marker->transform()->position());
    car->transform()->SetRotation(marker->transform()->rotation());
  }
  ++EndTrafficIndex;
  eng::Log::Info(eng::Cat("EndTrafficIndex:==", EndTrafficIndex));
}

// Amount goes only to the bar. The failure test reads DamageAmount, which this method does not
// change, so a caller has to update that first. The two flags keep the page from opening once the
// level has already ended.
void LevelManager::CheckDamag(float Amount) {
  if (eng::Image* bar = DamageBar.get()) bar->SetFillAmount(Amount);
  GameplayUi* hub = GameplayUi::Obj.get();
  if (DamageAmount <= 0.f && hub && !hub->IsLevelFail && !hub->IsLevelComplete) hub->ShowResumePage();
}

void LevelManager::Retry() {
  std::string name = BusSelectPanel::RaceSceneName();
  // A race started without the menu (tests, scripts) retries the scene it is in.
  if (name.empty()) name = eng::SceneManager::GetActiveScene().name;
  eng::SceneManager::LoadScene(name);
}

void LevelManager::Home() { eng::SceneManager::LoadScene(scenes::Menu.name); }

// A missing end gives 0, which a caller cannot tell apart from two objects at the same place.
float LevelManager::CheckDistance(GameObject* startposi, GameObject* Finishposi) const {
  if (!startposi || !Finishposi) return 0.f;
  return glm::distance(startposi->transform()->position(), Finishposi->transform()->position());
}
