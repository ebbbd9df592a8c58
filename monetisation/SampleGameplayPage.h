#pragma once
// The kit's sample race: shows the sample level, reports itself, and after 3 s lets the player end
// the level as complete or as a crash.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Text;
}

class SampleGameplayPage : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SampleGameplayPage>& t);

  eng::Ptr<eng::Text> LvlNo;
  static inline int CurrentLvl = 0;
  eng::Ptr<eng::GameObject> LCBtn;
  eng::Ptr<eng::GameObject> LFBtn;

  void Awake() override;
  void Start() override;
  void EnableBtns();
  void LCClick();
  void LFClick();

 private:
  void SetButtons(bool interactable);
};
