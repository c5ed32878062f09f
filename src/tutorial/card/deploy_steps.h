// The player's hands on the scripted arranging screen: a tap on a step's spot does what a real tap there would do.
#pragma once

#include "app/model/sides_and_rows.h"
#include "battle/model/poker_rules.h"
#include "battle/scripted_round_facade.h"
#include "tutorial/card/deploy_facade.h"
#include "tutorial/framework/overlays.h"
#include "tutorial/framework/texts.h"
#include "tutorial/steps/click_step.h"

namespace zandrel {

class TutorialAudioPlayer;

template <class Tag, class View = TutorialClickView>
class DeployStep : public ClickStep<Tag, View> {
 protected:
  // For a spot with a speech bubble.
  void Say_(int conversationId) {
    const TutorialConversation words = texts_->ParseConversation(conversationId);
    this->view_->SetTitle(words.Title);
    this->view_->SetContent(words.Content);
  }

  Inject<DeployCardTutorialFacade> deploy_;
  Inject<TutorialParser> texts_;
};

class FirstClickRecommendStep : public DeployStep<TutorialRecommendViewTag, TutorialTalkClickView> {
  void PrepareSpot_() override;
  void OnClickButton_() override;
};

// This step and the next swap two cards.
class TutorialClickPoker1Step : public DeployStep<TutorialPoker1ViewTag, TutorialTalkClickView> {
  void PrepareSpot_() override;
  void OnClickButton_() override;
};

class TutorialClickPoker2Step : public DeployStep<TutorialPoker2ViewTag> {
  void OnClickButton_() override;
};

class PressArcaneStep : public DeployStep<TutorialArcaneViewTag> {
  void OnClickButton_() override;
  Inject<TutorialAudioPlayer> audio_;
};

class ClickRecommendStep : public DeployStep<TutorialRecommendViewTag, TutorialTalkClickView> {
  void PrepareSpot_() override { view_->SetConversationActive(false); }
  void OnClickButton_() override;
};

template <int kHandIndex, class Tag, class View = TutorialClickView>
class PickHeroStep : public DeployStep<Tag, View> {
  void PrepareSpot_() override { this->texts_->FillTextSlots(this->view_->GetObject()); }
  void OnClickButton_() override {
    this->deploy_->FocusHandHeroCard(kHandIndex);
    this->onExecuteEnd_();
  }
};

// Each of the hand's first three heroes goes to the row of its index.
template <int kRow, class Tag>
class PlaceHeroStep : public DeployStep<Tag> {
  void OnClickButton_() override {
    this->deploy_->DispatchHeroFromHand(kRow, kRow);
    if (kRow == kRowCount - 1) this->deploy_->SetFinishedDeployButton(true);
    this->onExecuteEnd_();
  }
};

// The first round introduces each hero's skill.
using ClickHero1Step = PickHeroStep<0, TutorialHero1SkillViewTag, TutorialCommentClickView>;
using ClickHero2Step = PlaceHeroStep<0, TutorialHero2ViewTag>;
using ClickHero3Step = PickHeroStep<1, TutorialHero3SkillViewTag, TutorialCommentClickView>;
using ClickHero4Step = PlaceHeroStep<1, TutorialHero4ViewTag>;
using ClickHero5Step = PickHeroStep<2, TutorialHero5SkillViewTag, TutorialCommentClickView>;
using ClickHero6Step = PlaceHeroStep<2, TutorialHero6ViewTag>;

using ClickHero21Step = PickHeroStep<0, TutorialHero1ViewTag>;
using ClickHero22Step = ClickHero2Step;
using ClickHero23Step = PickHeroStep<1, TutorialHero3ViewTag>;
using ClickHero24Step = ClickHero4Step;
using ClickHero25Step = PickHeroStep<2, TutorialHero5ViewTag>;
using ClickHero26Step = ClickHero6Step;

// Lets the player read the rules panel. Closing it passes over the record that follows.
template <RulePageType kPage>
class OpenRulePageStep : public BaseTutorialStep {
 public:
  void Active() override {
    Display_();
    block_->Hide();
    battle_->OpenRulePage(kPage, [this] {
      block_->Show();
      nextStepCount_ = 2;
      onExecuteEnd_();
    });
  }

 private:
  Inject<ScriptedRoundFacade> battle_;
  Inject<TutorialBlockPresenter> block_;
};

using OpenPokerTutorialStep = OpenRulePageStep<RulePageType::PokerCard>;
using OpenChinesePokerTutorialStep = OpenRulePageStep<RulePageType::ChinesePoker>;

// Shows nothing: a record for the two steps above to pass over.
class OpenPokerManualStep : public BaseTutorialStep {
 public:
  void Active() override { onExecuteEnd_(); }
};

}  // namespace zandrel
