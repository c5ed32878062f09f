// A stronghold battle's result panel: the damage and its rank, the award, what fighting again costs, and the buttons
// that upload the result or fight again.
#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "net/protocols/rewards/battle_award.h"
#include "rewards/widgets/award_views.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;

// One result's values, gathered by the presenter so that the view reads no model itself.
struct GuildWarGameResultViewInfo {
  std::string StrongholdName;
  int DamageValue = 0;
  Sprite RankSprite;
  int PlayAgainCostValue = 0;
  // Picked by the store from the diamond balance and the cost, then applied to each cost label.
  Color CostColor;
  // Already localized, with the free count and its maximum filled in, so the view sets it as it
  // stands.
  std::string DailyPlayAgainValueText;
  int FreePlayCount = 0;
  int MaxFreePlayCount = 0;
  BattleAwardDefine Award;
};

class GuildWarGameResultView : public UIViewBase {
 public:
  void DisableClickButtons();
  void EnableClickButtons();
  // Changes only the look of the button. A click still reaches the registered action when the
  // player cannot pay, and the presenter answers it with a message.
  void SetPlayAgainButtonState(bool canPlayAgain, int freeCount);
  void RegisterOnCommitScoreButtonClick(Callback<> action) { commit_->RegisterOnClick(std::move(action)); }
  void RegisterOnPlayAgainButtonClick(Callback<> action) { playAgain_->RegisterOnClick(std::move(action)); }
  void SetContent(const GuildWarGameResultViewInfo& info);
  void SetLanguage(const std::string& damageTitle, const std::string& commit, const std::string& playAgain,
                   const std::string& notCommit);

 private:
  // Hidden from set-up on, so that no unfilled panel shows before the presenter opens it.
  void SetUpHook_() override { Hide(); }

  Inject<CommonAwardObserver> awards_;
  Child<UITextView> damageTitle_{this, "damage_title"};
  Child<UITextView> commitText_{this, "commit/label"};
  // A set of labels sharing one name, unlike the single upload label.
  Children<UITextView> playAgainTexts_{this, "play_again_label"};
  Child<UITextView> notCommit_{this, "not_commit"};
  Child<UITextView> name_{this, "stronghold_name"};
  Child<UITextView> damage_{this, "damage"};
  Children<Image> ranks_{this, "rank"};
  Children<UITextView> costs_{this, "cost"};
  Child<UITextView> dailyFree_{this, "daily_free"};
  Child<AwardTileView> award_{this, "award"};
  // This and the next two are alternatives: SetPlayAgainButtonState leaves one of them active.
  Child<Object> canPlayAgain_{this, "can_play_again"};
  Child<Object> cannotPlayAgain_{this, "cannot_play_again"};
  Child<Object> freePlayAgain_{this, "free_play_again"};
  Child<UIButtonView> commit_{this, "commit"};
  Child<UIButtonView> playAgain_{this, "play_again"};
};

}  // namespace zandrel
