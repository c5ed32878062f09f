/*
 * Slides a strip of pages sideways, by button or by swipe. The presenter turns touches into
 * TurnPage calls, and TurnPage sets the page number at once but leaves buttons and dots to
 * OnPageReached_, which the move tool calls at the end of the slide. The view's OnUpdate must be
 * called for a slide to advance.
 */
#include "heroes/growth/evo_intro.h"

#include <algorithm>
#include <cmath>

namespace zandrel {
namespace {

constexpr float kSecondsPerPage = 0.5f;
constexpr float kShortestSwipe = 60;

}  // namespace

REGISTER_VIEW(EvoIntroView)

void EvoIntroView::SetUpHook_() {
  close_->RegisterOnClick({this, &EvoIntroView::Hide});
  previous_->RegisterOnClick([this] { TurnPage(-1); });
  next_->RegisterOnClick([this] { TurnPage(1); });
  moveTool_.SetRectTransform(strip_->Rect());
  moveTool_.SetEasing(Ease::EaseOutSine);
  moveTool_.RegisterOnMoveEnd({this, &EvoIntroView::OnPageReached_});
}

void EvoIntroView::Open(bool isForceTutorial) {
  isForceTutorial_ = isForceTutorial;
  currentPage_ = 0;
  strip_->Rect().SetAnchoredPosition({});
  // No slide runs on opening, so the buttons and dots are set directly.
  OnPageReached_();
  Show();
}

void EvoIntroView::Hide() {
  UIViewBase::Hide();
  moveTool_.Stop();
}

void EvoIntroView::TurnPage(int pages) {
  currentPage_ = std::clamp(currentPage_ + pages, 0, Count(pages_) - 1);
  const float pageWidth = pages_[0].Rect().Size().x;
  const float from = strip_->Rect().AnchoredPosition().x;
  const float to = -pageWidth * static_cast<float>(currentPage_);
  moveTool_.SetStartVector3(from, 0);
  moveTool_.SetDestinationVector3(to, 0);
  // Time follows distance: with pages 800 wide, going from 0 to -800 takes 0.5 s, and turning back
  // from the middle, at -400, takes 0.25 s.
  moveTool_.SetDuration(kSecondsPerPage * std::abs(to - from) / pageWidth);
  moveTool_.Start();
}

void EvoIntroView::OnPageReached_() {
  const bool isLast = currentPage_ == Count(pages_) - 1;
  close_->SetVisible(!isForceTutorial_ || isLast);
  previous_->SetVisible(currentPage_ > 0);
  next_->SetVisible(!isLast);
  for (int i = 0; i < Count(dots_); ++i) dots_[i].SetActive(i == currentPage_);
}

void EvoIntroPresenter::Open(bool isForceTutorial) {
  touchStartX_.reset();
  view_->Load([this, isForceTutorial] { view_->View().Open(isForceTutorial); });
}

void EvoIntroPresenter::OnUpdate(float deltaTime) {
  if (!view_->IsViewActive() || view_->IsLoading()) return;
  view_->View().OnUpdate(deltaTime);
  if (touches_->IsPlayerTouchBegan()) touchStartX_ = touches_->GetPoint().x;
  if (!touches_->IsPlayerTouchEnd() || !touchStartX_) return;
  const float travel = touches_->GetPoint().x - *touchStartX_;
  // Dragging left moves on: from 300 to 200 the travel is -100, which turns one page forward;
  // under 60 either way nothing turns.
  if (std::abs(travel) >= kShortestSwipe) view_->View().TurnPage(travel < 0 ? 1 : -1);
}

}  // namespace zandrel
