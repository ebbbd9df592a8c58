#pragma once
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/ui/Text.h"

namespace eng {

template <class T>
class TypeInfo;

// An editable line of text shown through textComponent; placeholder shows while it is empty.
class InputField : public Component {
 public:
  static void Describe(TypeInfo<InputField>& t);

  std::string text;
  int characterLimit = 0;  // in characters (UTF-8 code points); 0 = no limit
  bool interactable = true;
  Ptr<Graphic> placeholder;
  Ptr<Text> textComponent;
  Event onValueChanged;  // after each change of text by typing
  Event onEndEdit;       // when an edit ends

  // Replaces the whole text as typing would: limited to characterLimit, onValueChanged when the
  // text changed, then onEndEdit. A field that cannot be used takes nothing and returns false.
  bool SetTextAsTyped(std::string_view typed);
  // Keys typed into the focused field (UTF-8): characters are appended up to the limit and '\b'
  // deletes the last one; onValueChanged when the text changed.
  void Type(std::string_view chars);
  void EndEdit() { onEndEdit.Invoke(); }
  bool IsInteractable() const;

  void Awake() override;
  void LateUpdate() override;

 private:
  std::string Limit(std::string_view s) const;
  void Show();
};

}  // namespace eng
