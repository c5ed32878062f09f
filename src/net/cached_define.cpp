#include "net/cached_define.h"

#include <algorithm>

#include "engine/base/log.h"
#include "framework/files/files.h"
#include "framework/localization/language.h"

namespace zandrel {
namespace {

const std::string kCacheFolder = "Protocol/";

}  // namespace

BasePersistentQueueCommand::BasePersistentQueueCommand(DefineFile file, std::string_view callPath)
    : file_(std::move(file)) {
  if (file_.Name.empty()) file_.Name = std::string(callPath) + ".txt";
}

void BasePersistentQueueCommand::ExecuteWithTryLoadFileFirst() {
  if (!TryLoad_()) return Execute();
  isValid_ = true;
  onEnd_();
}

// The folder holds one folder a language, each holding the define's file in that language.
void BasePersistentQueueCommand::ForceUpdate() {
  if (file_.LanguageFolder.empty()) return File_().DeleteFile();
  const auto isLanguage = [](std::string_view within, std::string_view name) {
    return within.empty() && std::ranges::any_of(EnumValues<Language>(), [&](Language language) {
             return LanguageSetting::GetLanguageAbbreviation(language) == name;
           });
  };
  EmptyOwnFolder(AccountDataPath(kCacheFolder + file_.LanguageFolder),
                 {.IsFolder = isLanguage, .IsFile = [&](std::string_view within, std::string_view name) {
                    return isLanguage("", within) && name == file_.Name;
                  }});
}

bool BasePersistentQueueCommand::ReadFile_(ValueRef items) const {
  return File_().TryParseFirstLine([&](const std::string& line) { detail::DecodeLine(line, items, file_.Form); });
}

// A cache that cannot be written costs a request at the next start; it must not stop this one.
void BasePersistentQueueCommand::WriteFile_(ValueRef items, bool isRefusal) const {
  Guarded([&] { isRefusal ? File_().DeleteFile() : File_().WriteLines({detail::EncodeLine(items, file_.Form)}); });
}

std::string BasePersistentQueueCommand::Language_() { return LanguageSetting::GetLanguageAbbreviation(); }

LocalFile BasePersistentQueueCommand::File_() const {
  const std::string folder = file_.LanguageFolder.empty() ? "" : file_.LanguageFolder + "/" + Language_() + "/";
  return LocalFile(kCacheFolder + folder + file_.Name, kMostKeptAnswerBytes);
}

void QueuePersistentCommandSequenceTrigger::Execute() {
  if (queue_.empty()) return onEnd_();
  queue_.front()->RegisterOnEndOfExecuted({this, &QueuePersistentCommandSequenceTrigger::OnDefineEnded_});
  queue_.front()->Execute();
}

void QueuePersistentCommandSequenceTrigger::OnDefineEnded_() {
  // A define is shared: it may end again later for a feature that ran it without registering.
  if (queue_.empty()) return;
  queue_.pop_front();
  Execute();
}

}  // namespace zandrel
