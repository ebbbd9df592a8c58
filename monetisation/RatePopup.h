#pragma once
// Asks for a star rating: above three stars offers the paid rate button, else a thank-you button.
// Either marks the game as rated and tells the listeners of RateSuccessCallBack.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Text;
}

class RatePopup : public eng::Component {
 public:
  using RateSuccessCheck = std::function<void()>;

  // Listeners are added and removed by an owner key (the listening component).
  class RateSuccessEvent {
   public:
    void Add(const void* owner, RateSuccessCheck f) { listeners_.emplace_back(owner, std::move(f)); }
    void Remove(const void* owner);
    bool empty() const { return listeners_.empty(); }
    void Clear() { listeners_.clear(); }
    // Runs every listener; a listener may remove itself or others while it runs.
    void Raise();

   private:
    std::vector<std::pair<const void*, RateSuccessCheck>> listeners_;
  };

  static void Describe(eng::TypeInfo<RatePopup>& t);
  static inline eng::Ptr<RatePopup> instance;
  static inline RateSuccessEvent RateSuccessCallBack;

  eng::Ptr<eng::GameObject> PopUp;                   // the panel that slides in
  std::vector<eng::Ptr<eng::GameObject>> FillStars;  // filled-star images, first star first
  eng::Ptr<eng::GameObject> RateBtn;
  eng::Ptr<eng::GameObject> ThankYouBtn;
  eng::Ptr<eng::Text> Desc;

  void Awake() override;
  void Open();
  void Close();
  void StarClick(int StarCount);
  void RateClick();
  void ThankYouClick();
};
