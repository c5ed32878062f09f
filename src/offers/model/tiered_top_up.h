// The tiered top-up events: ladders of packs sold one tier after another. Their defines are fetched once a day of the
// game clock; the player's tier is one for all events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/files/txt_model.h"
#include "framework/time/date_time.h"
#include "net/command.h"
#include "net/protocols/offers/top_up.h"

namespace zandrel {

class GameDateTimeRegulator;

struct TieredTopUpEventDefines {
  std::string LastRecordTime;
  std::vector<TieredTopUpEventDefine> Defines;
  RECORD(LastRecordTime, Defines)
};

class RecordTieredTopUpEventDefineTxtModel {
 public:
  static constexpr bool kAutoBind = true;

  void WriteDefaultData() const { file_.WriteDefaultData(); }
  // A file of another day of the game clock, or none, asks again.
  bool IsNeedUpdateDefines(DateTime now) const;
  void RecordDefines(DateTime now, const std::vector<TieredTopUpEventDefine>& defines) const;
  // Null for an unknown event.
  std::optional<TieredTopUpEventDefine> TryGetDefine(int eventId) const;
  std::vector<TieredTopUpEventDefine> GetDefines() const { return file_.Load().Defines; }
  void ForceUpdate() const { file_.Save({}); }

 private:
  TxtModel<TieredTopUpEventDefines> file_{"GetTieredTopUpEventDefine.txt", FileForm::Items, {}, kMostKeptAnswerBytes};
};

class GetTieredTopUpEventDefineQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void Execute();
  void RegisterOnEndOfExecuted(Callback<> action) { onEnd_ = std::move(action); }

 private:
  Inject<RecordTieredTopUpEventDefineTxtModel> file_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<GetTieredTopUpEventDefineCommand> command_;
  Callback<> onEnd_;
};

class GetPlayerTieredTopUpStateProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetTier(int tier) { tier_ = tier; }
  int GetLastUnlockedTierIndex() const { return tier_; }

 private:
  int tier_ = 0;
};

class GetPlayerTieredTopUpStateQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  // `onEnd` hears the answer's result; the tier is kept whatever it is.
  void Execute(int eventId, Callback<int> onEnd);

 private:
  Inject<GetPlayerTieredTopUpStateCommand> command_;
  Inject<GetPlayerTieredTopUpStateProtocolModel> model_;
};

enum class TieredTopUpGiftPackPriceState { HasPrice, Free, SoldOut };
ENUM_NAMES(TieredTopUpGiftPackPriceState, HasPrice, Free, SoldOut)

// The ladder against the player's tier: tiers below it are sold out, those above locked, and only it can be bought.
class TieredTopUpGiftPackClaimForFreeParser {
 public:
  static constexpr bool kAutoBind = true;

  bool IsLocked(int tierIndex) const { return model_->GetLastUnlockedTierIndex() < tierIndex; }
  bool CanPurchase(int tierIndex) const { return model_->GetLastUnlockedTierIndex() == tierIndex; }
  TieredTopUpGiftPackPriceState GetPriceState(int tierIndex, const TopUpEventTier& tier) const;
  bool CanClaimForFree(int tierIndex, const TopUpEventTier& tier) const;
  // The event's current tier is free: the lobby's button shows a dot.
  bool HasClaimForFree(int eventId) const;
  // The last tier of a ladder that is all bought.
  int GetScrollIndex(const TieredTopUpEventDefine& define) const;
  static bool IsFree(const PackDefine& pack);

 private:
  Inject<GetPlayerTieredTopUpStateProtocolModel> model_;
  Inject<RecordTieredTopUpEventDefineTxtModel> defines_;
};

}  // namespace zandrel
