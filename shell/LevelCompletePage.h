#pragma once
// Settles a finished race: single player draws and pays the prize, adds to the total score and
// unlocks the next level; multiplayer pays twice the stake on a win and opens the fail page on a loss.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/ui/Text.h"

class LevelCompletePage : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<LevelCompletePage>& t);

  static inline eng::Ptr<LevelCompletePage> Obj;
  // Multiplayer: who crossed the finish first (set by the track triggers).
  static inline bool IsPlayerFirst = false;
  static inline bool IsAiFirst = false;

  eng::Ptr<eng::Text> LevelScore_Txt;
  eng::Ptr<eng::Text> RaceReward_Txt;
  eng::Ptr<eng::Text> CoinsEarn_Txt;
  eng::Ptr<eng::Text> LevelPosition_Txt;
  eng::Ptr<eng::Text> Tittle;
  eng::Ptr<eng::GameObject> Loading;
  eng::Ptr<eng::GameObject> Congrats;
  eng::Ptr<eng::GameObject> Strip1;
  eng::Ptr<eng::GameObject> Strip2;
  eng::Ptr<eng::GameObject> Strip3;
  eng::Ptr<eng::GameObject> position;

  void Awake() override;
  void Open();
  void Close();
  void Next();
  void Retry();
  void Home();
  void ShareNow();

  // Hides the player's bus and the rival, where the race controller has placed them.
  static void HideRacers();
  // The scene a retry loads: the race scene named by the bus selection, else the one running.
  static std::string RetryScene();

 private:
  void Leave(const std::string& scene);
};
