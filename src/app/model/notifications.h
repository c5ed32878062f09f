// The one-shot notices that the server keeps for the player, the selections that features ask for, and their calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/protocols/lobby/notifications.h"
#include "net/steps.h"

namespace zandrel {

struct NotifyData {
  std::int64_t Epoch = 0;
  std::vector<std::string> Messages;  // The notice's text, split at every "-".
};

std::vector<std::int64_t> EpochsOf(const std::vector<NotifyData>& notifies);

// Every selection is in the server's order. A dismissed notice stays until the list is requested again.
class NotifyModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetNotifications(std::vector<Notify> notifies) { notifies_ = std::move(notifies); }

  std::vector<NotifyData> GetNotifies(NotifyType type) const;
  std::vector<NotifyData> GetStoreNotifies() const { return GetNotifies(NotifyType::Store); }
  std::vector<NotifyData> GetHeroEvoIntroNotifies() const;
  std::vector<NotifyData> GetGuildIntroNotifies() const;
  // In these two, field 1 is the id of the season that ended.
  std::vector<NotifyData> GetGuildSeasonEndNotifies() const;
  std::vector<NotifyData> GetArenaEndNotifies() const;

 private:
  std::vector<Notify> notifies_;
};

class StoreNotifyParser {
 public:
  static constexpr bool kAutoBind = true;

  bool HasNewGiftPackNeedPop() const;
  std::vector<std::int64_t> GetAllNeedPopRecommendPackEpochs() const;
  std::vector<int> GetAllNeedPopRecommendPackIDs() const;

 private:
  Inject<NotifyModel> model_;
};

class GetNotificationQueueCommand : public RequestStep<GetNotificationCommand> {
  void Store_(const Result& result) override { model_->SetNotifications(result.Notifications); }

  Inject<NotifyModel> model_;
};

class DismissNotificationQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  // `onEnd` gets the answer's result; with nothing to dismiss, 0 at once.
  void Send(std::vector<std::int64_t> epochs, Callback<int> onEnd = {});

 private:
  Inject<DismissNotificationCommand> command_;
};

}  // namespace zandrel
