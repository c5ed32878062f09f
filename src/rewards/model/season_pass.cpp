/*
 * Stores the season pass definitions and works out levels, progress, open claims and the goods to
 * buy. The define model sorts its two tables and joins them into one road, normal levels first and
 * premium levels after them. SeasonPassInfoParser combines that road with the player's state and
 * the level frames, and keeps no state of the player itself. Levels are used as indexes into the
 * road, so the order of the rows matters throughout.
 */
#include "rewards/model/season_pass.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "engine/assets/fields.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "rewards/model/award_content.h"

namespace zandrel {

// Taken by value so that a caller can move a large answer in without a copy.
void GetCurrentSeasonPassInfoProtocolModel::SetPackage(GetCurrentSeasonPassInfoResultPackage package) {
  package_ = std::move(package);
  cameOutdated_.Record(false);  // Until told otherwise.
}

bool GetCurrentSeasonPassInfoProtocolModel::IsOutdated(const GameDateTimeRegulator& clock) const {
  // Read once, so both dates are held against the same moment; reaching either one is enough, to
  // the very second.
  const DateTime now = clock.GetAccuracyServerTime();
  return clock.ConvertTextToDateTime(package_.NextOpenDate) <= now ||
         clock.ConvertTextToDateTime(package_.NextSeasonDate) <= now;
}

void GetSeasonPassDefineProtocolModel::SetPackage(const GetSeasonPassDefineResultPackage& answer) {
  seasonPassList_ = answer.SeasonPassLevelDefines;
  // GetContent and GetRequiredExpByLevel read rows by index, so they depend on this order,
  // whatever order the server sent.
  std::ranges::stable_sort(seasonPassList_, {}, &SeasonPassLevel::Level);
}

void GetSeasonPassDefineProtocolModel::SetPackage(const GetSeasonPassPremiumDefineResultPackage& answer) {
  seasonPassPremiumList_ = answer.PremiumDefines;
  std::ranges::stable_sort(seasonPassPremiumList_, {}, &SeasonPassPremiumLevel::Level);
  overflowDefine_ = answer.OverflowDefine;
}

// Maps a level on the joined road to its award. With 30 normal levels, level 29 is the last normal
// row, level 30 is premium row 0 and level 32 is premium row 2. isPaid matters only on the normal
// part, where a row carries both a ticket award and a free one.
StandardCommonAwardData GetSeasonPassDefineProtocolModel::GetContent(int level, bool isPaid) const {
  const int normal = GetNormalAwardAmount();
  if (level >= normal) {
    const SeasonPassPremiumLevel& row = At(seasonPassPremiumList_, level - normal);
    return {row.AwardType, row.AwardID, row.AwardNum};
  }
  const SeasonPassLevel& row = At(seasonPassList_, level);
  if (isPaid) return {static_cast<CommonAwardType>(row.TicketAwardType), row.TicketAwardID, row.TicketAwardNum};
  return {static_cast<CommonAwardType>(row.NormalAwardType), row.NormalAwardID, row.NormalAwardNum};
}

int GetSeasonPassDefineProtocolModel::GetRequiredExpByLevel(int level) const {
  const int normal = GetNormalAwardAmount();
  // Outside the road the answer is 0, which GetExpProgressByCurExpLevel shows as a full bar.
  if (level < 0 || level >= GetTotalAwardAmount()) return 0;
  if (level < normal) return At(seasonPassList_, level).RequiredEXP;
  return At(seasonPassPremiumList_, level - normal).RequiredExp;
}

std::vector<GetSeasonPassPremiumDefineResultPackage> GetSeasonPassPremiumDefineQueueCommand::ItemsOf_(
    const Result& result) {
  // The answer is const, so the flag is set on a copy; what is kept has the overflow enabled
  // whatever the answer said.
  Result kept = result;
  kept.OverflowDefine.Enabled = true;
  return {kept};
}

void ClaimSeasonPassOverflowCurrencyQueueCommand::Execute() {
  // The callback holds this, so the command has to live until the answer arrives.
  command_->Send({}, [this](const ClaimSeasonPassOverflowCurrencyResultPackage& answer) { onReceive_(answer); });
}

namespace {

constexpr std::string_view kLevelAsset = "rewards/season_pass_levels";

}  // namespace

int SeasonPassLevelSettingTable::PokerSkinLevel() { return DataAsset(kLevelAsset).Int("pokerSkinLevel"); }

// The bands keep the asset's order, and GetNextStartingLevel takes the following entry as the next
// band, so the asset must list them by rising level.
SeasonPassLevelSettingTable::SeasonPassLevelSettingTable() {
  for (const Fields& row : DataAsset(kLevelAsset).List("bands"))
    setting_.push_back({row.Int("start"), row.Int("end"), row.Sprite("frame")});
}

Sprite SeasonPassLevelSettingTable::GetSeasonPassLevelFrame(int level) const {
  for (const Band& band : setting_) {
    // Both ends belong to the band. A level in none of them is logged and gets an empty sprite.
    if (band.LevelStart <= level && level <= band.LevelEnd) return band.LevelFrame;
  }
  LogWarn("Not found SeasonPassLevelSetting." + ToText(level));
  return {};
}

// With bands 0 to 9, 10 to 19 and 20 to 29, level 12 gives 20. Level 25 is in the last band, which
// has no successor, so it gives that band's end, 29. A level outside all bands gets the same.
int SeasonPassLevelSettingTable::GetNextStartingLevel(int level) const {
  // Written as i + 1 because size() is unsigned: size() - 1 would wrap round to a huge number for
  // an empty list.
  for (std::size_t i = 0; i + 1 < setting_.size(); ++i) {
    if (setting_[i].LevelStart <= level && level <= setting_[i].LevelEnd) return setting_[i + 1].LevelStart;
  }
  return At(setting_, Count(setting_) - 1).LevelEnd;
}

bool SeasonPassInfoParser::IsArriveMaximumLevel() const {
  // Levels count from 0, so a road of 50 awards ends at level 49.
  return getSeasonPassInfoProtocolModel_->GetLevel() >= getSeasonPassDefineProtocolModel_->GetTotalAwardAmount() - 1;
}

int SeasonPassInfoParser::GetRequireExp() const {
  return getSeasonPassDefineProtocolModel_->GetRequiredExpByLevel(getSeasonPassInfoProtocolModel_->GetLevel());
}

std::string SeasonPassInfoParser::GetExpProgressText() const {
  if (IsArriveMaximumLevel()) return "MAX";
  return Format("{0} / {1}", getSeasonPassInfoProtocolModel_->GetCurrentExp(), GetRequireExp());
}

float SeasonPassInfoParser::GetExpProgress() const {
  if (IsArriveMaximumLevel()) return 1;
  return GetExpProgressByCurExpLevel(getSeasonPassInfoProtocolModel_->GetLevel(),
                                     getSeasonPassInfoProtocolModel_->GetCurrentExp());
}

std::string SeasonPassInfoParser::GetNextLvMessage() const {
  if (IsArriveMaximumLevel()) return "MAX";
  return ToText(getSeasonPassInfoProtocolModel_->GetLevel() + 1);
}

Sprite SeasonPassInfoParser::GetLevelFrame() const {
  return seasonPassLevelSettingTable_->GetSeasonPassLevelFrame(getSeasonPassInfoProtocolModel_->GetLevel());
}

std::string SeasonPassInfoParser::GetExpProgressTextByCurExpLevel(int level, int exp) const {
  if (IsArriveMaximumLevel()) return "MAX";
  return Format("{0} / {1}", exp, getSeasonPassDefineProtocolModel_->GetRequiredExpByLevel(level));
}

// A road whose level asks for nothing counts as full, not as a division by zero.
float SeasonPassInfoParser::GetExpProgressByCurExpLevel(int level, int exp) const {
  const int required = getSeasonPassDefineProtocolModel_->GetRequiredExpByLevel(level);
  if (required <= 0) return 1;
  // Experience beyond the requirement is held at a full bar: 150 of 100 gives 1, not 1.5.
  return std::clamp(static_cast<float>(exp) / static_cast<float>(required), 0.f, 1.f);
}

// Checks the cheapest signs first, then each track the player may claim from. A claim slot is the
// last level claimed, so anything below the level reached means an award is waiting.
bool SeasonPassInfoParser::HasUnclaimedAward() const {
  const GetSeasonPassInfoProtocolModel& info = *getSeasonPassInfoProtocolModel_;
  if (info.GetPreviousCollectCurrency() != 0) return true;
  if (info.IsPremiumUser() && info.GetPremiumAwardClaimSlot() < info.GetLevel()) return true;
  // The normal tracks end before the premium levels. With 30 normal levels and the player at 35,
  // this is 29; without the limit a fully claimed track would look unclaimed for good.
  const int reached = std::min(getSeasonPassDefineProtocolModel_->GetNormalAwardAmount() - 1, info.GetLevel());
  if (info.HasTicket()) return info.GetNormalAwardClaimSlot() < reached || info.GetPaidAwardClaimSlot() < reached;
  // Without a ticket only the free track counts, and only up to the open slot; a ticket holder
  // isn't bound by that slot.
  return info.GetNormalAwardClaimSlot() < getCurrentSeasonPassInfoProtocolModel_->GetOpenSlot() &&
         info.GetNormalAwardClaimSlot() < reached;
}

bool SeasonPassInfoParser::IsCollectingGold() const {
  // Gold is gathered only once the road is finished, and only if the overflow is switched on.
  return getSeasonPassDefineProtocolModel_->IsOverflowEnable() && IsArriveMaximumLevel();
}

bool SeasonPassInfoParser::HasTicket() const { return getSeasonPassInfoProtocolModel_->HasTicket(); }

// Picks the goods by the step between tiers. A holder of the normal ticket gets the upgrade goods,
// whatever tier is asked for. From no ticket, the tier's own number serves as the goods id, so the
// enum values and those ids must stay in step. Any other pair is logged as fatal and falls back to
// the normal goods.
int SeasonPassInfoParser::GetTicketIAPGoodsId(int currentTier, int purchaseTier) const {
  using enum SeasonPassTierType;
  const auto current = static_cast<SeasonPassTierType>(currentTier);
  const auto purchase = static_cast<SeasonPassTierType>(purchaseTier);
  if (current == NormalTicket) return purchaseNormalToPremiumGoods_;
  if (current == None && (purchase == NormalTicket || purchase == PremiumTicket)) return purchaseTier;
  Log(LogLevelEnum::Fatal,
      Format("Cannot purchase season pass without logic. Current ticket tier : {0}, Purchase tier : {1}",
             EnumName(current), EnumName(purchase)));
  return purchaseNormalGoods_;
}

int SeasonPassInfoParser::GetTicketIAPGoodsId(int ticketType) const {
  return GetTicketIAPGoodsId(getSeasonPassInfoProtocolModel_->GetSeasonPassTier(), ticketType);
}

}  // namespace zandrel
