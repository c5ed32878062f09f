// What the challenge screens show of a challenge: the texts they share, a slot of the page, the confirmation's
// awards, the detail and the description.
#pragma once

#include <string>
#include <vector>

#include "app/model/game_clock.h"
#include "engine/sprites/sprite.h"
#include "modes/challenges/model/challenges.h"

namespace zandrel {

struct ChallengeCommonText {
  std::string EntryFeeText;
  std::string FreeText;
  std::string ContinueText;
  std::string InChallengeText;
  std::string WinText;
  std::string FinishText;
  std::string NormalContinueText;
  std::string SeasonPassContinueText;
  std::string BuySeasonPassText;
  std::string SeasonPassText;
  std::string BattleText;
};

struct ChallengeMainContent {
  ChallengeDefine Define;
  Sprite CostSprite;
  ChallengeCommonText CommonText;
  std::string RemainTimeText;
  EventDurationType eventDurationType = EventDurationType::Upcoming;
};

struct RewardContent {
  ChallengeDefine Define;
  ChallengeCommonText CommonText;
  std::string BigRewardText;
  std::string Description;
};

struct DetailContent {
  ChallengeDefine Define;
  Sprite CostSprite;
  ChallengeCommonText CommonText;
  bool DeckNeedAssign = false;
  std::string CurrentDeckText;
  int CurrentDeckNumber = 0;
  std::string EditDeckText;
};

struct ChallengeDialogInfo {
  int ChallengeID = 0;
  int IconID = 0;
  std::string Title;
  std::vector<std::string> Descriptions;
};

}  // namespace zandrel
