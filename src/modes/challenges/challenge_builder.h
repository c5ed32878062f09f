// What the challenge screens show of a challenge, and the feature's small rules: its unlock, a challenge's time
// state, whether a continue is affordable, centred rows of slots.
#pragma once

#include <string>

#include "app/model/game_clock.h"
#include "engine/sprites/sprite.h"
#include "modes/challenges/challenge_contents.h"
#include "modes/challenges/challenge_icons.h"
#include "modes/challenges/model/challenges.h"
#include "ui/dialogs/purchase_dialogs.h"

namespace zandrel {

class AccountInfo;
class GetArenaRankProtocolModel;
class HeroBagParser;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;
class StoreObserver;
struct Color;

class ChallengeBuilder {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int challengUnLockLevel_ = 3;
  static constexpr int rowMaxReward_ = 8;

  ChallengeMainContent GetChallengeContentData(int challengeID) const;
  DetailContent GetChallengeDetail(int challengeID) const;
  RewardContent GetChallengeRewardContent(int challengeID) const;
  ChallengeDialogInfo GetChallengeContentInfo(int challengeID) const;
  SimpleCconfirmPurchaseData GetPurchaseData(int challengeID) const;
  // Empty for a currency without a message.
  std::string GetCurrencyNotEnoughMessage(int challengeID) const;
  bool IsCurrencyNotEnough(int challengeID) const;
  Color GetConsumeColor(const ChallengeDefine& define) const;
  // The award at the index, clamped into the list. Needs at least one award.
  const AwardDefine& GetAward(int challengeID, int awardIndex) const;
  ChallengeCommonText GetCommonText() const;
  EventDurationType GetEventDurationType(const ChallengeDefine& define) const;
  bool ChallengeIsUnLock() const;
  int ChallengeUnLockLevel() const { return challengUnLockLevel_; }
  Sprite GetIcon(int iconId) const { return icons_->GetIcon(iconId); }

 private:
  Inject<ChallengeLocalModel> challenges_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<PlayerCurrencySettingTable> currencies_;
  Inject<StoreObserver> store_;
  Inject<AccountInfo> account_;
  Inject<GetArenaRankProtocolModel> arenaRank_;
  Inject<HeroBagParser> bags_;
  Inject<ChallengeIconTable> icons_;
};

}  // namespace zandrel
