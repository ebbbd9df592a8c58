/*
 * Builds a race scene in two stages, so that a test can change the setup in between. Build creates
 * the templates and the overlays and hands them to a LevelManager on an inactive object; Wake
 * activates that object, and the controller starts with whatever its fields then hold. The member
 * pointers lead to templates and overlays, while the vehicles in the race are reached through the
 * controller or by name. Build appends to the template lists, so a test that builds again in a
 * cleared world must empty them first.
 */
#pragma once
// A small race scene built in code: vehicle and level templates (inactive, as prefab templates are),
// the overlays and buttons the race controller switches, and the hub.
#include <string>
#include <vector>

#include "gameplay/AiSpeedVariator.h"
#include "gameplay/LevelManager.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarController.h"
#include "shell/GameplayUi.h"
#include "tests/support/TestWorld.h"

class RaceFixture : public eng::test::TestWorld {
 protected:
  using GameObject = eng::GameObject;

  // Being inactive also keeps a template out of Named and CountNamed, which would otherwise take
  // it for a placed copy.
  GameObject* Template(const std::string& name) {
    GameObject* go = Make(name);
    go->SetActive(false);
    return go;
  }
  // The position is relative to the level. The renderer is there so that tests can see it switched
  // off once a vehicle has taken the marker's place.
  GameObject* Marker(const std::string& name, GameObject* level, eng::Vector3 pos) {
    GameObject* m = Make(name, level->transform());
    m->transform()->localPosition = pos;
    m->AddComponent<eng::MeshFilter>();
    m->AddComponent<eng::MeshRenderer>();
    return m;
  }
  // A level with all four markers; the end marker faces back down the road.
  GameObject* Level(const std::string& name) {
    // The marker names are lookup keys, odd spelling included. The player starts at x 3 and the
    // rival at x -3; traffic starts 60 ahead in the rival's lane, and end traffic at 400.
    GameObject* level = Template(name);
    Marker("Player_posi", level, {3, 0.6f, 0});
    Marker("AI_Posi_1", level, {-3, 0.6f, 0});
    Marker("AI_Traffic", level, {-3, 0.6f, 60});
    Marker("AI_TRAFFIC_END", level, {-3, 0.6f, 400})->transform()->SetEulerAngles({0, 180, 0});
    return level;
  }
  GameObject* Bus(float maxSpeed) {
    GameObject* bus = Template("Bus");
    bus->tag = "Player";
    // A yaw that no marker has, so a test can tell whether a placed bus took its rotation from the
    // template.
    bus->transform()->SetEulerAngles({0, 10, 0});
    bus->AddComponent<eng::CarController>()->maxSpeed = maxSpeed;
    return bus;
  }
  GameObject* Rival() {
    GameObject* rival = Template("Rival");
    rival->tag = "AI";
    rival->AddComponent<eng::AiCarController>();
    rival->AddComponent<AiSpeedVariator>()->IsMultiplayerAi = true;
    // Starts with a text so that its clearing in a race can be seen.
    Make("MyPosi", rival->transform())->AddComponent<eng::TextMesh>()->text = "1st";
    return rival;
  }
  GameObject* Traffic(int i) {
    // The number in the name is the pool index, which lets tests tell from the world which entries
    // were used.
    GameObject* car = Template("Traffic" + std::to_string(i));
    car->AddComponent<eng::AiCarController>();
    car->AddComponent<AiSpeedVariator>();
    return car;
  }

  // The controller with a pool of `traffic` cars and `levels` levels; not yet woken when built
  // through Build(false).
  LevelManager* Build(int levels = 3, int traffic = 8) {
    // Names count from 1 and the list from 0: Level_1 is entry 0.
    for (int i = 0; i < levels; ++i) levelTemplates.push_back(Level("Level_" + std::to_string(i + 1)));
    for (int i = 0; i < traffic; ++i) trafficTemplates.push_back(Traffic(i));
    bus = Bus(100.f);
    rival = Rival();
    GameObject* canvas = MakeUi("Canvas");
    help = MakeUi("Help", canvas->transform());
    help->SetActive(false);
    // Several overlays start in the opposite state to the one a race should give them, such as
    // this one on and the pause button off, so that a controller that does nothing fails the
    // tests.
    countDown = MakeUi("CountDown", canvas->transform());
    pauseBtn = MakeUi("PauseBtn", canvas->transform());
    pauseBtn->SetActive(false);
    backBtn = MakeUi("BackBtn", canvas->transform());
    backMulti = MakeUi("BackMulti", canvas->transform());
    damagePanel = MakeUi("Damage", canvas->transform());
    damageBar = MakeUi("Bar", damagePanel->transform())->AddComponent<eng::Image>();
    hub = MakeUi("Hub", canvas->transform())->AddComponent<GameplayUi>();

    // Inactive while its fields are filled, so that its creation sees them.
    GameObject* host = Template("LevelManager");
    lm = host->AddComponent<LevelManager>();
    for (GameObject* l : levelTemplates) lm->AllLevels.emplace_back(l);
    for (GameObject* t : trafficTemplates) lm->AllAiTraffic.emplace_back(t);
    lm->ALLBUSES = {bus};
    lm->ALLAIBUSES = {rival};
    lm->Help = help;
    lm->CountDown = countDown;
    lm->pauseBtn = pauseBtn;
    lm->BackBtn = backBtn;
    lm->BackBtn_in_mutiple = backMulti;
    lm->DamageBar = damageBar;
    // Reds of 0.1, 0.2 and 0.3 keep the three skies distinct, so a comparison shows which one was
    // chosen.
    for (int i = 0; i < 3; ++i) lm->SkyBox[static_cast<size_t>(i)].color = eng::Color(0.1f * float(i + 1), 0, 0, 1);
    return lm;
  }
  void Wake() { lm->gameObject()->SetActive(true); }

  int CountNamed(const std::string& name) const {
    int n = 0;
    // Looks at root objects only, so a vehicle placed under a parent would not be found.
    for (GameObject* r : eng::Engine::Get().AllRoots())
      if (r->name == name && r->activeInHierarchy()) ++n;
    return n;
  }
  std::vector<GameObject*> Named(const std::string& name) const {
    std::vector<GameObject*> out;
    for (GameObject* r : eng::Engine::Get().AllRoots())
      if (r->name == name && r->activeInHierarchy()) out.push_back(r);
    return out;
  }

  std::vector<GameObject*> levelTemplates, trafficTemplates;
  GameObject *bus = nullptr, *rival = nullptr, *help = nullptr, *countDown = nullptr, *pauseBtn = nullptr,
             *backBtn = nullptr, *backMulti = nullptr, *damagePanel = nullptr;
  eng::Image* damageBar = nullptr;
  GameplayUi* hub = nullptr;
  LevelManager* lm = nullptr;
};
