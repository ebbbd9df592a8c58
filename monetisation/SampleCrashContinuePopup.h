#pragma once
// The sample crash pop-up: offers to continue (it only hides itself) or to give up, which leads to
// the level failed pop-up.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Text;
}

class SampleCrashContinuePopup : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SampleCrashContinuePopup>& t);

  static inline eng::Ptr<SampleCrashContinuePopup> instance;
  eng::Ptr<eng::GameObject> PopUp;
  eng::Ptr<eng::GameObject> CloseBtn;
  eng::Ptr<eng::Text> Desc;
  eng::Ptr<eng::GameObject> WatchToContinueBtn;

  void Awake() override;
  void Open();
  void Close();
  void WatchVideoBtnClick();
};
