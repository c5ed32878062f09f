// The bag's pages of skins, one a kind: each keeps itself current, so that an owned skin that runs out, or a period of
// skins to be had that starts or ends, rebuilds it within a second.
#pragma once

#include <string>
#include <vector>

#include "framework/time/event_invoker.h"
#include "skins/battle/skin_bag_views.h"
#include "skins/model/skin_steps.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class BattleSkinBuilder;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class PokerCardSkinParser;
class SkillBoardSkinBuilder;
class SkillBoardSkinParser;

// One kind's page; the two kinds differ in their icons and previews.
class BattleSkinBagPresenter {
 public:
  void OpenPanel();
  void ClosePanel();
  void OnUpdate(float deltaTime);
  bool IsActive() const { return view_.IsActive(); }
  void ResetScrollingAnchoredPosition() { view_.ResetScrollingAnchoredPosition(); }
  void RegisterOnUseButtonClick(Callback<int> action) { view_.RegisterOnUseButtonClick(std::move(action)); }
  void RegisterOnOwnedSkinChange(Callback<> action) { onOwnedSkinChange_ = std::move(action); }
  void RegisterOnCanGetSkinChange(Callback<> action) { onCanGetSkinChange_ = std::move(action); }
  void RegisterOnRefreshTips(Callback<> action) { onRefreshTips_ = std::move(action); }

 protected:
  using Preview = std::vector<Handle<Object>>;

  BattleSkinBagPresenter(BattleSkinBagView& view, BattleSkinLocalModel& skins, SkinTipsTxtModel& tips,
                         BattleSkinBuilder& builder)
      : view_(view), skins_(skins), tips_(tips), builder_(builder) {}
  virtual ~BattleSkinBagPresenter() = default;

  virtual Sprite Icon_(int skinId) const = 0;
  // Calls back with objects that are the view's to place, unless the template cannot be loaded.
  virtual void LoadPreview_(int skinId, Callback<const Preview&> action) = 0;
  virtual void ReleasePreview_() = 0;

 private:
  void ShowPreview_(int skinId, ObtainWayType way);
  void RefreshAllRedDots_();
  void StartExpiryCheck_();
  void CheckNeedRefresh_();
  void OnOwnedPreview_(int skinId);
  void OnCanGetPreview_(int skinId, ObtainWayType way);
  void RemoveRedDot_(int skinId);
  void PauseTouchCheck_();
  void AllowTouchCheck_();
  void HideAllUseButtons_();

  BattleSkinBagView& view_;
  BattleSkinLocalModel& skins_;
  SkinTipsTxtModel& tips_;
  BattleSkinBuilder& builder_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<TouchScreenAssistant> touches_;
  EventInvoker checkTouchPanelStateInvoker_;
  EventInvoker checkNeedRefreshInvoker_;
  bool canCheckTouchPanelState_ = false;
  bool canCheckNeedRefresh_ = false;
  int previewId_ = -1;
  Callback<> onRefreshTips_;
  Callback<> onCanGetSkinChange_;
  Callback<> onOwnedSkinChange_;
};

class PokerSkinBagPresenter : public BattleSkinBagPresenter {
 public:
  PokerSkinBagPresenter();

 private:
  Sprite Icon_(int skinId) const override;
  void LoadPreview_(int skinId, Callback<const Preview&> action) override;
  void ReleasePreview_() override;

  Inject<PokerCardSkinParser> cards_;
};

class SkillBoardSkinBagPresenter : public BattleSkinBagPresenter {
 public:
  SkillBoardSkinBagPresenter();

 private:
  Sprite Icon_(int skinId) const override;
  void LoadPreview_(int skinId, Callback<const Preview&> action) override;
  void ReleasePreview_() override;

  Inject<SkillBoardSkinParser> parser_;
  Inject<SkillBoardSkinBuilder> boards_;
};

}  // namespace zandrel
