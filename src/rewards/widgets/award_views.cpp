/*
 * Fills an award tile, and keeps one award in the slot that matches its claim state. The state
 * view owns the award's object: a new state empties the slots before it takes the next award, and
 * a later switch moves that same object without rebuilding it.
 */
#include "rewards/widgets/award_views.h"

#include "chat/widgets/chat_picker.h"
#include "engine/base/log.h"

namespace zandrel {

REGISTER_VIEW(AwardTileView)
REGISTER_VIEW(ClaimAwardStateContentView)

void AwardTileView::SetContent(const AwardContentData& content) {
  // PlayEmoticon builds its view under the icon, so the leftover has to go before the next content
  // shows.
  icon_->GetObject().DestroyChildren();
  icon_->SetSprite(content.IsPortrait ? Sprite() : content.AwardIcon);
  portrait_->SetSprite(content.IsPortrait ? content.AwardIcon : Sprite());
  frame_->SetSprite(content.FrameIcon);
  amount_->SetText(content.AwardMessage);
}

void AwardTileView::RegisterOnClick(Callback<> action) {
  // Read before the move below, which may leave the action empty.
  GetObject().SetTouchable(static_cast<bool>(action));
  button_->RegisterOnClick(std::move(action));
}

void AwardTileView::PlayEmoticon(std::string_view templateKey) {
  Object& place = icon_->GetObject();
  icon_->SetSprite(Sprite());
  place.DestroyChildren();
  auto& emoticon = BuildView<EmoticonTemplateView>(templateKey, place);
  emoticon.GetRect().SetSizeDelta(place.Rect().Size());
  emoticon.PlayEmoticon();
}

void ClaimAwardStateContentView::SetState(const ClaimAwardStateContentData& data) {
  Clear_();
  stateGroup_[data.State].SetActive(true);
  award_ = data.AwardView->Get<RectGUIViewBase>();
  if (award_) {
    SwitchStateWithKeepingAward(data.State);
  } else {
    // The object was handed over, so one without the needed view is destroyed here and award_
    // stays null, which makes later switches do nothing.
    Log(LogLevelEnum::Fatal,
        "Try use none RectGUIViewBase object insert award, object name : " + data.AwardView->Name());
    data.AwardView->Destroy();
  }
}

void ClaimAwardStateContentView::SwitchStateWithKeepingAward(ClaimAwardState state) {
  if (!award_) return;
  award_->SetParentKeepLocalPosition(awardSlots_[state]);
  award_->InitializeTransform();
}

void ClaimAwardStateContentView::SetUpHook_() {
  // Claimed is the last state, with value 3, so four of each are expected.
  constexpr std::size_t kStates = static_cast<std::size_t>(ClaimAwardState::Claimed) + 1;
  if (stateGroup_.size() != kStates || awardSlots_.size() != kStates) {
    Log(LogLevelEnum::Fatal, "script variable set logic fatal");
  }
  Clear_();
}

void ClaimAwardStateContentView::Clear_() {
  for (const Handle<Object>& group : stateGroup_) group->SetActive(false);
  for (const Handle<Object>& slot : awardSlots_) slot->DestroyChildren();
}

}  // namespace zandrel
