#pragma once
// The sample level failed pop-up: retry, or back to the sample menu.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class SampleLevelFailedPopup : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SampleLevelFailedPopup>& t);

  static inline eng::Ptr<SampleLevelFailedPopup> instance;
  eng::Ptr<eng::GameObject> PopUp;

  void Awake() override;
  void Open();
  void Close();
  void RetryBtnClick();
};
