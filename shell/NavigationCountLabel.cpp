/*
 * Writes the stored session count, once and half a second after Start, into the text component on
 * the same object.
 */
#include "shell/NavigationCountLabel.h"

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

void NavigationCountLabel::Describe(eng::TypeInfo<NavigationCountLabel>& t) {
  // Start passes this same string to Invoke, so keep the two alike when renaming.
  t.field("isSessionNavteCount", &NavigationCountLabel::isSessionNavteCount)
      .method("SetNavigationCountDisplay", &NavigationCountLabel::SetNavigationCountDisplay);
}

void NavigationCountLabel::Start() { Invoke("SetNavigationCountDisplay", 0.5f); }

void NavigationCountLabel::SetNavigationCountDisplay() {
  if (!isSessionNavteCount) return;
  // A count not stored yet reads as 1, giving "SessionCount=1".
  if (auto* label = GetComponent<eng::Text>())
    label->text = eng::Cat("SessionCount=", eng::PlayerPrefs::GetInt("SessionCount", 1));
}
