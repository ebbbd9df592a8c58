/*
 * Registers the click method by name; the type registers no fields.
 */
#include "monetisation/SubscribeButton.h"

void SubscribeButton::Describe(eng::TypeInfo<SubscribeButton>& t) {
  t.method("SubscribeClick", &SubscribeButton::SubscribeClick);
}
