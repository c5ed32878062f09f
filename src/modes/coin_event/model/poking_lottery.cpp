/*
 * Combines a define stored on disk with draw info from the server to show the poking lottery's
 * cards, milestones and hint. The stored define carries the start and end of the event button it
 * was saved under, and a different window means it must be requested again. The draw count parser
 * compares milestones with draws made and claimed. The builder adds the account and the clock, and
 * picks each card's award by whether its poking ID has been drawn.
 */
#include "modes/coin_event/model/poking_lottery.h"

#include <algorithm>
#include <stdexcept>

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "modes/coin_event/model/coin_event.h"

namespace zandrel {
namespace {

EventButtonDefine PokingButton(const GetEventButtonDefineProtocolModel& buttons) {
  return buttons.GetDefine(ObtainWayType::ToPokingLottery);
}

// Comparing the parsed times lets two spellings of the same moment match, where comparing the
// texts would not.
bool SameTime(std::string_view a, std::string_view b) {
  return DateTimeConverter::ConvertTextToDateTime(a) == DateTimeConverter::ConvertTextToDateTime(b);
}

}  // namespace

// A damaged record is logged by its reading, and one that stood unreadable in the file's place is set aside.
void GetPokingAwardDefineTxtModel::WriteDefaultData() {
  std::optional<GetPokingAwardDefineRecordTxtData> record = file_.TryLoad();
  // A failed load clears the flag but leaves record_ as it was. The flag, not the record, makes
  // IsNeedGetDefine ask again.
  isLoadFileSucceed_ = record.has_value();
  if (record) record_ = std::move(*record);
}

void GetPokingAwardDefineTxtModel::DeleteFile() {
  file_.DeleteFile();
  isLoadFileSucceed_ = false;
}

void GetPokingAwardDefineTxtModel::ForceUpdate() {
  DeleteFile();
  WriteDefaultData();
}

void GetPokingAwardDefineTxtModel::SetPackage(GetPokingAwardDefineResultPackage package) {
  const EventButtonDefine button = PokingButton(*buttons_);
  // The window comes from the event button, not from the package, because IsNeedGetDefine later
  // compares it with the button's dates.
  record_ = GetPokingAwardDefineRecordTxtData{button.StartDate, button.EndDate, std::move(package)};
  file_.Save(*record_);
}

bool GetPokingAwardDefineTxtModel::IsNeedGetDefine() const {
  // Without a loaded record there are no dates to compare, so this test has to come first.
  if (!isLoadFileSucceed_ || !record_) return true;
  const EventButtonDefine button = PokingButton(*buttons_);
  return !SameTime(record_->StartDate, button.StartDate) || !SameTime(record_->EndDate, button.EndDate);
}

void GetPokingAwardDefineTxtModel::CheckIsDataValid() const {
  if (!record_) ThrowDataNotExist("record_");
  if (record_->Package.DrawCountAwardDefines.empty()) ThrowDataNotExist("record_.Package.DrawCountAwardDefines");
  if (record_->Package.PokingAwardDefines.empty()) ThrowDataNotExist("record_.Package.PokingAwardDefines");
}

const std::vector<PokingAwardDefine>& GetPokingAwardDefineTxtModel::GetPokingAwardDefines() const {
  // The getter returns a reference, so the empty list must outlive the call; a local one would
  // dangle.
  static const std::vector<PokingAwardDefine> kNone;
  return record_ ? record_->Package.PokingAwardDefines : kNone;
}

const std::vector<DrawCountAwardDefine>& GetPokingAwardDefineTxtModel::GetDrawCountAwardDefines() const {
  static const std::vector<DrawCountAwardDefine> kNone;
  return record_ ? record_->Package.DrawCountAwardDefines : kNone;
}

const GetPokingLotteryDrawInfoResultPackage& GetPokingLotteryDrawInfoProtocolModel::Package_() const {
  static const GetPokingLotteryDrawInfoResultPackage kNone;
  // Before the first answer, readers get a default package instead of dereferencing an empty
  // optional.
  return package_ ? *package_ : kNone;
}

void GetPokingLotteryDrawInfoProtocolModel::CheckIsDataValid() const {
  if (!package_) ThrowDataNotExist("package_");
  if (package_->SpecialAwards.empty()) ThrowDataNotExist("package_.SpecialAwards");
  const EventButtonDefine button = PokingButton(*buttons_);
  // Draw info for another window than the button's belongs to a different run of the event, so it
  // is refused with an exception even when its lists are filled.
  if (!SameTime(package_->StartDate, button.StartDate)) {
    throw std::runtime_error(Format("PokingLottery StartDate: ({0}) Different From Event StartDate: ({1})",
                                    package_->StartDate, button.StartDate));
  }
  if (!SameTime(package_->EndDate, button.EndDate)) {
    throw std::runtime_error(
        Format("PokingLottery EndDate: ({0}) Different From Event EndDate: ({1})", package_->EndDate, button.EndDate));
  }
}

bool GetPokingLotteryDrawInfoProtocolModel::IsEventEnded() const {
  // The order matters: the end date is parsed only once a package with an event is known to exist.
  // The end itself counts as ended, since the comparison includes equality.
  return !package_ || package_->NoEvent ||
         DateTimeConverter::ConvertTextToDateTime(package_->EndDate) <= clock_->GetAccuracyServerTime();
}

std::vector<int> PokingLotteryDrawCountParser::Targets_() const {
  std::vector<int> targets;
  for (const DrawCountAwardDefine& milestone : record_->GetDrawCountAwardDefines())
    targets.push_back(milestone.DrawCount);
  return targets;
}

bool PokingLotteryDrawCountParser::HasReward() const {
  const std::vector<int> targets = Targets_();
  const int claimed = info_->GetClaimedDrawCount();
  const int draws = info_->GetDrawCount();
  // Leaves early when there is nothing to claim: no milestones, the last one claimed, or no draws
  // beyond the claimed count. Reading back() relies on the empty test before it, and on ascending
  // targets.
  if (targets.empty() || claimed >= targets.back() || claimed >= draws) return false;
  // With targets 10, 30, 60 and 10 claimed, 29 draws give false and 30 give true.
  return std::ranges::any_of(targets, [&](int target) { return draws >= target && claimed < target; });
}

// Each milestone takes an equal share of the bar, however far apart the counts are, and the draws
// fill the current share in proportion. With targets 10, 30, 60 and 20 draws, one share of 1/3 is
// full and the next is half full, which gives 0.5. The targets must ascend.
float PokingLotteryDrawCountParser::Progress(const std::vector<int>& targets, int drawCount) {
  const int n = Count(targets);
  if (n == 0) return 0;
  int boundIndex = 0;
  int lower = 0;
  // These defaults hold below the first target, where the stretch runs from 0: 5 draws towards 10
  // fill half of the first share.
  int upper = targets[0];
  // Searching from the end finds the highest target reached, and the break keeps lower ones from
  // overwriting it.
  for (int i = n - 1; i >= 0; --i) {
    if (drawCount < targets[i]) continue;
    boundIndex = i + 1;
    lower = targets[i];
    upper = i + 1 < n ? targets[i + 1] : targets[n - 1];
    break;
  }
  const float share = 1.f / static_cast<float>(n);
  const float x = static_cast<float>(boundIndex) * share;
  // At or past the last target lower equals upper, so this return also prevents a division by
  // zero. It doesn't depend on the rounded shares adding up to exactly 1.
  if (x >= 1 || upper == lower) return std::min(x, 1.f);
  return x + share * static_cast<float>(drawCount - lower) / static_cast<float>(upper - lower);
}

PokingLotteryDrawCountData PokingLotteryDrawCountParser::BuildDrawCountData() const {
  using enum NoviceLoginAwardClaimState;
  const int claimed = info_->GetClaimedDrawCount();
  const int draws = info_->GetDrawCount();
  PokingLotteryDrawCountData data{.Title = texts_->GetTextByKey("PokingLotteryNumberDraws"),
                                  .DrawCount = draws,
                                  .Progress = Progress(Targets_(), draws)};
  for (const DrawCountAwardDefine& milestone : record_->GetDrawCountAwardDefines()) {
    const int target = milestone.DrawCount;
    // Claimed is judged before reached, so a claimed milestone can't show as claimable. With 30
    // claimed and 60 draws, target 30 is AlreadyClaim and target 60 is CanClaim.
    data.Rewards.push_back({target,
                            claimed >= target ? AlreadyClaim
                            : draws >= target ? CanClaim
                                              : Locked,
                            milestone.AwardDefine});
  }
  return data;
}

int PokingLotteryDrawCountParser::GetRewardDrawCount(int index) const {
  return At(record_->GetDrawCountAwardDefines(), index).DrawCount;
}

// Gives the index after the last claimed milestone, or nothing once all are claimed. With targets
// 10, 30, 60, a claimed count of 10 gives 1 and 60 gives nullopt. The draws made play no part
// here.
std::optional<int> PokingLotteryDrawCountParser::GetCanClaimDrawCountIndex_() const {
  const std::vector<int> targets = Targets_();
  const int claimed = info_->GetClaimedDrawCount();
  // Starting at -1 makes the next index 0 when nothing is claimed. A claimed count missing from
  // the targets is logged and also leads to 0.
  int claimedIndex = -1;
  if (claimed != 0) {
    const auto found = std::ranges::find(targets, claimed);
    if (found == targets.end()) {
      LogError(Format("Not Found DrawCount in define, DrawCount: {0}", claimed));
    } else {
      claimedIndex = static_cast<int>(found - targets.begin());
    }
  }
  if (claimedIndex + 1 >= Count(targets)) return std::nullopt;
  return claimedIndex + 1;
}

bool PokingLotteryBuilder::IsInProgress() const {
  return buttons_->IsEventActive(ObtainWayType::ToPokingLottery, clock_->GetAccuracyServerTime());
}

void PokingLotteryBuilder::CheckIsDataValid() const {
  // A lottery that isn't running may lack both its record and its draw info without raising an
  // error.
  if (!IsInProgress()) return;
  record_->CheckIsDataValid();
  info_->CheckIsDataValid();
}

bool PokingLotteryBuilder::HasReward() const {
  // The button's window and the draw info are separate sources, and either can rule the hint out.
  // This also covers draw info that hasn't arrived, whose default cost would otherwise be compared
  // with the coins.
  if (!IsInProgress() || info_->IsEventEnded()) return false;
  return parser_->HasReward() || IsEventCoinEnoughToDraw();
}

bool PokingLotteryBuilder::IsEventCoinEnoughToDraw() const {
  return account_->CurrentEventCoins >= info_->GetDrawSpentCoins();
}

AwardDefine PokingLotteryBuilder::GetReward_(int pokingId) const {
  // A poking ID can have two defines, told apart by IsDefault. The default award stands until the
  // ID is among the drawn ones, then the other takes over.
  const bool isDefault = !Contains(info_->GetDrawnPokingIDs(), pokingId);
  const std::vector<PokingAwardDefine>& defines = record_->GetPokingAwardDefines();
  for (const PokingAwardDefine& define : defines) {
    if (define.IsDefault == isDefault && define.PokingID == pokingId) return define.AwardDefine;
  }
  LogError(Format("Not Found PokingAwardDefine, pokingID: {0}", pokingId));
  // An unknown ID shows the first define's award, or an empty one when there are no defines, so a
  // gap in the data doesn't stop the panel.
  return defines.empty() ? AwardDefine{} : defines.front().AwardDefine;
}

std::vector<PokingLotteryDrawnRewardData> PokingLotteryBuilder::GetDrawnRewardCardDatas() const {
  std::vector<PokingLotteryDrawnRewardData> cards;
  // The slot says where the card lies and the poking ID what it holds, so both are needed for each
  // card.
  for (const DrawnAward& drawn : info_->GetDrawnRewards()) cards.push_back({drawn.SlotID, GetReward_(drawn.PokingID)});
  return cards;
}

std::vector<AwardDefine> PokingLotteryBuilder::GetSpecialRewards() const {
  std::vector<AwardDefine> rewards;
  for (const int id : info_->GetSpecialRewardPokingIDs()) rewards.push_back(GetReward_(id));
  return rewards;
}

AwardDefine PokingLotteryBuilder::ConverToFlipCardRewardData(const PurchasePackDefine& pack) {
  using enum CommonAwardType;
  const int type = static_cast<int>(pack.AwardType);
  // A chest pack is shown as one chest, whatever awards it lists.
  if (pack.AwardType == Chest || pack.AwardType == AutoChest) {
    return {.AwardType = type, .AwardItemID = pack.ChestID, .AwardNumber = 1};
  }
  // Returning here keeps front() below from being called on an empty list.
  if (pack.Awards.empty()) return {.AwardType = type};
  const AwardDefine& first = pack.Awards.front();
  // A hero award takes the pack's own type and an item ID of 0, and keeps its number and credit.
  // Other kinds are returned as they are, so of several awards the first alone is shown.
  if (first.Type() == Hero) {
    return {
        .AwardType = type, .AwardItemID = 0, .AwardNumber = first.AwardNumber, .ExchangeCredit = first.ExchangeCredit};
  }
  return first;
}

float PokingLotteryBuilder::GetEventEndSeconds_() const {
  return static_cast<float>(clock_->GetRemainSecondWithServerTime(PokingButton(*buttons_).EndDate));
}

}  // namespace zandrel
