// The store page's scroll of sections.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "framework/view/view.h"

namespace zandrel {

// Template store/store_page. The sections stack in its scroll's column, and a hidden one takes no room.
class StoreView : public UIViewBase {
 public:
  void AppendShopContent(SceneObjectViewBase& section);
  void ResetContentPosition();
  void ScrollingRectToTop();
  void SetLoadingIconActive(bool active) { loadingIcon_->SetActive(active); }

 private:
  void SetUpHook_() override;

  Child<ScrollView> scroll_{this, "scroll"};
  Child<Object> loadingIcon_{this, "loading"};
};

}  // namespace zandrel
