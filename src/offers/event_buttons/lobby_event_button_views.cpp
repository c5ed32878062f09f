/*
 * Turns a ring of page widgets under a pointer's touch, and measures the web panel for its opener.
 * SetUpHook_ prepares the shared state once: a pointer tracker on the frame, one click handler for
 * the pages and a move tool per page at the same index. SetCurrentData then puts data on the
 * centre at once, while Slide_ brings it in from a side slot. OnUpdate_ drives the tools until the
 * incoming one's end callback makes its page the current one.
 */
#include "offers/event_buttons/lobby_event_button_views.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zandrel {
namespace {

// How long a page stays put once the pointer has left it, moved onto it or pressed on it.
constexpr float kPointerHoldSeconds = 2;

Vec2 PositionOf(Object& slot) { return slot.Rect().AnchoredPosition(); }

}  // namespace

REGISTER_VIEW(LobbyEventsButtonContentView)
REGISTER_VIEW(LobbyEventsButtonView)
REGISTER_VIEW(WebEventsView)

void LobbyEventsButtonContentView::SetData(const LobbyEventButtonContentViewData& data) {
  define_ = data.Define;
  icon_->SetSprite(data.Icon);
  redDotObj_->SetActive(data.HintActive);
}

void PointerPresence::OnPointerEnter_(const PointerEvent& event) {
  if (std::ranges::find(fingers_, event.Finger) == fingers_.end()) fingers_.push_back(event.Finger);
  OnStir();
}

void PointerPresence::OnPointerExit_(const PointerEvent& event) {
  std::erase(fingers_, event.Finger);
  OnStir();
}

void PointerPresence::OnPressWithin_(const PointerEvent&) {
  OnStir();
  OnPress();
}

void LobbyEventsButtonView::SetUpHook_() {
  // With a single widget a step would lead back to itself, (0 + 1) % 1 = 0, and Slide_ would treat
  // it as outgoing and incoming at once.
  if (contentViews_.size() < 2) throw std::runtime_error("The carousel needs two pages or more");
  presence_ = frame_->Add<PointerPresence>();
  presence_->OnStir = [this] { secondsSincePointerStirred_ = 0; };
  presence_->OnPress = {this, &LobbyEventsButtonView::OnPagePressed_};
  for (const Handle<LobbyEventsButtonContentView>& page : contentViews_) {
    page->OpenButton().RegisterOnClick({this, &LobbyEventsButtonView::OnPageClicked_});
  }
  easingMoveTools_.resize(contentViews_.size());
  for (std::size_t page = 0; page < contentViews_.size(); ++page) {
    easingMoveTools_[page].SetRectTransform(contentViews_[page].GetRect());
    easingMoveTools_[page].SetMovingType(MovingType::Translate);
    easingMoveTools_[page].SetEasing(Ease::Linear);
  }
  SetUpdating_(true);
  Hide();
}

void LobbyEventsButtonView::OnUpdate_(float deltaTime) {
  secondsSincePointerStirred_ += deltaTime;
  for (EasingMoveTool& tool : easingMoveTools_) tool.OnUpdate(deltaTime);
}

// The stir timer starts at 0, so the carousel also counts as held for the first 2 seconds of
// updates after set-up, with no pointer near.
bool LobbyEventsButtonView::IsHeldByPointer() const {
  return presence_->IsPointerOver() || secondsSincePointerStirred_ < kPointerHoldSeconds;
}

void LobbyEventsButtonView::OnPagePressed_() {
  pressedDefine_.reset();
  // The define is copied, so a page refilled between press and click still opens the event that
  // was touched.
  if (!isSliding_) pressedDefine_ = contentViews_[currentDisplayContentIndex_].Define();
}

void LobbyEventsButtonView::OnPageClicked_() {
  if (const std::optional<EventButtonDefine> define = std::exchange(pressedDefine_, std::nullopt)) onOpen_(*define);
}

