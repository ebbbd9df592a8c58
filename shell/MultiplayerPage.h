#pragma once
// The race match page of a multiplayer race: the player's name, picture, rank and stake against a
// rival drawn by lot after a shuffle; starts the race.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MultiplayerPage : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<MultiplayerPage>& t);

  static inline eng::Ptr<MultiplayerPage> Obj;
  static inline int PlayerRankNo = 15;

  std::vector<std::string> AiNames{"Arjun", "Maya", "Leo", "Priya", "Omar", "Sofia", "Ravi", "Nina", "Kai", "Zara"};
  std::vector<std::string> AllPics;  // player pictures, indexed by SelectProfilePage::SelectPicNum
  // A vertical strip of five rival pictures; its animation shuffles them while the rival is drawn.
  eng::Ptr<eng::GameObject> AllAiPics;
  eng::Ptr<eng::Image> PlayerPic;
  eng::Ptr<eng::Text> PlayerName, PlayerRank, PlayerAmount;
  eng::Ptr<eng::Text> AiName, AiRank, AiAmount;
  eng::Ptr<eng::Text> TotalBetAmount;
  eng::Ptr<eng::GameObject> LetsRaceBtn;
  eng::Ptr<eng::GameObject> LoadingPage;  // the page's own loading overlay

  void Awake() override;
  void Open();
  void ActivaterPlayer2();
  void StartRace();
  void Close();
};
