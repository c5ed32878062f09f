/*
 * Compares the server's mail states with the cached mails in both directions. Cached mails that
 * the server no longer lists, or whose state says they are gone, leave the cache; listed mails
 * that the cache lacks are noted in `needReceive_`.
 */
#include "social/model/mail.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "engine/base/checked.h"

namespace zandrel {

std::optional<MailInfo> MailTxtModel::GetMailInfo(int mailId) const {
  for (MailInfo& mail : Load()) {
    if (mail.MailContent.MailID == mailId) return std::move(mail);
  }
  return std::nullopt;
}

void MailTxtModel::RecordMail(const MailContent& content, Language language) const {
  // Keeps one entry for each id: a mail recorded again takes the place of the old one, a new one
  // goes to the end.
  Update([&](std::vector<MailInfo>& mails) {
    const auto cached =
        std::ranges::find(mails, content.MailID, [](const MailInfo& mail) { return mail.MailContent.MailID; });
    if (cached == mails.end()) return mails.push_back({language, content});
    *cached = {language, content};
  });
}

void MailTxtModel::RemoveMails(const std::vector<int>& mailIds) const {
  Update([&](std::vector<MailInfo>& mails) {
    std::erase_if(mails, [&](const MailInfo& mail) { return Contains(mailIds, mail.MailContent.MailID); });
  });
}

// Empty when the last answer has no state for the mail.
std::string MailStateModel::GetMailExpiredTime(int mailId) const {
  const MailStateInfo* state = FindBy(states_, &MailStateInfo::MailID, mailId);
  return state ? state->ExpiredTime : std::string();
}

void MailStateModel::OnStateAnswer(const GetMailStateResultPackage& answer, const MailTxtModel& cache,
                                   const GameDateTimeRegulator& clock) {
  needReceive_.clear();
  states_ = answer.Mails;
  std::vector<MailInfo> mails = cache.GetMailInfos();
  // Mails fetched in another language are fetched again.
  if (!mails.empty() && mails.front().Language != LanguageSetting::GetLanguage()) {
    // The first mail's language stands for the whole cache. The local copy must be cleared as
    // well, or the mails would still count as cached below and not be fetched again.
    cache.ClearMail();
    mails.clear();
  }
  std::vector<int> dropped;
  for (const MailInfo& mail : mails) {
    if (!FindBy(states_, &MailStateInfo::MailID, mail.MailContent.MailID)) dropped.push_back(mail.MailContent.MailID);
  }
  for (const MailStateInfo& state : states_) {
    const bool isCached =
        std::ranges::any_of(mails, [&](const MailInfo& mail) { return mail.MailContent.MailID == state.MailID; });
    // A mail without a time to come is gone at once.
    const bool isGone = state.State == 1 || clock.GetRemainSecondWithServerTime(state.ExpiredTime) < 1;
    // State 1 or less than one second left: a mail with 1 second to go stays, one with 0 is
    // dropped. An id that is not cached may be dropped too, which removes nothing.
    if (isGone) {
      dropped.push_back(state.MailID);
    } else if (!isCached && !Contains(needReceive_, state.MailID)) {
      needReceive_.push_back(state.MailID);
    }
  }
  // All removals go into one update, and the cache is left alone when there are none.
  if (!dropped.empty()) cache.RemoveMails(dropped);
}

}  // namespace zandrel
