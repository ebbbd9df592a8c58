#pragma once
// The store of promoted games: titles, store package ids and descriptions read from the game-info
// text, their pictures, the store addresses, and which of the first three games the player has opened.
// One instance survives every scene load.
#include <string>
#include <vector>

#include "monetisation/TextAsset.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class MoreGames : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<MoreGames>& t);

  std::vector<std::string> icon_sprite;  // texture names, in record order
  std::vector<std::string> big_sprite;
  eng::Ptr<TextAsset> gameInfo;
  eng::Ptr<eng::GameObject> moreGameObj;
  eng::Ptr<eng::GameObject> quitGameObj;
  eng::Ptr<eng::GameObject> popAdObj;
  std::vector<std::string> moregame_titles;
  std::vector<std::string> moregame_des;
  std::vector<std::string> moregame_url;
  static inline int count = 0;
  static constexpr const char* pre_url = "https://apps.busrace-store.example/store/apps/details?id=";
  static inline eng::Ptr<MoreGames> _instance;

  static MoreGames* Instance();

  void Awake() override;
  void Start() override;

  void SetContents();
  void HideAllObjs();
  void ShowLocalAd();
  bool AllClickUrl();
  void SaveClickUrlIdx(int _idx);
  void ClickUrl(int _idx);
  void ClickSpecialUrl(int _idx);
  void OpenMoreGames();
  void OpenMoreGamesFromQuit();
  void OpenQuitGame();
  void CloseMoreGames();
  void CloseQuitGame();
  void ClosePopAd();
  void CloseApp();
  void RateApp();
  // Opens the running app's own store page on Android. Throws JavaException when a Java call fails.
  static void RateCurApp();
  void DownloadForFree();
  void DownGame();

  std::string GetNormalIconTexture(int _idx) const;
  std::string GetBannerIconTexture(int _idx) const;
  std::string GetBannerTexture(int _idx) const;
  std::string GetMoreGameTitle(int _idx) const;
  std::string GetBannerTitle(int _idx) const;
  std::string GetMoreGameDes(int _idx) const;
};
