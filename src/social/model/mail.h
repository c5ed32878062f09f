// The mails that the client has fetched, kept in AccountData/Mail.txt so that only new ones are downloaded, and the
// states of the last answer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/files/txt_model.h"
#include "framework/localization/language.h"
#include "net/protocols/social/mail.h"

namespace zandrel {

class GameDateTimeRegulator;

struct MailInfo {
  zandrel::Language Language = zandrel::Language::None;  // In which it was fetched.
  zandrel::MailContent MailContent;
  RECORD(Language, MailContent)
};

// The cache, in the order in which the mails were first recorded.
class MailTxtModel : public TxtModel<std::vector<MailInfo>> {
 public:
  MailTxtModel() : TxtModel("Mail.txt", FileForm::Items, {}, kMostKeptAnswerBytes) {}

  // The lobby's red dot: some mail waits.
  bool IsNeedToTip() const { return !Load().empty(); }
  std::vector<MailInfo> GetMailInfos() const { return Load(); }
  std::optional<MailInfo> GetMailInfo(int mailId) const;
  // Replaces an id's content in place, else appends.
  void RecordMail(const MailContent& content, Language language) const;
  void RemoveMails(const std::vector<int>& mailIds) const;
  void ClearMail() const { Save({}); }
};

// What the last state answer said, and which mails are still to be fetched. Lives as long as the scene.
class MailStateModel {
 public:
  static constexpr bool kAutoBind = true;

  // Empty when the last answer didn't list it.
  std::string GetMailExpiredTime(int mailId) const;
  const std::vector<int>& GetNeedReceiveMailIDs() const { return needReceive_; }

  // Applies a state answer to the cache: drops what is claimed, expired or no longer listed, and notes what is new.
  void OnStateAnswer(const GetMailStateResultPackage& answer, const MailTxtModel& cache,
                     const GameDateTimeRegulator& clock);
  void ClearNeedReceive() { needReceive_.clear(); }

 private:
  std::vector<MailStateInfo> states_;
  std::vector<int> needReceive_;
};

}  // namespace zandrel
