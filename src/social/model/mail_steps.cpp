/*
 * Runs two steps over the shared state model: the first applies the server's state answer, and the
 * second fetches the ids that the model then lists as needed, records them in the cache and clears
 * the list.
 */
#include "social/model/mail_steps.h"

#include "app/model/game_clock.h"
#include "engine/base/checked.h"

namespace zandrel {

void GetMailStateQueueCommand::Execute() {
  // The difference turns negative as time passes: 0.4 seconds after an answer it is -0.4, above
  // -1, so nothing is sent.
  if (lastAnswer_ && (*lastAnswer_ - clock_->GetAccuracyServerTime()).TotalSeconds() > -1) return onEnd_();
  command_->Send({}, [this](const GetMailStateResultPackage& answer) {
    model_->OnStateAnswer(answer, cache_, *clock_);
    lastAnswer_ = clock_->GetAccuracyServerTime();
    onEnd_();
  });
}

void GetMailContentQueueCommand::Execute() {
  if (model_->GetNeedReceiveMailIDs().empty()) return onEnd_();
  command_->Send({.MailIDList = model_->GetNeedReceiveMailIDs()}, [this](const GetMailContentResultPackage& answer) {
    for (const MailContent& content : answer.MailContentList) {
      // Only what was asked for, and still listed.
      if (Contains(model_->GetNeedReceiveMailIDs(), content.MailID))
        cache_.RecordMail(content, LanguageSetting::GetLanguage());
    }
    model_->ClearNeedReceive();
    onEnd_();
  });
}

}  // namespace zandrel
