/*
 * Stages the meeting with a rival drawn at random from local lists, then starts the race. Open
 * fills in the player's side and the stakes and schedules ActivaterPlayer2 three seconds later.
 * That call stops the picture strip, fills in the rival and reveals the race button, which leads
 * to StartRace. The stake comes from BetModePage, the picture from SelectProfilePage and the rank
 * from the single-player unlock count.
 */
#include "shell/MultiplayerPage.h"

#include <utf8proc.h>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Animation.h"
#include "shell/BetModePage.h"
#include "shell/BusSelectPanel.h"
#include "shell/PlayerData.h"
#include "shell/Saturating.h"
#include "shell/SelectProfilePage.h"
#include "shell/SoundManager.h"

namespace {
// Upper case by Unicode code point, so "Zoë" shows "ZOË"; a byte that is not UTF-8 is kept as it is.
std::string Upper(const std::string& s) {
  std::string out;
  // A starting size only: an upper-case form may need more bytes than the original.
  out.reserve(s.size());
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(s.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(s.size());
  // For "Zoë", 4 bytes in UTF-8, left runs 4, 3, 2, 0, as the last letter takes two bytes.
  while (left > 0) {
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
    // Stepping one byte past a decoding error keeps the loop moving and lets the valid text after
    // it still be converted.
    if (n <= 0) {
      out.push_back(static_cast<char>(*p));
      ++p;
      --left;
      continue;
    }
    utf8proc_uint8_t buf[4];
    const utf8proc_ssize_t m = utf8proc_encode_char(utf8proc_toupper(cp), buf);
    // The length is passed because utf8proc_encode_char writes no terminating zero.
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(m));
    p += n;
    left -= n;
  }
  return out;
}
void SetText(const eng::Ptr<eng::Text>& label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

void MultiplayerPage::Describe(eng::TypeInfo<MultiplayerPage>& t) {
  t.static_field("Obj", &MultiplayerPage::Obj)
      .static_field("PlayerRankNo", &MultiplayerPage::PlayerRankNo)
      .field("AiNames", &MultiplayerPage::AiNames)
      .field("AllPics", &MultiplayerPage::AllPics)
      .field("AllAiPics", &MultiplayerPage::AllAiPics)
      .field("PlayerPic", &MultiplayerPage::PlayerPic)
      .field("PlayerName", &MultiplayerPage::PlayerName)
      .field("PlayerRank", &MultiplayerPage::PlayerRank)
      .field("PlayerAmount", &MultiplayerPage::PlayerAmount)
      .field("AiName", &MultiplayerPage::AiName)
      .field("AiRank", &MultiplayerPage::AiRank)
      .field("AiAmount", &MultiplayerPage::AiAmount)
      .field("TotalBetAmount", &MultiplayerPage::TotalBetAmount)
      .field("LetsRaceBtn", &MultiplayerPage::LetsRaceBtn)
      .field("LoadingPage", &MultiplayerPage::LoadingPage)
      .method("Open", &MultiplayerPage::Open)
      .method("ActivaterPlayer2", &MultiplayerPage::ActivaterPlayer2)
      .method("StartRace", &MultiplayerPage::StartRace)
      .method("Close", &MultiplayerPage::Close);
}

void MultiplayerPage::Awake() {
  Obj = this;
  // Hidden until the rival has been drawn.
  if (LetsRaceBtn) LetsRaceBtn->SetActive(false);
  gameObject()->SetActive(false);
}

void MultiplayerPage::Open() {
  gameObject()->SetActive(true);
  PlayerRankNo = 15;
  if (LetsRaceBtn) LetsRaceBtn->SetActive(false);
  SetText(PlayerName, Upper(eng::PlayerPrefs::GetString("PlayerName")));
  // A picture number outside AllPics leaves the current sprite in place.
  const int pic = SelectProfilePage::SelectPicNum;
  if (PlayerPic && pic >= 0 && pic < static_cast<int>(AllPics.size()))
    PlayerPic->sprite = AllPics[static_cast<size_t>(pic)];
  // Not clamped: past level 15 the rank goes below zero.
  PlayerRankNo = saturating::Sub(15, eng::PlayerPrefs::GetInt(PlayerData::LEVELS_UNLOCK));
  // With 3 levels unlocked the rank shows as 12; each further unlock lowers the number by one.
  SetText(PlayerRank, std::to_string(PlayerRankNo));
  // Blanks the rival left from an earlier opening until the new draw.
  SetText(AiName, "");
  SetText(AiRank, "");
  SetText(PlayerAmount, std::to_string(BetModePage::BetAmount));
  SetText(AiAmount, std::to_string(BetModePage::BetAmount));
  // Both sides put in the same stake, so 250 each shows 500, the sum LevelCompletePage pays for a
  // win.
  SetText(TotalBetAmount, std::to_string(BetModePage::BetAmount * 2));
  // The method is called by name, so the string has to match the one registered in Describe.
  Invoke("ActivaterPlayer2", 3.f);
  if (SoundManager::staticscript_soundMgr) SoundManager::staticscript_soundMgr->MultiShuffleSound();
}

// Draws in the order picture, name, rank, from the game's one generator.
void MultiplayerPage::ActivaterPlayer2() {
  if (eng::GameObject* strip = AllAiPics.get()) {
    // Stopped before the strip is placed, since a running animation could move it again.
    if (auto* anim = strip->GetComponent<eng::Animation>()) anim->set_enabled(false);
    strip->transform()->localPosition = eng::Vector3(0.f);
  }
  // Drawn even without a strip, so the later draws keep their place in the sequence. A k of 3 puts
  // the strip at y 600.
  const int k = eng::Random::Range(0, 5);
  if (AllAiPics) AllAiPics->transform()->localPosition.y = 200.f * static_cast<float>(k);
  const int j = eng::Random::Range(0, static_cast<int>(AiNames.size()));
  // An empty name list gives a blank name instead of an index into nothing.
  SetText(AiName, AiNames.empty() ? std::string() : Upper(AiNames[static_cast<size_t>(j)]));
  SetText(AiRank, std::to_string(eng::Random::Range(1, 15)));
  // Revealed last, so the race button appears with the rival already filled in.
  if (LetsRaceBtn) LetsRaceBtn->SetActive(true);
}

// Expects the bus selection to have named a race scene; the fallback for an empty name is in
// LevelCompletePage::RetryScene, not here.
void MultiplayerPage::StartRace() {
  if (LoadingPage) LoadingPage->SetActive(true);
  eng::SceneManager::LoadScene(BusSelectPanel::RaceSceneName());
  Close();
}

void MultiplayerPage::Close() { gameObject()->SetActive(false); }
