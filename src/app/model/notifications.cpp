/*
 * Selects from the server's notices those that a feature asks for, and sends dismissals back.
 * GetNotifies filters by type and splits the text into fields; the hero, guild and arena
 * selections then match fields by position, while store notices are parsed into numbers and a
 * state first. The epoch travels with each notice through these steps, as it is what a dismissal
 * names.
 */
#include "app/model/notifications.h"

#include "engine/base/log.h"
#include "framework/text/strings.h"
#include "net/protocols/store/cash.h"

namespace zandrel {
namespace {

using Fields = std::vector<std::string>;

constexpr int kRecommendedGoodsType = 1;

enum class StoreNotifyState { NewGiftPackNoPop, NewGiftPackPop };

struct StoreNotifyData {
  std::int64_t Epoch;
  ServerStoreType StoreType;
  int GoodsType;
  int GoodsID;
  StoreNotifyState NotifyState;
};

std::vector<NotifyData> Where(std::vector<NotifyData> notifies, bool (*matches)(const Fields&)) {
  // The predicate tells what to keep, so it is negated here; those that remain keep their order.
  std::erase_if(notifies, [matches](const NotifyData& notify) { return !matches(notify.Messages); });
  return notifies;
}

StoreNotifyState GetStoreState(const std::string& field) {
  if (field == "N2") return StoreNotifyState::NewGiftPackPop;
  if (field != "N1") LogError("GetStoreState_ Failed, NotificationStoreState not define by n: " + field);
  // An unknown state is logged and treated as "N1", so the notice stays readable but doesn't pop.
  return StoreNotifyState::NewGiftPackNoPop;
}

std::optional<StoreNotifyData> ParseStoreNotify(const NotifyData& notify) {
  const Fields& fields = notify.Messages;
  // Fields past the fourth are ignored. "1-2-305-N2" reads as store type 1, goods type 2, goods id
  // 305 and a state that pops.
  if (fields.size() < 4) return std::nullopt;
  const auto storeType = TryParseInt(fields[0]);
  const auto goodsType = TryParseInt(fields[1]);
  const auto goodsId = TryParseInt(fields[2]);
  if (!storeType || !goodsType || !goodsId) return std::nullopt;
  return {{notify.Epoch, static_cast<ServerStoreType>(*storeType), *goodsType, *goodsId, GetStoreState(fields[3])}};
}

std::vector<StoreNotifyData> StoreNotifiesToPop(const NotifyModel& model) {
  std::vector<StoreNotifyData> toPop;
  for (const NotifyData& notify : model.GetStoreNotifies()) {
    const auto parsed = ParseStoreNotify(notify);
    // An unreadable notice is logged and passed over, so the ones after it still count. Parsing
    // happens anew on each call, so the same notice is logged again each time.
    if (!parsed) LogError("Unreadable store notification: " + Join(notify.Messages, "-"));
    if (parsed && parsed->NotifyState == StoreNotifyState::NewGiftPackPop) toPop.push_back(*parsed);
  }
  return toPop;
}

// The member pointer lets one filter serve both the epochs and the ids. As long as the model's
// list is unchanged between the calls, the two results line up: entry i of each comes from the
// same notice.
template <class Value>
std::vector<Value> OfRecommendedPacks(const NotifyModel& model, Value StoreNotifyData::*field) {
  std::vector<Value> values;
  for (const StoreNotifyData& notify : StoreNotifiesToPop(model)) {
    if (notify.StoreType == ServerStoreType::GiftPack && notify.GoodsType == kRecommendedGoodsType) {
      values.push_back(notify.*field);
    }
  }
  return values;
}

}  // namespace

std::vector<std::int64_t> EpochsOf(const std::vector<NotifyData>& notifies) {
  std::vector<std::int64_t> epochs;
  for (const NotifyData& notify : notifies) epochs.push_back(notify.Epoch);
  return epochs;
}

std::vector<NotifyData> NotifyModel::GetNotifies(NotifyType type) const {
  std::vector<NotifyData> ofType;
  for (const Notify& notify : notifies_) {
    if (notify.T == type) ofType.push_back({notify.E, Split(notify.M, '-')});
  }
  return ofType;
}

std::vector<NotifyData> NotifyModel::GetHeroEvoIntroNotifies() const {
  // Fields compare as text and the count must be exact: "10-7-10" matches, "10-7" and "10-7-10-1"
  // don't. The middle field may hold anything.
  return Where(GetNotifies(NotifyType::Hero),
               [](const Fields& fields) { return fields.size() == 3 && fields[0] == "10" && fields[2] == "10"; });
}

std::vector<NotifyData> NotifyModel::GetGuildIntroNotifies() const {
  return Where(GetNotifies(NotifyType::Guild),
               [](const Fields& fields) { return fields.size() == 3 && fields[0] == "0" && fields[2] == "0"; });
}

std::vector<NotifyData> NotifyModel::GetGuildSeasonEndNotifies() const {
  // Here the last field is free, but it must be there: "1-12-0" matches and "1-12" doesn't.
  return Where(GetNotifies(NotifyType::Guild),
               [](const Fields& fields) { return fields.size() == 3 && fields[0] == "1"; });
}

std::vector<NotifyData> NotifyModel::GetArenaEndNotifies() const {
  // The emptiness test must come first, as an empty list has no field 0 to read. The number of
  // fields is otherwise free, unlike in the guild's selections.
  return Where(GetNotifies(NotifyType::Arena),
               [](const Fields& fields) { return !fields.empty() && fields[0] == "1"; });
}

bool StoreNotifyParser::HasNewGiftPackNeedPop() const { return !StoreNotifiesToPop(*model_).empty(); }

std::vector<std::int64_t> StoreNotifyParser::GetAllNeedPopRecommendPackEpochs() const {
  return OfRecommendedPacks(*model_, &StoreNotifyData::Epoch);
}

std::vector<int> StoreNotifyParser::GetAllNeedPopRecommendPackIDs() const {
  return OfRecommendedPacks(*model_, &StoreNotifyData::GoodsID);
}

void DismissNotificationQueueCommand::Send(std::vector<std::int64_t> epochs, Callback<int> onEnd) {
  // No request is sent for an empty list, and `onEnd` runs before Send returns, so the caller must
  // have its own state ready by then.
  if (epochs.empty()) return onEnd(0);
  // The epochs are moved into the request and can't be read after this. The callback is captured
  // by copy, so it outlives this call until the answer comes.
  command_->Send({.Epochs = std::move(epochs)}, [onEnd](const ResultAnswer& answer) { onEnd(answer.Result); });
}

}  // namespace zandrel