void LobbyEventsButtonView::SetSwitchButtonsActive(bool active) {
  areArrowsShown_ = active;
  switchToPrevious_->SetVisible(active);
  switchToNext_->SetVisible(active);
}

void LobbyEventsButtonView::SetButtonsEnabled_(bool enabled) {
  switchToPrevious_->SetButtonEnabled(enabled);
  switchToNext_->SetButtonEnabled(enabled);
  for (const Handle<LobbyEventsButtonContentView>& page : contentViews_) page->OpenButton().SetButtonEnabled(enabled);
}

void LobbyEventsButtonView::Place_(LobbyEventsButtonContentView& view, Object& slot) {
  view.GetRect().SetAnchoredPosition(PositionOf(slot));
}

void LobbyEventsButtonView::SetCurrentData(const LobbyEventButtonContentViewData& data) {
  for (EasingMoveTool& tool : easingMoveTools_) tool.Stop();
  isSliding_ = false;
  SetButtonsEnabled_(true);
  for (int page = 0; page < Count(contentViews_); ++page) {
    contentViews_[page].SetVisible(page == currentDisplayContentIndex_);
  }
  LobbyEventsButtonContentView& shown = contentViews_[currentDisplayContentIndex_];
  shown.SetData(data);
  Place_(shown, *centerLocationSlot_);
}

// A picture can arrive after its widget has been given another event. Comparing with the widget's
// present define keeps a late picture off it, and pages that share an address all get it.
void LobbyEventsButtonView::SetIcon(const std::string& iconUrl, const Sprite& icon) {
  for (int page = 0; page < Count(contentViews_); ++page) {
    if (contentViews_[page].Define().IconURL == iconUrl) contentViews_[page].SetIcon(icon);
  }
}

void LobbyEventsButtonView::Slide_(const LobbyEventButtonContentViewData& data, int step, Object& from) {
  const int count = Count(contentViews_);
  const int outgoing = currentDisplayContentIndex_;
  // Adding count - 1 steps back without a negative remainder: with 3 widgets at index 0, a step of
  // -1 gives (0 + 2) % 3 = 2.
  const int incoming = (outgoing + (step > 0 ? 1 : count - 1)) % count;
  isSliding_ = true;
  pressedDefine_.reset();
  SetButtonsEnabled_(false);
  LobbyEventsButtonContentView& view = contentViews_[incoming];
  view.Show();
  view.SetData(data);
  Place_(view, from);
  // Both pages travel by the same offset, so they stay side by side. With the centre at 0 and the
  // slot at 300 the move is -300: the incoming page goes from 300 to 0, the outgoing one from 0 to
  // -300.
  const Vec2 move = PositionOf(*centerLocationSlot_) - PositionOf(from);
  for (const int page : {outgoing, incoming}) {
    EasingMoveTool& tool = At(easingMoveTools_, page);
    const Vec2 start = contentViews_[page].GetRect().AnchoredPosition();
    tool.SetStartVector3(start.x, start.y);
    tool.SetDestinationVector3(start.x + move.x, start.y + move.y);
    tool.SetDuration(switchDurationSeconds_);
    // The outgoing page was often the incoming one of the slide before, and its tool still holds
    // that slide's end callback, which would make it current again.
    tool.RegisterOnMoveEnd({});
  }
  At(easingMoveTools_, incoming).RegisterOnMoveEnd([this, incoming] {
    currentDisplayContentIndex_ = incoming;
    isSliding_ = false;
    SetButtonsEnabled_(true);
    for (int page = 0; page < Count(contentViews_); ++page) {
      if (page != incoming) contentViews_[page].Hide();
    }
  });
  At(easingMoveTools_, outgoing).Start();
  At(easingMoveTools_, incoming).Start();
}

Rect WebEventsView::GetWebRectTransform() {
  // The layout is brought up to date first, so that the rectangle read next is the present one.
  GetRect().UpdateLayout();
  return webRect_->Rect().WorldRect();
}

float WebEventsView::GetAnimDuration() { return clip_->ClipLength("Show"); }

}  // namespace zandrel
