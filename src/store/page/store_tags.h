// The store page's three tabs, each of which shows its own sections, and the dots on them.
#pragma once

#include "framework/inject/inject.h"
#include "store/page/store_refresh_observer.h"
#include "ui/widgets/tabs.h"

namespace zandrel {

class LocalizationTextDefineModel;

enum class StorePageTagsType { Normal, Special, Skin };

struct StoreTagHintData {
  bool IsNormalHintActive = false;
  bool IsSpecialHintActive = false;
  bool IsSkinNewHintActive = false;
};

// Template store/store_tags: a tab strip of three.
class StoreTagsView : public TabStripView {
 public:
  void SetTagHintState(const StoreTagHintData& data);
  void SetTagVisible(StorePageTagsType tag, bool visible) { Tab(static_cast<int>(tag)).SetVisible(visible); }
};

class StoreTagsPresenter {
 public:
  void SetUp();
  void SetTagHintState(const StoreTagHintData& data) { view_->SetTagHintState(data); }
  // A tab whose sections aren't there stays hidden.
  void SetTagVisible(StorePageTagsType tag, bool visible) { view_->SetTagVisible(tag, visible); }
  StorePageTagsType GetCurrentTag() const { return currentPageTags_; }

  void RegisterOnNeedOpenNormalStore(Callback<> action) { onNeedOpenNormalStore_ = std::move(action); }
  void RegisterOnNeedOpenSpecialStore(Callback<> action) { onNeedOpenSpecialStore_ = std::move(action); }
  void RegisterOnNeedOpenSkinStore(Callback<> action) { onNeedOpenSkinStore_ = std::move(action); }

 private:
  void OnClickTag_(StorePageTagsType tag);

  Inject<StoreTagsView> view_;
  StorePageTagsType currentPageTags_ = StorePageTagsType::Normal;
  Callback<> onNeedOpenNormalStore_;
  Callback<> onNeedOpenSpecialStore_;
  Callback<> onNeedOpenSkinStore_;
};

class StoreFacade;
class GiftPackFacade;
class ScrollingScreenPresenter;
class MonthlyCardFacade;
class ShopGiftPackMilestoneFacade;
class SkinStoreFacade;

// Opens the tab that the player picks, and rebuilds the current one when asked: at once while the page is in sight, and
// else as it next comes into sight.
class StoreTagsSetter {
 public:
  void SetUp();
  void OpenTag(StorePageTagsType tag);
  // Runs after each tab that the player opens, for the dots of the bag, which show what the store holds too.
  void RegisterOnNeedRefreshBagHint(Callback<> action) { onNeedRefreshBagHint_ = std::move(action); }

 private:
  void OnClickTag_(StorePageTagsType tag);
  void OpenCurrentTag_() { OpenTag(presenter_->GetCurrentTag()); }
  void OpenNormal_();
  void CloseNormal_();
  void OpenSpecial_();
  void CloseSpecial_();

  Inject<StoreTagsPresenter> presenter_;
  Inject<StoreFacade> store_;
  Inject<StoreRefreshObserver> refresh_;
  Inject<GiftPackFacade> giftPacks_;
  Inject<MonthlyCardFacade> monthlyCards_;
  Inject<ShopGiftPackMilestoneFacade> milestones_;
  Inject<SkinStoreFacade> skins_;
  Inject<ScrollingScreenPresenter> pages_;
  Callback<> onNeedRefreshBagHint_;
};

}  // namespace zandrel
