/*
 * Lets viewers' comments fly over a dock. AddComment queues what is new, and a short timer empties
 * the queue, giving each comment a height, a pooled view in its kind's layer and a start behind
 * those on the same line. From then on the flying view moves itself, and its end, by its timer or
 * by being disabled, hands it back to its pool and lowers its kind's count. Templates, layers,
 * pools and counts share one index, the kind from 0 to 3.
 */
#include "modes/live/dock/comment_dock.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/checked.h"
#include "framework/random/random.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

REGISTER_VIEW(ScrollingComment)
REGISTER_VIEW(AIDrawEventScrollingCommentDockView)

namespace {

constexpr const char* kCommentTemplates[] = {"live/comment", "live/comment_tier1", "live/comment_tier2",
                                             "live/comment_tier3"};
constexpr int kPoolCapacity = 10;
constexpr int kPosXRange = 200;
constexpr float kCommentGap = 40;
constexpr float kLineMargin = 12;

// A kind of comment by its type: 0 free, 1 to 3 the paid tiers; -1 for a type that is not shown.
int KindOf(CommentType type) {
  const int kind = static_cast<int>(type);
  return kind >= 0 && kind < 4 ? kind : -1;
}

}  // namespace

int PosYCreator::GetRandomPosY() {
  // The dock passes its upper bound as min, so the bounds are put in order here and the interval
  // loses its sign. A dock 400 high gives min 200, max -200 and interval -80, which become -200,
  // 200 and a distance of 80.
  const int low = std::min(min_, max_);
  const int high = std::max(min_, max_);
  const int distance = std::abs(interval_);
  const auto nearest = [this](int y) {
    // With nothing drawn before, this stays at the largest int, so the first draw is clear at
    // once.
    int closest = std::numeric_limits<int>::max();
    for (const int previous : previousResults_) closest = std::min(closest, std::abs(y - previous));
    return closest;
  };
  int drawn = low;
  bool isClear = false;
  for (int draw = 0; draw < kMostDraws && !isClear; ++draw) {
    // One is added so that the upper bound itself can be drawn.
    drawn = Random::Range(low, high + 1);
    isClear = nearest(drawn) > distance;
  }
  if (!isClear) {
    // What room is left is narrow: one of its heights, or where there is none, the height farthest from the nearest
    // of the last ones, which for a dock of any height leaves a sixth of it between them.
    std::vector<int> clear;
    int farthest = drawn;
    for (int y = low; y <= high; ++y) {
      const int room = nearest(y);
      if (room > distance) clear.push_back(y);
      // Only a strictly larger distance replaces the pick. With bounds of 200 either way, a
      // distance of 80 and earlier heights -120, 0 and 120, no height is clear; -200 and 200 are
      // both 80 away, and -200 is taken unless the last draw was already 200.
      if (room > nearest(farthest)) farthest = y;
    }
    drawn = clear.empty() ? farthest : clear[Random::Range(0, static_cast<int>(clear.size()))];
  }
  // Trimmed before the push, so at most three heights are remembered.
  if (previousResults_.size() > 2) previousResults_.pop_front();
  previousResults_.push_back(drawn);
  return drawn;
}

void ScrollingComment::SetUpHook_() {
  const Fields fields = Fields::Of(GetObject());
  moveSpeed_ = fields.Float("moveSpeed", moveSpeed_);
  enterDuration_ = fields.Float("enterDuration", enterDuration_);
  pillEnd_ = fields.Float("pillEnd", pillEnd_);
}

// A player's name and words are drawn as typed.
void ScrollingComment::Show(const std::string& playerName, const std::string& content, float posX, int posY,
                            float enterSpeed) {
  SceneObjectViewBase::Show();
  isPlaying_ = true;
  passedSec_ = 0;
  enterSpeed_ = enterSpeed;
  nameText_->SetLiteralText(playerName);
  contentText_->SetLiteralText(content);
  // Measured only after both texts are set, since the preferred sizes depend on them.
  const float width = std::max(nameText_->GetPreferredSize().x, contentText_->GetPreferredSize().x);
  width_ = std::max(pillEnd_, contentText_->GetRect().AnchoredPosition().x + width);
  timer_ = {};
  // The way leads from the start off the right edge over the dock and past the text's own width,
  // at the drift speed: text 200, dock 800, start 100 and speed 100 give 11 seconds. SetMoveLength
  // must therefore come before Show.
  timer_.SetIntervalTime((width + moveLength_ + posX) / moveSpeed_);
  timer_.SetIntervalEvent([this] { OnShowAnimEnd_(); });
  timer_.Start();
  GetRect().SetAnchoredPosition({posX, static_cast<float>(posY)});
  SetUpdating_(true);
}

float ScrollingComment::LineHeight() const { return GetRect().Size().y + kLineMargin; }

void ScrollingComment::OnUpdate_(float deltaTime) {
  if (!isPlaying_) return;
  passedSec_ += deltaTime;
  timer_.OnUpdate(deltaTime);
  // Asked again because the timer may just have ended the flight and returned the view to its
  // pool; it must not be moved after that.
  if (!isPlaying_) return;
  const float speed = passedSec_ < enterDuration_ ? enterSpeed_ : moveSpeed_;
  const Vec2 position = GetRect().AnchoredPosition();
  GetRect().SetAnchoredPosition({position.x - speed * deltaTime, position.y});
}

// A view disabled in mid-flight ends as if its time were up, or its comment would stay counted as
// on screen.
void ScrollingComment::OnDisable_() {
  if (isPlaying_) OnShowAnimEnd_();
}

