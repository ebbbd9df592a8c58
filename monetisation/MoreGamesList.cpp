/*
 * Shows one entry of MGList per opening and rotates through them by an index stored as
 * LastShownMGIndex. CreateMGList has to run first: it sets the rotation length and puts the ad
 * manager's pictures on the entries. Open then hides all the entries and lets SetMGList activate
 * the next one.
 */
#include "monetisation/MoreGamesList.h"

#include "monetisation/AdManager.h"
#include "platform/core/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"

void MoreGamesList::Describe(eng::TypeInfo<MoreGamesList>& t) {
  t.static_field("instance", &MoreGamesList::instance)
      .field("MGList", &MoreGamesList::MGList)
      .field("IsCreatedMGList", &MoreGamesList::IsCreatedMGList)
      .field("MgListCount", &MoreGamesList::MgListCount)
      .method("Open", &MoreGamesList::Open)
      .method("Close", &MoreGamesList::Close)
      .method("SetMGList", &MoreGamesList::SetMGList)
      .method("CreateMGList", &MoreGamesList::CreateMGList)
      .method("MGBtnClick", &MoreGamesList::MGBtnClick);
}

void MoreGamesList::Awake() {
  instance = this;
  IsCreatedMGList = false;
  gameObject()->SetActive(false);
}

void MoreGamesList::Open() {
  // With no pictures the panel stays hidden and the rotation does not advance.
  if (!AdManager::instance || AdManager::instance->MgImgList.empty()) return;
  gameObject()->SetActive(true);
  for (auto& entry : MGList)
    if (entry) entry->SetActive(false);
  SetMGList();
}

void MoreGamesList::Close() { gameObject()->SetActive(false); }

void MoreGamesList::SetMGList() {
  if (MGList.empty()) return;
  // With MgListCount 3, a stored -1, 0, 1, 2 gives 0, 1, 2, 0. The sum is widened so that a stored
  // maximum int cannot overflow.
  const int last = eng::PlayerPrefs::GetInt("LastShownMGIndex", -1);
  // A stored index outside the rotation (below -1 or at its end) starts it again at entry 0.
  const int next = last >= -1 && static_cast<long long>(last) + 1 < MgListCount ? last + 1 : 0;
  // If the rotation is longer than the list, or the slot is null, nothing is shown, yet the index
  // is saved and the next opening moves on.
  if (next < static_cast<int>(MGList.size()) && MGList[static_cast<size_t>(next)])
    MGList[static_cast<size_t>(next)]->SetActive(true);
  eng::PlayerPrefs::SetInt("LastShownMGIndex", next);
}

void MoreGamesList::CreateMGList(int count) {
  MgListCount = count;
  IsCreatedMGList = true;
  if (!AdManager::instance) return;
  const auto& pictures = AdManager::instance->MgImgList;
  // The shorter of the two lists sets the limit; surplus entries keep their present picture.
  for (size_t i = 0; i < pictures.size() && i < MGList.size(); ++i) {
    if (!MGList[i]) continue;
    if (auto* img = MGList[i]->GetComponent<eng::Image>()) img->sprite = pictures[i];
  }
}

void MoreGamesList::MGBtnClick(int index) {
  if (!AdManager::instance) return;
  const auto& links = AdManager::instance->MgLinkToList;
  if (index < 0 || index >= static_cast<int>(links.size())) return;
  eng::Application::OpenURL(links[static_cast<size_t>(index)]);
}
