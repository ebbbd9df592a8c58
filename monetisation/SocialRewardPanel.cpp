/*
 * Chooses which social button is visible from two kinds of stored state: a used flag for each
 * channel and the index of the channel to try next. Opening the panel refreshes the coin labels
 * and makes a choice; a channel click hands its coin amount to the ad manager and then makes
 * another choice. The used flags are only read here, while the index is both read and written.
 */
#include "monetisation/SocialRewardPanel.h"

#include <array>
#include <string>

#include "monetisation/AdManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace {
// Channel order: the index stored under "ScocialBtnType".
constexpr std::array<const char*, 4> kUsedKeys = {"FacebookUsed", "YoutubeUsed", "TwitterUsed", "InstagramUsed"};
constexpr const char* kNextKey = "ScocialBtnType";

// A missing key counts as available, and a stored text other than "false" counts as used. The
// channel must be 0 to 3, as it indexes the key table unchecked.
bool Available(int channel) {
  return eng::PlayerPrefs::GetString(kUsedKeys[static_cast<size_t>(channel)], "false") == "false";
}
}  // namespace

void SocialRewardPanel::Describe(eng::TypeInfo<SocialRewardPanel>& t) {
  t.field("FacebookBtn", &SocialRewardPanel::FacebookBtn)
      .field("YoutubeBtn", &SocialRewardPanel::YoutubeBtn)
      .field("TwitterBtn", &SocialRewardPanel::TwitterBtn)
      .field("InstagramBtn", &SocialRewardPanel::InstagramBtn)
      .field("FBCoinsTxt", &SocialRewardPanel::FBCoinsTxt)
      .field("YoutubeCoinsTxt", &SocialRewardPanel::YoutubeCoinsTxt)
      .field("TwitterCoinsTxt", &SocialRewardPanel::TwitterCoinsTxt)
      .field("InstagramCoinsTxt", &SocialRewardPanel::InstagramCoinsTxt)
      .field("FBRewardCoins", &SocialRewardPanel::FBRewardCoins)
      .field("YoutubeRewardCoins", &SocialRewardPanel::YoutubeRewardCoins)
      .field("TwitterRewardCoins", &SocialRewardPanel::TwitterRewardCoins)
      .field("InstagramRewardCoins", &SocialRewardPanel::InstagramRewardCoins)
      .static_field("instance", &SocialRewardPanel::instance)
      .field("BtnType", &SocialRewardPanel::BtnType)
      .field("IsFoundPossibility", &SocialRewardPanel::IsFoundPossibility)
      .method("Open", &SocialRewardPanel::Open)
      .method("Close", &SocialRewardPanel::Close)
      .method("hideAllBtns", &SocialRewardPanel::hideAllBtns)
      .method("GetBtnDisplay", &SocialRewardPanel::GetBtnDisplay)
      .method("FacebookBtnClick", &SocialRewardPanel::FacebookBtnClick)
      .method("YoutubeBtnClick", &SocialRewardPanel::YoutubeBtnClick)
      .method("TwitterBtnClick", &SocialRewardPanel::TwitterBtnClick)
      .method("InstagramBtnClick", &SocialRewardPanel::InstagramBtnClick);
}

void SocialRewardPanel::Awake() { instance = this; }

void SocialRewardPanel::OnEnable() { Open(); }

void SocialRewardPanel::Open() {
  // Activating an inactive panel runs OnEnable, and so this, once more before going on.
  gameObject()->SetActive(true);
  if (FBCoinsTxt) FBCoinsTxt->text = std::to_string(FBRewardCoins);
  if (YoutubeCoinsTxt) YoutubeCoinsTxt->text = std::to_string(YoutubeRewardCoins);
  if (TwitterCoinsTxt) TwitterCoinsTxt->text = std::to_string(TwitterRewardCoins);
  if (InstagramCoinsTxt) InstagramCoinsTxt->text = std::to_string(InstagramRewardCoins);
  BtnType = eng::PlayerPrefs::GetInt(kNextKey, 0);
  hideAllBtns();
  GetBtnDisplay();
}

void SocialRewardPanel::Close() { gameObject()->SetActive(false); }

void SocialRewardPanel::hideAllBtns() {
  for (auto* b : {&FacebookBtn, &YoutubeBtn, &TwitterBtn, &InstagramBtn})
    if (*b) (*b)->SetActive(false);
}

// Tries channels from the stored index until one is unused. With index 1, Youtube used and Twitter
// free, the first pass stores 2, the second shows Twitter and stores 3. While a channel is free,
// five passes are enough, the longest case being a start at 4.
void SocialRewardPanel::GetBtnDisplay() {
  const std::array<eng::Ptr<eng::GameObject>*, 4> buttons = {&FacebookBtn, &YoutubeBtn, &TwitterBtn, &InstagramBtn};
  for (;;) {
    hideAllBtns();
    IsFoundPossibility = false;
    // This exit ends the loop when the four channels are used; without it the index would circle
    // for ever. The buttons stay hidden and IsFoundPossibility stays false.
    if (!Available(0) && !Available(1) && !Available(2) && !Available(3)) return;
    BtnType = eng::PlayerPrefs::GetInt(kNextKey, 0);
    if (BtnType >= 0 && BtnType <= 3 && Available(BtnType)) {
      // A channel without a button object still counts as found, so the turn passes to the next
      // one with nothing shown.
      if (auto& b = *buttons[static_cast<size_t>(BtnType)]) b->SetActive(true);
      IsFoundPossibility = true;
      // Stores one past the shown channel, so 4 is a normal value after Instagram, and the next
      // choice turns it into 0.
      eng::PlayerPrefs::SetInt(kNextKey, BtnType + 1);
      return;
    }
    // Past the last channel, or a stored value outside the channels (a damaged store), restarts at
    // Facebook in one step rather than climbing one write at a time.
    const int next = BtnType >= 0 && BtnType < 3 ? BtnType + 1 : 0;
    eng::PlayerPrefs::SetInt(kNextKey, next);
    BtnType = next;
  }
}

// The new choice comes after the manager call, so a used flag written during that call already
// counts. It runs without a manager too.
void SocialRewardPanel::FacebookBtnClick() {
  if (AdManager::instance) AdManager::instance->FBLike(FBRewardCoins);
  GetBtnDisplay();
}

void SocialRewardPanel::YoutubeBtnClick() {
  if (AdManager::instance) AdManager::instance->YoutubeSubscribe(YoutubeRewardCoins);
  GetBtnDisplay();
}

void SocialRewardPanel::TwitterBtnClick() {
  if (AdManager::instance) AdManager::instance->TwitterFollow(TwitterRewardCoins);
  GetBtnDisplay();
}

void SocialRewardPanel::InstagramBtnClick() {
  if (AdManager::instance) AdManager::instance->InstagramFollow(InstagramRewardCoins);
  GetBtnDisplay();
}
