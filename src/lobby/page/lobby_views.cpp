/*
 * Draws the lobby's middle page and the forum panel and hands clicks back through callbacks,
 * leaving the choice of battle or link to the callers. Two views also work per frame: the menu
 * watches for touches while it is open, and the side columns are rescaled on each update, as their
 * buttons come and go.
 */
#include "lobby/page/lobby_views.h"

#include <algorithm>

#include "engine/input/hit_test.h"
#include "engine/scene/layout.h"
#include "engine/scene/world.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

REGISTER_VIEW(LobbyBackgroundView)
REGISTER_VIEW(LobbySideMenuSlotView)
REGISTER_VIEW(EnterQuestButtonView)
REGISTER_VIEW(RankingButtonView)
REGISTER_VIEW(LobbyView)
REGISTER_VIEW(LobbyMenuView)
REGISTER_VIEW(ForumView)

void LobbyBackgroundView::ShowWithPortrait() {
  Show();
  LoadPortrait_({}, "FadeIn");
}

void LobbyView::RegisterOnSwitchBattleModeButtonClick(Callback<> action) {
  switchBattleMode_->RegisterOnClick(std::move(action));
  switchBattleMode_->Show();
}

void LobbyView::SetBattleButtonActionsEnabled(bool enabled) {
  // Both are locked together, so that during the switch animation neither a battle nor a second
  // switch can start.
  for (UIButtonView* button : {&*battle_, &*switchBattleMode_})
    enabled ? button->EnableAction() : button->DisableAction();
}

float LobbyView::PlaySwitchBattleButtonModeAnim(LobbyBattleButtonMode mode) {
  const char* state = mode == LobbyBattleButtonMode::Playground ? "BattleIToCasual" : "CasualToBattle";
  faces_->Play(state);
  // LobbyPresenter waits this long before it unlocks the buttons.
  return faces_->ClipLength(state);
}

void LobbyView::PlayIdleBattleButtonModeAnim(LobbyBattleButtonMode mode) {
  faces_->Play(mode == LobbyBattleButtonMode::Playground ? "CasualIdle" : "BattleIdle");
}

void LobbyMenuView::SetUpHook_() {
  menuButton_->RegisterOnClick([this] { SetOpen_(!menuTip_->IsActive()); });
  SetOpen_(false);
}

void LobbyMenuView::RegisterOnClick(LobbyMenuEntry entry, Callback<> action) {
  // The enum's name is the object's name in the template, so renaming one without the other ends
  // in the exception below.
  Object* object = menuTip_->Find(EnumName(entry));
  if (!object) throw TemplateError("The lobby menu has no entry " + EnumName(entry));
  auto& button = detail::Adopt<UIButtonView>(*object);
  button.RegisterOnClick([this, action = std::move(action)] {
    SetOpen_(false);
    action();
  });
  button.Show();
}

void LobbyMenuView::EnableMailHint(bool enable) {
  mailHint_->SetVisible(enable);
  menuHint_->SetVisible(enable);
}

namespace {

// A side button's caption hangs this far below its frame.
constexpr float kCaptionBelow = 20;

// The scale at which the column's shown buttons fit its height, captions included: 1 where they fit as they are.
float FittingScale(const Object& column) {
  const Layout* layout = column.Get<Layout>();
  const float gap = layout ? layout->Style().Gap.y : 0;
  // Each shown button adds its height and a gap, which is one gap too many, so one is taken off in
  // advance. Three buttons of 100 with a gap of 10 need 20 - 10 + 330 = 340; in a room of 300 the
  // scale is about 0.88.
  float needed = kCaptionBelow - gap;
  for (const Object* button : column.Children()) {
    if (button->IsActive() && !button->IsDestroyed()) needed += button->Rect().Size().y + gap;
  }
  const float room = column.Rect().Size().y;
  return needed > room ? room / needed : 1.0f;
}

}  // namespace

void LobbySideMenuSlotView::HoldLeftColumnUntil(std::function<bool()> isSettled) {
  isLeftColumnSettled_ = std::move(isSettled);
  left_->SetActive(false);
}

void LobbySideMenuSlotView::OnUpdate_(float) {
  if (isLeftColumnSettled_ && isLeftColumnSettled_()) {
    // Cleared so that the question isn't asked again and the fade plays once.
    isLeftColumnSettled_ = nullptr;
    left_->SetActive(true);
    if (Animator* fade = left_->Get<Animator>()) fade->Play("fade-in");
  }
  // Both columns take the scale of the one that holds the most, so that their rows line up whichever of them a button
  // leaves.
  const float scale = std::min(FittingScale(*left_), FittingScale(*right_));
  left_->Rect().SetScale(scale);
  right_->Rect().SetScale(scale);
}

void LobbyMenuView::OnUpdate_(float) {
  const TouchScreenAssistant touch;
  if (!touch.IsPlayerTouchBegan()) return;
  const Object* hit = HitTest(World::Current().GetStage().ToWorld(touch.GetPoint()));
  // A touch on the toggle lies within the menu and is left to the toggle's own click; closing here
  // as well would make that click open the menu again.
  if (!hit || !hit->IsWithin(GetObject())) SetOpen_(false);
}

void LobbyMenuView::SetOpen_(bool isOpen) {
  menuTip_->SetActive(isOpen);
  SetUpdating_(isOpen);
}

void ForumButtonView::SetData(const ForumButtonViewData& data, Callback<> onClick) {
  icon_->SetSprite(data.Icon);
  data.CaptionKey.empty() ? caption_->SetLiteralText(data.URL) : caption_->SetTextByKey(data.CaptionKey);
  button_->RegisterOnClick(std::move(onClick));
}

void ForumView::SetForumButtons(const std::vector<ForumButtonViewData>& buttons, Callback<const std::string&> openUrl) {
  buttons_.Show(buttons, [&](ForumButtonView& button, const ForumButtonViewData& data) {
    // Both are captured by copy, since a click comes after the parameters are gone.
    button.SetData(data, [openUrl, url = data.URL] { openUrl(url); });
  });
}

}  // namespace zandrel
