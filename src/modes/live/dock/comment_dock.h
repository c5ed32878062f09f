// Viewers' comments flying across the host from right to left, each once, in the order of their ids: free ones in
// the back layer and at most 100 at a time, paid ones faster in their own layers and never dropped. A comment starts
// behind those of its kind still entering on its line, so that a batch larger than the band has lines for (the
// hundred a viewer finds on opening) queues up instead of landing in one heap.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "framework/time/timers.h"
#include "framework/view/view.h"
#include "framework/view/view_factory.h"
#include "framework/view/view_pool.h"
#include "net/protocols/modes/live_event.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Heights for new comments, each more than a fifth of the dock away from the three given before it.
class PosYCreator {
 public:
  static constexpr int kMostDraws = 10;

  PosYCreator() = default;
  PosYCreator(int min, int max) : min_(min), max_(max), interval_((max - min) / 5) {}

  // After `kMostDraws` draws that all come too close, one of the few clear heights is taken, or where none is left,
  // the one farthest from the nearest of the three.
  int GetRandomPosY();

 private:
  int min_ = 0;
  int max_ = 0;
  int interval_ = 0;
  std::deque<int> previousResults_;
};

// One flying comment: enters at its enter speed for `enterDuration`, then drifts at `moveSpeed`.
class ScrollingComment : public PooledView {
 public:
  void Show(const std::string& playerName, const std::string& content, float posX, int posY, float enterSpeed);
  void RegisterOnShowAnimEnd(Callback<> action) { onShowAnimEndEvent_ = std::move(action); }
  void SetMoveLength(float length) { moveLength_ = length; }
  bool IsPlaying() const { return isPlaying_; }
  // How far it reaches behind its left edge (its longer text, or its pill where that is longer), and the height of
  // the line it takes, with room for a neighbour's letters.
  float Width() const { return width_; }
  float LineHeight() const;

 private:
  void SetUpHook_() override;
  void OnUpdate_(float deltaTime) override;
  void OnDisable_() override;
  void OnShowAnimEnd_();

  Child<UITextView> nameText_{this, "name"};
  Child<UITextView> contentText_{this, "content"};
  float moveSpeed_ = 1;
  float enterSpeed_ = 0;
  float enterDuration_ = 3;
  float passedSec_ = 0;
  bool isPlaying_ = false;
  SimpleTimer timer_;
  Callback<> onShowAnimEndEvent_;
  float moveLength_ = 0;
  float pillEnd_ = 0;
  float width_ = 0;
};

// Template live/comment_dock.
class AIDrawEventScrollingCommentDockView : public UIViewBase {
 public:
  static constexpr int kMaxCommentCount = 100;
  static constexpr float kNormalEnterSpeed = 40;
  static constexpr float kDonateEnterSpeed = 120;
  static constexpr float kShowInterval = 0.1f;

  // Only a comment newer than every one before is taken.
  void AddComment(const Comment& comment);
  void ResetNewestCommentID() { currentCommentID_ = -1; }
  int OnScreenCount(CommentType type) const;
  int QueuedCount() const { return static_cast<int>(comments_.size()); }

 private:
  void SetUpHook_() override;
  void OnEnable_() override;
  void OnDisable_() override;
  void OnUpdate_(float deltaTime) override { timer_.OnUpdate(deltaTime); }
  void ShowAllComments_();
  void ShowComment_(const Comment& comment, int posY);
  float StartOf_(int kind, int posY) const;
  void RemoveComment_(int kind, ScrollingComment& comment);

  Child<Object> dock_{this, "dock"};
  Children<Object> levels_{this, "level"};
  ViewPool<ScrollingComment> pools_[4];
  int usingCommentCounts_[4] = {};
  std::deque<Comment> comments_;
  int currentCommentID_ = -1;
  SimpleTimer timer_;
  PosYCreator posYCreator_;
};

class AIDrawEventScrollingCommentDockPresenter {
 public:
  void OpenPanel() { view_->View().Show(); }
  void ClosePanel();
  void Reset() { view_->View().ResetNewestCommentID(); }
  void SetComments(const std::vector<Comment>& comments);

 private:
  Inject<IAssetKeyViewFactory<AIDrawEventScrollingCommentDockView>> view_;
};

}  // namespace zandrel
