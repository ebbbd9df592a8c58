#pragma once
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/ui/Text.h"

namespace eng {

template <class T>
class TypeInfo;

// An editable line of text shown through textComponent; placeholder shows while it is empty.
// While focused (pressed, until Return or a press elsewhere) it shows a blinking caret, typing goes
// in at the caret and replaces the selection; Left and Right move the caret, with Shift they extend
// the selection. Caret and selection are kept while the field is not focused, so a field pressed
// again goes on where it was left; text set by code puts the caret at its end.
// Positions count characters (UTF-8 code points).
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
  float caretBlinkRate = 0.85f;  // blinks per second; 0 keeps the caret on
  float caretWidth = 2.f;        // canvas units
  Color selectionColor{0.66f, 0.81f, 1.f, 0.75f};

  // Replaces the whole text as typing would: limited to characterLimit, onValueChanged when the
  // text changed, then onEndEdit. A field that cannot be used takes nothing and returns false.
  bool SetTextAsTyped(std::string_view typed);
  // Keys typed into the focused field (UTF-8): characters go in at the caret, over the selection,
  // up to the limit; '\b' deletes the selection or the character before the caret. onValueChanged
  // when the text changed.
  void Type(std::string_view chars);
  void EndEdit() { onEndEdit.Invoke(); }
  bool IsInteractable() const;

  bool isFocused() const;
  int caretPosition() const { return caret_; }
  int selectionAnchor() const { return anchor_; }
  // Moves the caret (clamped to the text); extend keeps the selection's other end where it is.
  void MoveCaret(int to, bool extend);
  // The caret is drawn this frame: focused, and in the shown half of its blink.
  bool caretVisible() const;
  // Called by the event system when the field takes the keys.
  void OnFocus();

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  std::string Limit(std::string_view s) const;
  void Show();
  // Keeps caret and selection on the text, at its end when code replaced it.
  void Follow();
  void RestartBlink();

  int caret_ = 0, anchor_ = 0;
  std::string known_;  // the text the caret was placed in
  double blinkFrom_ = 0.0;
};

}  // namespace eng
