/*
 * Fills one kind's skin page and keeps it current, with the shared work in a base class and the
 * icons and previews in one subclass a kind. Opening builds the page from the skin model and
 * starts a check that repeats each second; when a skin or a period runs out, a callback reports it
 * instead of the page changing itself. The delays advance only through OnUpdate. Previews arrive
 * by callback, so previewId_ holds the skin last asked for and a late result is matched against
 * it.
 */
#include "skins/battle/skin_bag_presenters.h"

#include "app/model/game_clock.h"
#include "framework/localization/localization.h"
#include "offers/model/event_buttons.h"
#include "skins/model/skin_lookups.h"
#include "skins/widgets/poker_card_view.h"
#include "skins/widgets/skin_assets.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {
namespace {

constexpr float kRefreshCheckSeconds = 1.f;
constexpr float kTouchPauseSeconds = 0.1f;
constexpr float kHideUseButtonSeconds = 0.2f;

}  // namespace

// The order matters. The view is shown before the preview is asked for, because a result that
// finds it inactive is destroyed; the button text is set before the list, whose slots take it
// while they are built; the red dots come after the list, since building turns them off.
void BattleSkinBagPresenter::OpenPanel() {
  checkTouchPanelStateInvoker_.CancelAllInvoke();
  // ClosePanel leaves a booked expiry check in place and only stops advancing it, so it is dropped
  // here before a new one is booked.
  checkNeedRefreshInvoker_.CancelAllInvoke();
  canCheckTouchPanelState_ = true;
  canCheckNeedRefresh_ = true;
  view_.RegisterOnOwnedSkinPreviewButtonClick([this](int skinId, ObtainWayType) { OnOwnedPreview_(skinId); });
  view_.RegisterOnCanGetSkinPreviewButtonClick(
      [this](int skinId, ObtainWayType way) { OnCanGetPreview_(skinId, way); });
  view_.SetLocalizationText({.SkinListTitle = texts_->GetTextByKey("SkinList"),
                             .SkinListDescription = texts_->GetTextByKey("SkinFromSeasons"),
                             .SkinUseButtonText = texts_->GetTextByKey("SkinUseButton"),
                             .SkinCanGetTitle = texts_->GetTextByKey("SkinCanGetList")});
  view_.Show();
  BattleSkinViewInfo info{.CurrentSkinID = skins_.CurrentSkinID(),
                          .OwnedSkins = skins_.OwnedSkins(),
                          .SkinObtainWays = builder_.GetInProgressNotOwnedSkinObtainWays()};
  for (const SkinInfo& skin : info.OwnedSkins) info.OwnedSkinPreviewIcon.push_back(Icon_(skin.SkinID));
  for (const SkinObtainWay& way : info.SkinObtainWays) info.CanGetSkinPreviewIcon.push_back(Icon_(way.SkinID));
  view_.BuildSkinList(info);
  ShowPreview_(skins_.CurrentSkinID(), ObtainWayType::None);
  RefreshAllRedDots_();
  StartExpiryCheck_();
}

void BattleSkinBagPresenter::ClosePanel() {
  canCheckTouchPanelState_ = false;
  canCheckNeedRefresh_ = false;
  checkTouchPanelStateInvoker_.CancelAllInvoke();
  view_.Hide();
  view_.DestoryAllInstantObj();
  ReleasePreview_();
}

void BattleSkinBagPresenter::OnUpdate(float deltaTime) {
  checkTouchPanelStateInvoker_.OnUpdate(deltaTime);
  if (canCheckNeedRefresh_) checkNeedRefreshInvoker_.OnUpdate(deltaTime);
  if (canCheckTouchPanelState_ && touches_->IsPlayerTouchBegan()) {
    // The delay gives the tap's own click handler time to act: a tap on a preview cancels this
    // hide, a tap elsewhere lets it run.
    checkTouchPanelStateInvoker_.Invoke(this, &BattleSkinBagPresenter::HideAllUseButtons_, kHideUseButtonSeconds);
  }
}

void BattleSkinBagPresenter::HideAllUseButtons_() { view_.HideAllUseButton(); }

void BattleSkinBagPresenter::AllowTouchCheck_() { canCheckTouchPanelState_ = true; }

// A preview asked for while another loads replaces it when it arrives: the last one asked for is shown.
void BattleSkinBagPresenter::ShowPreview_(int skinId, ObtainWayType way) {
  const ObtainWayTypeInfo info = ObtainWayParser::GetObtainWayTypeInfo(*texts_, way);
  // Set before loading, so that even a result delivered at once matches. If skin 5 is asked for
  // and then skin 7, the late 5 finds 7 here and is destroyed.
  previewId_ = skinId;
  LoadPreview_(skinId, [this, skinId, info](const Preview& preview) {
    if (skinId != previewId_ || !view_.IsActive()) {
      for (const Handle<Object>& object : preview) {
        if (object) object->Destroy();
      }
      return;
    }
    view_.SetPreviewInfo(preview, info.ObtainWayType, info.ObtainWayTypeDescription);
  });
}

void BattleSkinBagPresenter::RefreshAllRedDots_() {
  view_.HideAllRedDot();
  for (const int skinId : tips_.GetTipsList()) view_.EnableRedDot(skinId, true);
}

