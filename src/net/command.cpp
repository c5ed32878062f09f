/*
 * Connects the typed commands to the lanes that send them, and keeps the list of calls. Commands
 * join the list during start-up; later each Send fills an empty player id and language, and Send_
 * hands the JSON, its reader and the callbacks to the command's lane.
 */
#include "net/command.h"

#include <algorithm>

#include "framework/localization/language.h"
#include "net/lanes.h"
#include "net/protocol_hooks.h"

namespace zandrel {
namespace {

// Built on first use, since commands join during static initialisation, whose order across source
// files is not fixed.
std::vector<ListedCall>& Calls() {
  static std::vector<ListedCall> calls;
  return calls;
}

}  // namespace

const std::vector<ListedCall>& EveryCall() { return Calls(); }

bool JoinEveryCall(ListedCall call) {
  // A path joins once: a second command with the same path leaves the first entry and its kind.
  if (std::ranges::none_of(Calls(), [&](const ListedCall& each) { return each.Path == call.Path; })) {
    Calls().push_back(call);
  }
  return true;
}

ProtocolCommandBase::ProtocolCommandBase(std::string_view path, Server server, Lane lane, CallKind kind)
    : url_(HostDefine::BaseUrl(server).append(path)), path_(path), lane_(lane), kind_(kind) {}

ProtocolCommandBase::~ProtocolCommandBase() = default;

void ProtocolCommandBase::Send_(std::string json, AnswerReader read, ErrorCallback onError,
                                Callback<> onServerFailure) {
  lanes_->AddSendCmd(lane_, {.Package = {url_, std::move(json)},
                             .Read = std::move(read),
                             .OnError = std::move(onError),
                             .Kind = kind_,
                             .OnServerFailure = std::move(onServerFailure),
                             .Path = path_});
}

void ProtocolCommandBase::FillPlayerId_(std::string& playerId) const {
  // Without a hook, an empty id stays empty.
  if (playerId.empty() && hooks_->PlayerId) playerId = hooks_->PlayerId();
}

void ProtocolCommandBase::FillLang_(std::string& lang) const {
  if (lang.empty()) lang = LanguageSetting::GetLanguageAbbreviation();
}

}  // namespace zandrel
