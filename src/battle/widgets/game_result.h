// The panel that tells how a battle ended and what it paid. The lobby shows it too, for a result that was missed.
#pragma once

#include <string>
#include <vector>

#include "battle/model/battle_award.h"
#include "battle/model/battle_mode_hooks.h"
#include "engine/widgets/image.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;
class PlayerNameParser;

// ChestIsFull means that the mode can pay a chest but none came with the awards. MustBeNoChest
// means that the mode pays none, and the view also uses it for a battle that was not won.
enum class GainBattleChestStatus { HasChest, ChestIsFull, MustBeNoChest };

// Together the two make up the whole gain. An unsplit gain sits in OriginalScore with a bonus of
// 0, and a negative one is never split.
struct ContestScoreData {
  int OriginalScore = 0;
  int BonusScore = 0;
};

struct GameResultAwardDisplayData {
  CommonAwardType Type{};
  Sprite AwardSprite;
  std::string Message;
};

// The defaults describe an empty result: no names, no awards and zero amounts, each of which hides
// its block. That is why the presenter can clear the panel by passing {}.
struct GameResultDisplayData {
  zandrel::GameMode GameMode{};
  std::string SelfPlayerName;
  std::string OpponentName;
  BattleResultType SelfResult = BattleResultType::NoResult;
  int TrophiesAdded = 0;
  zandrel::ContestScoreData ContestScoreData;
  int FlagAdded = 0;
  // Comes from the mode and the awards alone, so it has to be read together with SelfResult.
  zandrel::GainBattleChestStatus GainBattleChestStatus = zandrel::GainBattleChestStatus::MustBeNoChest;
  std::vector<GameResultAwardDisplayData> AwardDefines;
  zandrel::OtherInfo OtherInfo;
};

class GameResultDisplayDataBuilder {
 public:
  // Without needShowName both names stay empty, and the view takes that as the sign to hide the
  // names block.
  GameResultDisplayData GetDisplayData(const ClaimBattleAwardData& claim, bool needShowName) const;

 private:
  // The bet index is loaded from the record of the last room entered, not taken from the claim, so
  // the split fits only while that record is about the same battle.
  ContestScoreData SplitContestScore_(int gain) const;

  Inject<CommonAwardObserver> awards_;
  Inject<PlayerNameParser> names_;
  Inject<BattleModeHooks> modes_;
};

class GameResultAwardView : public UIViewBase {
 public:
  // Hidden without an award.
  void SetAward(const GameResultAwardDisplayData* award);
  // Leaves icon and visibility alone. The flag count uses it directly, as it has no award record
  // to pass to SetAward.
  void SetMessage(std::string_view message) { message_->SetText(message); }

 private:
  Child<Image> icon_{this, "icon"};
  Child<UITextView> message_{this, "message"};
};

// Template battle/room/result.
class GameResultView : public UIViewBase {
 public:
  // Fills the blocks but neither shows the panel nor picks the result picture, which is left to
  // PlayResultAnim.
  void SetResultData(const GameResultDisplayData& data);
  void PlayResultAnim(BattleResultType result);

  // The button is hidden until it is enabled.
  void EnableExitButton() { exit_->Show(); }
  void DisableExitButton() { exit_->Hide(); }
  void RegisterOnClickExitBattleGameEvent(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;
  void SetAwards_(const GameResultDisplayData& data);
  void SetScores_(const GameResultDisplayData& data);

  Child<Object> win_{this, "win"};
  Child<Object> lose_{this, "lose"};
  Child<Object> draw_{this, "draw"};
  Child<Object> over_{this, "over"};
  Child<Object> names_{this, "names"};
  Child<UITextView> selfPlayerName_{this, "self_name"};
  Child<UITextView> opponentName_{this, "opponent_name"};
  Child<Object> trophy_{this, "trophy"};
  Child<UITextView> trophyAmount_{this, "trophy/amount"};
  Child<Object> contestScore_{this, "contest"};
  Child<UITextView> originalScore_{this, "contest/amount"};
  Child<UITextView> bonusScore_{this, "contest/bonus"};
  Child<Object> awards_{this, "awards"};
  Child<GameResultAwardView> chestAward_{this, "chest"};
  Child<Object> chestIsFull_{this, "chest_is_full"};
  Child<GameResultAwardView> flagAward_{this, "flag"};
  Child<GameResultAwardView> currencyAward_{this, "currency"};
  Child<GameResultAwardView> eventCoinAward_{this, "event_coin"};
  Child<Object> damage_{this, "damage"};
  Child<UITextView> totalDamage_{this, "damage/amount"};
  Child<UIButtonView> exit_{this, "exit"};
};

}  // namespace zandrel
