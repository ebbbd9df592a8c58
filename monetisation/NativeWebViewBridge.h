#pragma once
// Connects the game to the kit's Android web-view activity: shows and hides its more-games and exit
// pages and toasts, tracks which page is open for the back key, and takes the activity's callbacks
// (by this object's name) to open a store link, quit, or report that the web view was hidden.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class NativeWebViewBridge : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<NativeWebViewBridge>& t);

  static inline eng::Ptr<NativeWebViewBridge> instance;
  bool showWebView = false;
  bool showExitView = false;

  void Awake() override;

  // Each throws JavaException when the activity's call fails (after releasing the class handle).
  void LoadDummyUrls();
  void ShowMoreGames();
  void ShowToastMsg(std::string msg);
  void BackPressedAction();

  // Callbacks from the Java side.
  void OpenLink(std::string packageId);
  void ExitApp(std::string ignored);
  void apphideWebView(std::string ignored);

 private:
  // What scene bindings and the Java side reach by name: a failing Java call is logged, not thrown.
  void LoadDummyUrlsEntry();
  void ShowMoreGamesEntry();
  void ShowToastMsgEntry(std::string msg);
  void BackPressedActionEntry();
};
