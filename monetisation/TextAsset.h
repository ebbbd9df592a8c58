#pragma once
// A plain text file under assets/, named by a data asset ({"type": "TextAsset", "fields": {"file": ...}}).
// The text is read when first asked for, so a missing file is reported by the component that needs it.
#include <string>

#include "platform/core/Registry.h"

class TextAsset : public eng::Asset {
 public:
  static void Describe(eng::TypeInfo<TextAsset>& t);

  std::string file;  // relative to the assets folder

  // The file's text; false with err naming the file when it cannot be read.
  bool Read(std::string& text, std::string& err);
  // Where the text comes from, for messages.
  std::string Source() const;

  // Set directly (tests, tools): Read then returns it without touching the disk.
  void SetText(std::string text);

 private:
  bool loaded_ = false;
  std::string text_;
};
