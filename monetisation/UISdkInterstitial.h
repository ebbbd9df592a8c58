#pragma once
// The full-screen promotion page: a strip of three banner pages that slides from game to game, with
// the current game's icon, title and review count, and quit buttons (yes, no, more games).
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"

namespace eng {
class Image;
class RawImage;
class Text;
}  // namespace eng

class UISdkInterstitial : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<UISdkInterstitial>& t);

  eng::Ptr<eng::Transform> content;
  float distance = 892.f;
  eng::Vector3 contentVec{0.f};
  float bounceFri = 3000.f;
  float time = 0.f;
  eng::Ptr<eng::Image> dot1, dot2, dot3;
  std::vector<eng::Ptr<eng::RawImage>> pop_image;
  eng::Ptr<eng::RawImage> pop_icon;
  eng::Ptr<eng::Text> pop_name;
  eng::Ptr<eng::Text> pop_pinglun;
  static inline eng::Ptr<UISdkInterstitial> _instance;
  static inline int _index = 0;
  std::array<std::string, 3> pinglunNum{};

  static UISdkInterstitial* Instance() { return _instance.get(); }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void OpenBigURL();
  void OpenCurBannerUrl(eng::Ptr<eng::GameObject> _obj);
  void QuitGame_BtnNo();
  void OnBtnCloseClick(eng::Ptr<eng::GameObject> _obj);
  void QuitGame_BtnYes();
  void QuitGame_BtnMoreGame();
  std::string GetPinglunNum();
  void UpdateCurGamePage();
  eng::Routine Init();
  void UpdateCurBanner() {}
  void CheckDot() {}
  void OnDownloadClick() {}

  // Paints the dot of page `current` in `on` and the other two white.
  static void PaintDots(eng::Image* d1, eng::Image* d2, eng::Image* d3, int current, const eng::Color& on);

 private:
  void Dots(int current);
  void PlaceStrip();
};
