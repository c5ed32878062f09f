#include "tutorial/card/deploy_steps.h"

#include "tutorial/framework/audio_player.h"

namespace zandrel {
namespace {

// Steps of the table of deals.
constexpr int kFirstSuggestion = 101;
constexpr int kCardsSwapped = 102;
constexpr int kExtraCardsDrawn = 201;
constexpr int kSecondSuggestion = 202;

constexpr int kSuggestionWords = 600;
constexpr int kSwapWords = 601;
constexpr int kSwappedCard = 7;  // The Queen of diamonds, the middle row's highest once it is laid out.

}  // namespace

void FirstClickRecommendStep::PrepareSpot_() { Say_(kSuggestionWords); }

void FirstClickRecommendStep::OnClickButton_() {
  deploy_->Deal(kFirstSuggestion);
  onExecuteEnd_();
}

void TutorialClickPoker1Step::PrepareSpot_() { Say_(kSwapWords); }

void TutorialClickPoker1Step::OnClickButton_() {
  deploy_->FocusPokerCard(kSwappedCard);
  onExecuteEnd_();
}

void TutorialClickPoker2Step::OnClickButton_() {
  deploy_->CancelPokerFocus();
  deploy_->Deal(kCardsSwapped);
  onExecuteEnd_();
}

void PressArcaneStep::OnClickButton_() {
  constexpr float kDealSeconds = 1, kEndSeconds = 2.7f;
  audio_->PlaySound(SoundClip::ArcaneUseSkill);
  deploy_->PlayLaunchArcaneAnim();
  eventInvoker_.Invoke([this] { deploy_->Deal(kExtraCardsDrawn); }, kDealSeconds);
  EndAfter_(kEndSeconds);
}

void ClickRecommendStep::OnClickButton_() {
  deploy_->Deal(kSecondSuggestion);
  onExecuteEnd_();
}

}  // namespace zandrel