void ScrollingComment::OnShowAnimEnd_() {
  // Lowered first: the callback below returns the view to its pool, and if that disables it,
  // OnDisable_ finds nothing playing and does not end it twice.
  isPlaying_ = false;
  timer_.Stop();
  // The callback is taken out before it runs, so it runs once for each registration.
  std::exchange(onShowAnimEndEvent_, {})();
}

void AIDrawEventScrollingCommentDockView::SetUpHook_() {
  for (int kind = 0; kind < 4; ++kind) {
    pools_[kind].SetUp(kCommentTemplates[kind], levels_[kind]);
    pools_[kind].PreInstantiate(kPoolCapacity);
  }
  timer_.SetIntervalTime(kShowInterval);
  timer_.SetIntervalEvent([this] { ShowAllComments_(); });
  const int height = ToInt(dock_->Rect().Size().y);
  // Heights are reckoned from the middle of the dock, so half of its height lies on either side of
  // 0.
  posYCreator_ = PosYCreator(height / 2, -(height / 2));
  Hide();
}

void AIDrawEventScrollingCommentDockView::OnEnable_() {
  timer_.Initial();
  timer_.Start();
  SetUpdating_(true);
}

void AIDrawEventScrollingCommentDockView::OnDisable_() {
  timer_.Stop();
  // What is still queued is dropped, but the newest id stays, so the same comments are not taken
  // again until ResetNewestCommentID is called.
  comments_.clear();
}

int AIDrawEventScrollingCommentDockView::OnScreenCount(CommentType type) const {
  const int kind = KindOf(type);
  return kind < 0 ? 0 : usingCommentCounts_[kind];
}

void AIDrawEventScrollingCommentDockView::AddComment(const Comment& comment) {
  // After ids 5 and 7 a late 6 is dropped. A caller may thus hand over an overlapping list, of
  // which only the newer comments are queued.
  if (comment.ID <= currentCommentID_) return;
  currentCommentID_ = comment.ID;
  comments_.push_back(comment);
}

void AIDrawEventScrollingCommentDockView::ShowAllComments_() {
  while (!comments_.empty()) {
    const Comment comment = std::move(comments_.front());
    comments_.pop_front();
    ShowComment_(comment, posYCreator_.GetRandomPosY());
  }
  timer_.Initial();
}

void AIDrawEventScrollingCommentDockView::ShowComment_(const Comment& comment, int posY) {
  const int kind = KindOf(comment.Type);
  if (kind < 0) return;
  // A free comment over the limit is already out of the queue, so it is lost rather than put off.
  // Paid ones pass whatever their count.
  if (kind == 0 && usingCommentCounts_[0] >= kMaxCommentCount) return;
  ++usingCommentCounts_[kind];
  ScrollingComment& flying = pools_[kind].Get();
  flying.SetMoveLength(dock_->Rect().Size().x);
  Object& layer = levels_[kind];
  // The id serves as the place among siblings, held within the layer: with 10 children, id 3 goes
  // to index 3 and id 57 to index 9.
  const int index = std::min(comment.ID, std::max(0, static_cast<int>(layer.Children().size()) - 1));
  flying.GetObject().SetSiblingIndex(index);
  flying.RegisterOnShowAnimEnd([this, kind, handle = Handle<ScrollingComment>(flying)] {
    // The handle is tested because the flight may end after the view itself is gone.
    if (handle) RemoveComment_(kind, *handle);
  });
  flying.Show(comment.Name, comment.Content, StartOf_(kind, posY), posY,
              kind == 0 ? kNormalEnterSpeed : kDonateEnterSpeed);
}

// Off the band's right edge, and past the back of every comment of its speed that flies on the same line: a free one
// behind the free, a paid one behind the paid of every tier. None catches up with the one ahead, which entered as
// slowly and sped up earlier.
float AIDrawEventScrollingCommentDockView::StartOf_(int kind, int posY) const {
  float start = static_cast<float>(Random::Range(0, kPosXRange));
  for (int layer = kind == 0 ? 0 : 1; layer <= (kind == 0 ? 0 : 3); ++layer) {
    for (const ScrollingComment* other : levels_[layer].GetAllInChildren<ScrollingComment>()) {
      // This also passes over the new comment's own view, which is in the layer already but starts
      // playing only in Show, after its start is known.
      if (!other->IsPlaying()) continue;
      const Vec2 at = other->GetRect().AnchoredPosition();
      if (std::abs(at.y - static_cast<float>(posY)) >= other->LineHeight()) continue;
      // The furthest back of all on the line wins: one at 150 with width 220 asks for 410, which
      // replaces a random start of 120.
      start = std::max(start, at.x + other->Width() + kCommentGap);
    }
  }
  return start;
}

void AIDrawEventScrollingCommentDockView::RemoveComment_(int kind, ScrollingComment& comment) {
  comment.Return();
  --usingCommentCounts_[kind];
}

void AIDrawEventScrollingCommentDockPresenter::ClosePanel() {
  if (!view_->IsViewInstantiated()) return;
  view_->View().Hide();
  // Forgetting the newest id lets the next opening take the whole list again, from its oldest
  // comment on.
  Reset();
}

void AIDrawEventScrollingCommentDockPresenter::SetComments(const std::vector<Comment>& comments) {
  for (const Comment& comment : comments) view_->View().AddComment(comment);
}

}  // namespace zandrel
