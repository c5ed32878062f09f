// What the player watches while waiting for an opponent: the search for a stranger, or the wait for an invited friend.
#pragma once

#include "engine/widgets/image.h"
#include "framework/time/date_time.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "heroes/widgets/hero_portraits.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class GameDateTimeRegulator;
class HeroRandomDisplayTable;
class HeroSkinParser;
class LastTimeCancelInviteFriendBattleLocalModel;
class TriviaParser;

class WaitingPanelViewBase : public UIViewBase {
 public:
  // The cancel button takes one click for each opening.
  void Open(std::string_view trivia, Callback<> onCancel);

 protected:
  void SetUpHook_() override { Hide(); }

 private:
  Child<UIButtonView> cancel_{this, "cancel"};
  Child<UITextView> trivia_{this, "trivia"};
};

class InviteBattleWaitingPanelView : public WaitingPanelViewBase {};

class SearchOpponentView : public WaitingPanelViewBase {
 public:
  void SetSearchingTitle(std::string_view key) { title_->SetTextByKey(key); }
  // The panel doesn't wait for the picture, so a missing one cannot hold the search up.
  void SetDisplayAvatarId(int avatarId);
  void ReleaseAllAssets() { portraits_->ReleaseAllSprites(this); }

 private:
  Inject<HeroPortraitAssetRepository> portraits_;
  Child<UITextView> title_{this, "title"};
  Child<Image> portrait_{this, "portrait"};
};

class SearchOpponentPresenter {
 public:
  // A panel that is already up keeps its title and its timer.
  void Show(Callback<> onPanelOpened, Callback<> onClickCancel);
  void Hide();
  bool IsShown() const { return isWanted_; }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void UpdateTitle_();

  Inject<IAssetKeyViewFactory<SearchOpponentView>> view_;
  Inject<HeroRandomDisplayTable> heroes_;
  Inject<HeroSkinParser> skins_;
  Inject<TriviaParser> trivia_;
  Inject<GameDateTimeRegulator> clock_;
  EventInvoker eventInvoker_;
  DateTime searchingBeginTime_;
  bool isWanted_ = false;  // The search can end while its panel is loading.
};

class InviteBattleWaitingPanelPresenter {
 public:
  void Show(Callback<> onPanelOpened, Callback<> onClickCancel);
  void Hide();

 private:
  Inject<IAssetKeyViewFactory<InviteBattleWaitingPanelView>> view_;
  Inject<LastTimeCancelInviteFriendBattleLocalModel> lastCancel_;
  Inject<TriviaParser> trivia_;
  bool isWanted_ = false;
};

}  // namespace zandrel
