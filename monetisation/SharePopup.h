#pragma once
// Invites the player to share the game; a share marks the game as shared and pays the share coins.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Text;
}

class SharePopup : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SharePopup>& t);
  static inline eng::Ptr<SharePopup> instance;

  eng::Ptr<eng::GameObject> PopUp;     // the panel that slides in
  eng::Ptr<eng::GameObject> CloseBtn;  // pops in late
  eng::Ptr<eng::Text> Desc;

  void Awake() override;
  void Open();
  void Close();
  void ShareClick();
};
