// The performances that are one panel and a tap: currencies, emoticons, skins and the chest accelerator.
#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "framework/audio/clips.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "heroes/widgets/hero_portraits.h"
#include "rewards/claim/performance_handler.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;
class GameSoundPlayer;
class HeroUnitParser;
class LocalizationTextDefineModel;

// What one panel shows, gathered in two passes: the base's Open_ sets Icon and ChangeToCoin, then
// Describe_ sets what its kind needs. A field left at its default means that the panel goes
// without that part.
struct ClaimItemPerformanceViewData {
  std::string Name;
  Sprite Icon;
  int AvatarID = 0;  // Unless 0, this portrait stands in for the icon.
  // Text ready for display. Emoticons and skins leave it empty.
  std::string Amount;
  std::string ChangeToCoin;  // For what the player owned already.
  // Set for Credit alone among the currencies.
  bool RainsCoins = false;
  // Stays None for hero skins, whose handler plays a voice line instead.
  SoundClip Sound = SoundClip::None;
};

class ClaimItemPerformanceView : public UIViewBase {
 public:
  void SetData(const ClaimItemPerformanceViewData& data);
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  // Besides hiding, empties the portrait and releases the loaded sprites, so it has to be the way
  // a panel closes.
  void Hide() override;

 private:
  void SetUpHook_() override { Hide(); }
  void OnDestroy_() override;

  Inject<HeroPortraitAssetRepository> portraits_;
  Child<UITextView> name_{this, "name"};
  Child<Image> icon_{this, "icon"};
  Child<Image> portrait_{this, "portrait"};
  Child<UITextView> amount_{this, "amount"};
  Child<Object> coins_{this, "coins"};
  Child<Object> owned_{this, "owned"};
  Child<UITextView> changeToCoin_{this, "converted"};
  Child<UIButtonView> close_{this, "continue"};
};

// Fixes the order of building, showing and closing the panel, so that a new kind needs no more
// than Describe_. A kind that overrides Open_ or Close_ has to call the base version too, or the
// panel is not shown or hidden.
class ClaimItemPerformanceHandlerBase : public ClaimSkippableRewardPerformanceHandlerBase {
 protected:
  void Open_(const PurchasePackDefine& reward) override;
  void Close_() override;
  // Adds what is special to the kind. The icon and the note of a conversion are there already.
  virtual void Describe_(const AwardDefine& award, ClaimItemPerformanceViewData& data) const = 0;

  Inject<CommonAwardObserver> awards_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameSoundPlayer> sounds_;
  // The view is asked for in Open_. Close_ touches it just while it is active.
  Inject<ILazyViewFactory<ClaimItemPerformanceView>> view_;
};

class ClaimCurrencyPerformanceHandler final : public ClaimItemPerformanceHandlerBase {
  void Describe_(const AwardDefine& award, ClaimItemPerformanceViewData& data) const override;
};

class ClaimEmoticonPerformanceHandler final : public ClaimItemPerformanceHandlerBase {
  void Describe_(const AwardDefine& award, ClaimItemPerformanceViewData& data) const override;
};

// Card skins and skill boards.
class ClaimBattleSkinPerformanceHandler final : public ClaimItemPerformanceHandlerBase {
  void Describe_(const AwardDefine& award, ClaimItemPerformanceViewData& data) const override;
};

// Shows an amount as currencies do, but under a fixed name.
class ClaimChestAcceleratorPerformanceHandler final : public ClaimItemPerformanceHandlerBase {
  void Describe_(const AwardDefine& award, ClaimItemPerformanceViewData& data) const override;
};

// Adds to Open_ and Close_ as well, because the voice line has to start after the panel's own
// sound and stop with the panel.
class ClaimHeroSkinPerformanceHandler final : public ClaimItemPerformanceHandlerBase {
  void Describe_(const AwardDefine& award, ClaimItemPerformanceViewData& data) const override;
  void Open_(const PurchasePackDefine& reward) override;
  void Close_() override;

  // Gives the hero's name that goes into the skin's title.
  Inject<HeroUnitParser> heroes_;
};

}  // namespace zandrel
