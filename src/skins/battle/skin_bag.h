// The bag's skin page. `SkinTagsFacade` is what the bag's tab opens and closes; each tag opens one kind's page, which
// keeps itself current: an owned skin that runs out, or a period of skins to be had that starts or ends, rebuilds it
// within a second.
#pragma once

#include <string>
#include <vector>

#include "framework/time/event_invoker.h"
#include "skins/battle/skin_bag_views.h"
#include "skins/model/skin_steps.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class BattleSkinBuilder;
class DialogObserver;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class PokerCardSkinParser;
class PokerSkinBuilder;
class SkillBoardSkinBuilder;
class SkillBoardSkinParser;

class SkinTagsFacade {
 public:
  void SetUp();
  void RegisterOnClosePanel(Callback<> action) { onClose_ = std::move(action); }
  void RegisterOnSwitchTags(Callback<SkinTagType> action) { onSwitchTags_ = std::move(action); }
  // Back at the tag chosen last.
  void OpenPanel();
  void ClosePanel();
  // The dots of the tags, from the tips files.
  void RefreshTagHints();
  bool HasAnyHint() const;
  SkinTagsView& View() const { return *view_; }

 private:
  void SwitchTags_(SkinTagType type);

  Inject<SkinTagsView> view_;
  Inject<PokerSkinTipsTxtModel> pokerTips_;
  Inject<SkillBoardSkinTipsTxtModel> boardTips_;
  SkinTagType skinType_ = SkinTagType::Poker;
  Callback<SkinTagType> onSwitchTags_;
  Callback<> onClose_;
};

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

struct PokerSkinKind {
  using Presenter = PokerSkinBagPresenter;
  using Builder = PokerSkinBuilder;
  using GetObtainWays = GetPokerSkinObtainWayDefineQueueCommand;
  using GetInfo = GetPokerSkinInfoQueueCommand;
  using Switch = SwitchPokerSkinQueueCommand;
  static constexpr const char* kSwitchFailedLog = "SwitchPokerSkin Failed Switch skinID ";
};

struct SkillBoardSkinKind {
  using Presenter = SkillBoardSkinBagPresenter;
  using Builder = SkillBoardSkinBuilder;
  using GetObtainWays = GetSkillBoardSkinObtainWayDefineQueueCommand;
  using GetInfo = GetSkillBoardSkinInfoQueueCommand;
  using Switch = SwitchSkillBoardSkinQueueCommand;
  static constexpr const char* kSwitchFailedLog = "SwitchSkillBoardSkin Failed Switch skinID ";
};

// Fetches what a page shows: the periods at the first entry and after each day change, the owned skins when one ran
// out; and puts a skin on.
template <class Kind>
class BattleSkinBagFacade {
 public:
  void RegisterOnRefreshTips(Callback<> action) { presenter_->RegisterOnRefreshTips(std::move(action)); }
  void FirstTimeEnterLobby();
  void SetNewDay();
  void OpenPanel();
  void ClosePanel() { presenter_->ClosePanel(); }
  void OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }

 private:
  void Show_(bool scrollToStart);
  void UseSkin_(int skinId);

  Inject<typename Kind::Presenter> presenter_;
  Inject<typename Kind::GetObtainWays> getObtainWays_;
  Inject<typename Kind::GetInfo> getInfo_;
  Inject<typename Kind::Switch> switch_;
  Inject<DialogObserver> dialogs_;
  QueuedCommandSequenceTrigger chain_;
  bool isNewDay_ = false;
};

using PokerSkinBagFacade = BattleSkinBagFacade<PokerSkinKind>;
using SkillBoardSkinBagFacade = BattleSkinBagFacade<SkillBoardSkinKind>;

}  // namespace zandrel
