/*
 * Reads the named file on first use and answers later calls from memory; SetText fills the same
 * cache, so no file is needed.
 */
#include "monetisation/TextAsset.h"

#include <fstream>
#include <sstream>

#include "platform/core/SceneFile.h"

void TextAsset::Describe(eng::TypeInfo<TextAsset>& t) { t.field("file", &TextAsset::file); }

std::string TextAsset::Source() const {
  if (!file.empty()) return eng::SceneFiles::assetRoot() + "/" + file;
  return assetPath.empty() ? std::string("text asset") : assetPath;
}

bool TextAsset::Read(std::string& text, std::string& err) {
  if (!loaded_) {
    if (file.empty()) {
      err = Source() + ": no \"file\" is set";
      return false;
    }
    std::ifstream in(Source(), std::ios::binary);
    if (!in) {
      err = Source() + ": the file cannot be read";
      return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text_ = s.str();
    // Set only after the file was opened, so a call that failed to open it is tried again next
    // time.
    loaded_ = true;
  }
  text = text_;
  return true;
}

void TextAsset::SetText(std::string text) {
  text_ = std::move(text);
  loaded_ = true;
}
