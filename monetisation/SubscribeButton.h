#pragma once
// A subscribe button whose click has no behaviour yet.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class SubscribeButton : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SubscribeButton>& t);
  void SubscribeClick() {}
};
