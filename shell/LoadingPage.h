#pragma once
// The overlay shown over the race scene while another scene loads.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class LoadingPage : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<LoadingPage>& t);

  static inline eng::Ptr<LoadingPage> Obj;

  void Awake() override;
  void Open();
  void Close();
};
