/*
 * Switches the tags of the bag's skin page and runs the page of each kind of skin. A page is shown
 * from the data at hand unless a new day is pending or an owned skin has changed; then the server
 * is read first. Putting a skin on sends the request and redraws the page once the answer is in.
 */
#include "skins/battle/skin_bag_facade.h"

#include <string>
#include <utility>

#include "engine/base/log.h"
#include "skins/battle/skin_bag_presenters.h"
#include "skins/battle/skin_bag_views.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

void SkinTagsFacade::SetUp() {
  view_->SkinTags().RegisterOnSelect([this](int tag) { SwitchTags_(static_cast<SkinTagType>(tag)); });
  view_->Hide();
}

void SkinTagsFacade::OpenPanel() {
  view_->Show();
  RefreshTagHints();
  // SwitchTags_ does not ask whether the tag is already the current one, so opening the page tells
  // the listener of the tag just as a click does.
  SwitchTags_(skinType_);
}

void SkinTagsFacade::ClosePanel() {
  view_->Hide();
  onClose_();
}

void SkinTagsFacade::RefreshTagHints() {
  view_->EnableRedDot(SkinTagType::Poker, pokerTips_->CheckHaveAnyRequiredTip());
  view_->EnableRedDot(SkinTagType::SkillBoard, boardTips_->CheckHaveAnyRequiredTip());
  // This tag has no tips model, so its dot stays off, and HasAnyHint asks only the other two.
  view_->EnableRedDot(SkinTagType::BattleInfoBg, false);
}

bool SkinTagsFacade::HasAnyHint() const {
  return pokerTips_->CheckHaveAnyRequiredTip() || boardTips_->CheckHaveAnyRequiredTip();
}

void SkinTagsFacade::SwitchTags_(SkinTagType type) {
  skinType_ = type;
  view_->SwitchTags(type);
  onSwitchTags_(type);
}

template <class Kind>
void BattleSkinBagFacade<Kind>::RegisterOnRefreshTips(Callback<> action) {
  presenter_->RegisterOnRefreshTips(std::move(action));
}

template <class Kind>
void BattleSkinBagFacade<Kind>::FirstTimeEnterLobby() {
  getObtainWays_->Execute();
}

template <class Kind>
void BattleSkinBagFacade<Kind>::SetNewDay() {
  // A closed page just keeps the flag, so several day changes before the next opening cost one
  // fetch.
  isNewDay_ = true;
  if (presenter_->IsActive()) OpenPanel();
}

template <class Kind>
void BattleSkinBagFacade<Kind>::OpenPanel() {
  if (!isNewDay_) return Show_(true);
  // Cleared before the fetch, because the chain ends in OpenPanel again: the first call reads, the
  // second finds false and shows. Left set, it would read over and over.
  isNewDay_ = false;
  chain_.Run({getObtainWays_, getInfo_}, [this] { OpenPanel(); });
}

template <class Kind>
void BattleSkinBagFacade<Kind>::ClosePanel() {
  presenter_->ClosePanel();
}

template <class Kind>
void BattleSkinBagFacade<Kind>::OnUpdate(float deltaTime) {
  presenter_->OnUpdate(deltaTime);
}

template <class Kind>
void BattleSkinBagFacade<Kind>::ShowAsRead() {
  if (presenter_->IsActive())
    pages_->RedrawWhenInSight(ScrollScreenSlotType::Bag, {this, &BattleSkinBagFacade<Kind>::RedrawIfActive_});
}

template <class Kind>
void BattleSkinBagFacade<Kind>::RedrawIfActive_() {
  // Asked again because the page may have closed while the redraw waited for the bag to come into
  // sight.
  if (presenter_->IsActive()) Show_(false);
}

template <class Kind>
void BattleSkinBagFacade<Kind>::Show_(bool scrollToStart) {
  // An owned skin's change reads the owned skins before reopening. A change in the skins to be had
  // goes straight to OpenPanel, which reads only if a new day is pending.
  presenter_->RegisterOnOwnedSkinChange([this] { chain_.Run({getInfo_}, [this] { OpenPanel(); }); });
  presenter_->RegisterOnCanGetSkinChange([this] { OpenPanel(); });
  presenter_->RegisterOnUseButtonClick([this](int skinId) { UseSkin_(skinId); });
  presenter_->OpenPanel();
  if (scrollToStart) presenter_->ResetScrollingAnchoredPosition();
}

template <class Kind>
void BattleSkinBagFacade<Kind>::UseSkin_(int skinId) {
  switch_->RegisterOnEndOfExecuted([this, skinId](bool switched) {
    if (!switched) {
      dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "SkinChangeFailed"});
      LogWarn(std::string(Kind::kSwitchFailedLog) + std::to_string(skinId));
    }
    // Redraws after a failure too, and leaves the scroll position alone, so the player stays at
    // the skin just tapped.
    Show_(false);
  });
  switch_->SendSwitchSkinProtocol(skinId);
}

// The member templates are defined in this source file, so a further kind needs its own line here,
// or its users will not link.
template class BattleSkinBagFacade<PokerSkinKind>;
template class BattleSkinBagFacade<SkillBoardSkinKind>;

}  // namespace zandrel
