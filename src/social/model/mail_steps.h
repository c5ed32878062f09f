// The steps that keep the mails' states and the cache up to date.
#pragma once

#include <optional>

#include "framework/time/date_time.h"
#include "net/protocols/social/mail.h"
#include "net/steps.h"
#include "social/model/mail.h"

namespace zandrel {

class GameDateTimeRegulator;

// Asks for the states at most once a second; a call within that second ends at once.
class GetMailStateQueueCommand : public BaseContinuouslySendQueuedCommand {
 public:
  void Execute() override;

 private:
  Inject<GetMailStateCommand> command_;
  Inject<MailStateModel> model_;
  Inject<GameDateTimeRegulator> clock_;
  MailTxtModel cache_;
  std::optional<DateTime> lastAnswer_;
};

// Fetches the contents that the states named as new, in the current language.
class GetMailContentQueueCommand : public BaseContinuouslySendQueuedCommand {
 public:
  void Execute() override;

 private:
  Inject<GetMailContentCommand> command_;
  Inject<MailStateModel> model_;
  MailTxtModel cache_;
};

}  // namespace zandrel
