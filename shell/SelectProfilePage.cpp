#include "shell/SelectProfilePage.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Tween.h"
#include "shell/Menu.h"

namespace {
const char* const kNameKey = "PlayerName";

size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void SelectProfilePage::Describe(eng::TypeInfo<SelectProfilePage>& t) {
  t.static_field("obj", &SelectProfilePage::obj)
      .static_field("SelectPicNum", &SelectProfilePage::SelectPicNum)
      .field("AllPics", &SelectProfilePage::AllPics)
      .field("NextBtn", &SelectProfilePage::NextBtn)
      .field("isClickable", &SelectProfilePage::isClickable)
      .field("_menu", &SelectProfilePage::_menu)
      .field("PlayerName", &SelectProfilePage::PlayerName)
      .method("Open", &SelectProfilePage::Open)
      .method("Close", &SelectProfilePage::Close)
      .method("SelectPic", &SelectProfilePage::SelectPic)
      .method("EnableClikOption", &SelectProfilePage::EnableClikOption)
      .method("ShowNext", &SelectProfilePage::ShowNext)
      .method("OpenMenu", &SelectProfilePage::OpenMenu);
}

void SelectProfilePage::Awake() {
  obj = this;
  if (NextBtn) NextBtn->SetActive(false);
  if (!eng::PlayerPrefs::HasKey(kNameKey)) eng::PlayerPrefs::SetString(kNameKey, "PlayerName");
  gameObject()->SetActive(false);
}

// A name of three characters or more is stored and lets the player go on; a shorter one changes
// nothing, not even a Next button already shown.
void SelectProfilePage::Update() {
  if (!PlayerName || PlayerName->text.empty() || CodePoints(PlayerName->text) <= 2) return;
  eng::PlayerPrefs::SetString(kNameKey, PlayerName->text);
  ShowNext();
}

void SelectProfilePage::Open() {
  gameObject()->SetActive(true);
  if (NextBtn) NextBtn->SetActive(false);
}

void SelectProfilePage::Close() { gameObject()->SetActive(false); }

void SelectProfilePage::SelectPic(int Index) {
  if (isClickable) return;
  isClickable = true;
  // The per-frame name check shows it again while the typed name is valid.
  if (NextBtn) NextBtn->SetActive(false);
  for (auto& pic : AllPics)
    if (pic) eng::Tween::ScaleTo(pic, {{"x", 1}, {"y", 1}, {"time", 0.5f}, {"delay", 0}, {"easetype", "easeInSine"}});
  // Starting after its delay, this one stops the shrink on the chosen avatar and enlarges it.
  if (Index >= 0 && Index < static_cast<int>(AllPics.size()))
    if (eng::GameObject* pic = AllPics[static_cast<size_t>(Index)].get())
      eng::Tween::ScaleTo(pic,
                          {{"x", 1.5f}, {"y", 1.5f}, {"time", 0.3f}, {"delay", 0.25f}, {"easetype", "easeOutSine"}});
  SelectPicNum = Index;
  Invoke("EnableClikOption", 0.5f);
}

void SelectProfilePage::EnableClikOption() { isClickable = false; }

void SelectProfilePage::ShowNext() {
  if (NextBtn) NextBtn->SetActive(true);
}

void SelectProfilePage::OpenMenu() {
  Close();
  if (_menu) _menu->Open();
}
