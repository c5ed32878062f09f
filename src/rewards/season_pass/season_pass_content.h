// What the season pass panel shows of each level: its rewards and their states, and the strip that sells the next
// level for diamonds.
#pragma once

#include <string>
#include <vector>

#include "app/model/currencies.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/sprites/sprite.h"
#include "framework/inject/inject.h"
#include "framework/records/enum_names.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/rewards/season_pass.h"
#include "rewards/model/season_pass.h"

namespace zandrel {

class AccountInfo;
class CommonAwardObserver;
class DialogObserver;
class LocalizationTextDefineModel;
class SeasonPassPayNextSlotDialogPresenter;
struct DefaultAwardFrameSetting;
struct StandardCommonAwardData;

// The numbers of the arena's reward slot, which draws them.
enum class SeasonRewardState { Lock, EnableClaim, PleaseOrderClaim, AlreadyClaimed };
ENUM_NAMES(SeasonRewardState, Lock, EnableClaim, PleaseOrderClaim, AlreadyClaimed)

enum class SeasonPassAnimType { Idle, Claim, ReachLevel };
ENUM_NAMES(SeasonPassAnimType, Idle, Claim, ReachLevel)

struct SeasonPassContentData {
  int Level = 0;  // On the road.
  SeasonRewardState State = SeasonRewardState::Lock;
  CommonAwardType RewardType = CommonAwardType::Credit;
  Sprite RewardFrame;
  Sprite RewardSprite;
  std::string RewardAmountMessage;  // Empty for a chest.
  Callback<Vec2> ClickAction;       // With the slot's place on the screen.
  bool IsPaidUser = false;          // The track is open to the player.
};

struct SeasonPassLevelContentData {
  std::string CurrencyMessage;
  std::string CountDownTitleMessage;
  Sprite CurrencyIcon;
  Callback<> ClickAction;
  bool IsPurchaseButtonActive = false;
  bool IsTimeLimitActive = false;  // The wait for the free track's next opening.
};

struct SeasonPassData {
  SeasonPassContentData NormalRewardContentData;
  SeasonPassContentData PaidRewardContentData;
  zandrel::SeasonPassLevelContentData SeasonPassLevelContentData;
  int Level = 0;
  Sprite LevelImage;
  bool IsArriveLevel = false;
};

struct SeasonPassPremiumData {
  SeasonPassContentData RewardContentData;
  zandrel::SeasonPassLevelContentData SeasonPassLevelContentData;
  int Level = 0;
  Sprite LevelImage;
  bool IsArriveLevel = false;
};

// The strip that buys the next level, and the purchase itself.
class SeasonPassPurchaseLevelBuilder {
 public:
  // With a ticket the player's level; without, no further than the free track is open.
  int GetMaxClaim() const;
  void RecordMaxClaim() { maxClaim_ = GetMaxClaim(); }
  bool IsPurchaseActive(int index) const;
  bool IsTimeLimitActive(int index) const;
  SeasonPassLevelContentData GetPurchaseData(int unlockLvPrice, int index);

  // Does anything only on the strip of the player's own level.
  void OnClickPurchaseLevel(int unlockLvPrice, int index);
  void RegisterOnEndOfPurchaseLevelEvent(Callback<> action) { onEndOfPurchaseLevelEvent_ = std::move(action); }

 private:
  void Purchase_(int price);
  void OnPurchased_(const PurchasePassLevelResultPackage& answer);

  Inject<DialogObserver> dialogObserver_;
  Inject<SeasonPassPayNextSlotDialogPresenter> seasonPassPayNextSlotDialogPresenter_;
  Inject<AccountInfo> accountInfo_;
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand_;
  Inject<GetSeasonPassInfoProtocolModel> info_;
  Inject<GetCurrentSeasonPassInfoProtocolModel> season_;
  Inject<GetSeasonPassDefineProtocolModel> road_;
  Inject<CommonAwardObserver> commonAwardObserver_;
  Inject<PurchasePassLevelCommand> purchasePassLevelCommand_;
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  Inject<GetSeasonPassInfoQueueCommand> getSeasonPassInfoQueueCommand_;
  Callback<> onEndOfPurchaseLevelEvent_;
  int maxClaim_ = 0;
};

// Turns the road and the player's place on it into the panel's rows.
class SeasonPassContentBuilder {
 public:
  std::vector<SeasonPassData> BuildContentData();
  std::vector<SeasonPassPremiumData> BuildPremiumContentData();
  void ReleaseData();

  // (road index, is paid, place on the screen)
  void RegisterOnSeasonContentPressEvent(Callback<int, bool, Vec2> action) {
    onSeasonContentPressEvent_ = std::move(action);
  }
  void RegisterOnEndOfPurchaseLevelEvent(Callback<> action);

  SeasonRewardState GetSlotState(int index, int next, bool isPaid) const;
  SeasonRewardState GetPremiumState(int level, bool isAllUpperClaimed) const;

 private:
  SeasonPassContentData Slot_(int level, const StandardCommonAwardData& award, bool isPaid, Sprite frame);

  Inject<GetSeasonPassDefineProtocolModel> road_;
  Inject<GetSeasonPassInfoProtocolModel> info_;
  Inject<GetCurrentSeasonPassInfoProtocolModel> season_;
  Inject<SeasonPassPurchaseLevelBuilder> purchaseLevelBuilder_;
  Inject<SeasonPassLevelSettingTable> levelFrames_;
  Inject<DefaultAwardFrameSetting> defaultAwardFrameSetting_;
  Inject<CommonAwardObserver> commonAwardObserver_;
  std::vector<SeasonPassData> resultData_;
  std::vector<SeasonPassPremiumData> premiumResultData_;
  Callback<int, bool, Vec2> onSeasonContentPressEvent_;
};

}  // namespace zandrel
