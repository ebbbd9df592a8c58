/*
 * Fills a page of promoted-game tiles from MoreGames and sends clicks back to it. Start runs
 * InitUI, which runs InitPage once over allIconObj, so position in that list decides which game a
 * tile shows. The click handlers ignore that list and read the game number from the end of the
 * clicked object's name, so names and list order have to agree.
 */
#include "monetisation/UISdkMoreGame.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "monetisation/MoreGames.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace {
// The number that follows a fixed-length prefix of a name; none when the rest is not a whole number.
std::optional<int> IndexAfter(const eng::GameObject* obj, size_t prefix) {
  if (!obj || obj->name.size() <= prefix) return std::nullopt;
  std::string_view rest = std::string_view(obj->name).substr(prefix);
  int v = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
  // Parsing stops at the first character that is no digit, so the end check refuses trailing text:
  // with prefix 4, "Icon12" gives 12 and "Icon1a" gives none. A number too large for int gives
  // none too.
  if (ec != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
  return v;
}
}  // namespace

void UISdkMoreGame::Describe(eng::TypeInfo<UISdkMoreGame>& t) {
  t.field("allIconObj", &UISdkMoreGame::allIconObj)
      .method("InitUI", &UISdkMoreGame::InitUI)
      .method("InitPage", &UISdkMoreGame::InitPage)
      .method("ClickIconURL", &UISdkMoreGame::ClickIconURL)
      .method("ClickBannerURL", &UISdkMoreGame::ClickBannerURL)
      .method("OnBtnCloseClick", &UISdkMoreGame::OnBtnCloseClick)
      .method("UpdateBanner", &UISdkMoreGame::UpdateBanner)
      .method("CheckDot", &UISdkMoreGame::CheckDot);
}

void UISdkMoreGame::Start() { InitUI(); }

void UISdkMoreGame::InitUI() { InitPage(); }

void UISdkMoreGame::InitPage() {
  const int n = MoreGames::count;
  MoreGames* mg = MoreGames::Instance();
  for (size_t i = 0; i < allIconObj.size(); ++i) {
    eng::GameObject* tile = allIconObj[i].get();
    if (!tile) continue;
    const int idx = static_cast<int>(i);
    // Tiles without a game are hidden: with 6 tiles and a count of 4, tiles 4 and 5 go.
    if (idx >= n || !mg) {
      tile->SetActive(false);
      continue;
    }
    // Each part is optional; a tile without the child or its component keeps the rest.
    if (eng::Transform* c = tile->transform()->Find("Icon"))
      if (auto* img = c->gameObject()->GetComponent<eng::RawImage>()) img->texture = mg->GetNormalIconTexture(idx);
    if (eng::Transform* c = tile->transform()->Find("Title"))
      if (auto* txt = c->gameObject()->GetComponent<eng::Text>()) txt->text = mg->GetMoreGameTitle(idx);
    if (eng::Transform* c = tile->transform()->Find("Des"))
      if (auto* txt = c->gameObject()->GetComponent<eng::Text>()) txt->text = mg->GetMoreGameDes(idx);
  }
}

void UISdkMoreGame::ClickIconURL(eng::Ptr<eng::GameObject> _obj) {
  MoreGames* mg = MoreGames::Instance();
  // The 4 skips a prefix as long as "Icon".
  if (auto idx = IndexAfter(_obj.get(), 4); idx && mg) mg->ClickUrl(*idx);
}

void UISdkMoreGame::ClickBannerURL(eng::Ptr<eng::GameObject> obj) {
  MoreGames* mg = MoreGames::Instance();
  if (auto idx = IndexAfter(obj.get(), 6); idx && mg) mg->ClickSpecialUrl(*idx);
}

void UISdkMoreGame::OnBtnCloseClick() {
  if (MoreGames* mg = MoreGames::Instance()) mg->CloseMoreGames();
}