// Writes the remaining times at once, then books a single check. CheckNeedRefresh_ comes back here
// as long as nothing has run out, and that makes it repeat.
void BattleSkinBagPresenter::StartExpiryCheck_() {
  for (const SkinInfo& skin : skins_.OwnedSkins()) {
    if (skin.TimeLimited) view_.UpdateOwnedSkinRemainTime(skin.SkinID, builder_.GetReaminTime(skin.ExpireTime));
  }
  if (canCheckNeedRefresh_) {
    checkNeedRefreshInvoker_.Invoke(this, &BattleSkinBagPresenter::CheckNeedRefresh_, kRefreshCheckSeconds);
  }
}

void BattleSkinBagPresenter::CheckNeedRefresh_() {
  if (!canCheckNeedRefresh_) return;
  for (const SkinInfo& skin : skins_.OwnedSkins()) {
    if (!skin.TimeLimited) continue;
    view_.UpdateOwnedSkinRemainTime(skin.SkinID, builder_.GetReaminTime(skin.ExpireTime));
    // At 1 second left the skin stays, at 0 it has run out. The return leaves the list before the
    // callback can change it, and books no further check.
    if (clock_->GetRemainSecondWithServerTime(skin.ExpireTime) < 1) {
      RemoveRedDot_(skin.SkinID);
      return onOwnedSkinChange_();
    }
  }
  const auto passed = [&](const std::vector<SkinObtainWayDefine>& defines, auto time) {
    return std::ranges::any_of(defines, [&](const SkinObtainWayDefine& define) {
      return clock_->GetRemainSecondWithServerTime(define.*time) < 1;
    });
  };
  // The periods were sorted when the page was built, so one in progress matters only once its end
  // passes, and an upcoming one only once its start does.
  if (passed(skins_.InProgressDefines(), &SkinObtainWayDefine::EndDate) ||
      passed(skins_.UpcomingDefines(), &SkinObtainWayDefine::StartDate)) {
    return onCanGetSkinChange_();
  }
  StartExpiryCheck_();
}

void BattleSkinBagPresenter::OnOwnedPreview_(int skinId) {
  // Comes before the test below, so that a tap clears the dot even of a skin whose preview is
  // already up.
  RemoveRedDot_(skinId);
  PauseTouchCheck_();
  if (skinId != previewId_) ShowPreview_(skinId, ObtainWayType::None);
}

void BattleSkinBagPresenter::OnCanGetPreview_(int skinId, ObtainWayType way) {
  PauseTouchCheck_();
  if (skinId != previewId_) ShowPreview_(skinId, way);
}

void BattleSkinBagPresenter::RemoveRedDot_(int skinId) {
  if (std::ranges::find(tips_.GetTipsList(), skinId) == tips_.GetTipsList().end()) return;
  tips_.RemoveSkinIDTip(skinId);
  view_.EnableRedDot(skinId, false);
  onRefreshTips_();
}

// The tap on a preview is a touch too: it must not hide the use button that it has just shown.
void BattleSkinBagPresenter::PauseTouchCheck_() {
  canCheckTouchPanelState_ = false;
  // Both delays share this invoker, so this also drops an earlier end of the pause. With a touch
  // at 0 and its click at 0.05 seconds, the hide due at 0.2 never runs, and touches count again at
  // about 0.15.
  checkTouchPanelStateInvoker_.CancelAllInvoke();
  checkTouchPanelStateInvoker_.Invoke(this, &BattleSkinBagPresenter::AllowTouchCheck_, kTouchPauseSeconds);
}

PokerSkinBagPresenter::PokerSkinBagPresenter()
    : BattleSkinBagPresenter(*Inject<PokerSkinBagView>(), *Inject<PokerSkinLocalModel>(),
                             *Inject<PokerSkinTipsTxtModel>(), *Inject<PokerSkinBuilder>()) {}

Sprite PokerSkinBagPresenter::Icon_(int skinId) const { return cards_->GetPokerSkinIcon(skinId); }

void PokerSkinBagPresenter::LoadPreview_(int skinId, Callback<const Preview&> action) {
  cards_->GetPokerPreviewInfo(this, skinId, [action = std::move(action)](const PokerPreviewInfo& cards) {
    const auto object = [](const Handle<PokerCardView>& card) {
      return card ? Handle<Object>(card->GetObject()) : Handle<Object>();
    };
    // The order decides the place of each card in the view. A missing card stays in the list as an
    // empty handle, so that without hearts the diamonds still go to place 2.
    action({object(cards.Spades), object(cards.Hearts), object(cards.Diamonds), object(cards.Clubs),
            object(cards.CardBack)});
  });
}

void PokerSkinBagPresenter::ReleasePreview_() { cards_->ReleasePokerCards(this); }

SkillBoardSkinBagPresenter::SkillBoardSkinBagPresenter()
    : BattleSkinBagPresenter(*Inject<SkillBoardSkinBagView>(), *Inject<SkillBoardSkinLocalModel>(),
                             *Inject<SkillBoardSkinTipsTxtModel>(), *Inject<SkillBoardSkinBuilder>()) {}

Sprite SkillBoardSkinBagPresenter::Icon_(int skinId) const { return parser_->GetSkillBoardSkinIcon(skinId); }

void SkillBoardSkinBagPresenter::LoadPreview_(int skinId, Callback<const Preview&> action) {
  boards_->GetSkillBoardSkinPreviewInfo(
      this, skinId, [action = std::move(action)](const SkillBoardSkinPreviewInfo& board) { action({board.SelfSkin}); });
}

void SkillBoardSkinBagPresenter::ReleasePreview_() { boards_->ReleaseAllSkillBoardSkins(this); }

}  // namespace zandrel
