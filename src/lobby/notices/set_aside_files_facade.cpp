#include "lobby/notices/set_aside_files_facade.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/text/markup.h"
#include "framework/files/txt_model.h"
#include "framework/localization/localization.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

// What a file kept, in the player's words: the first row whose part its name holds. A name under "Protocol/",
// "CoolingStore/" or "DownloadSprites/", or beginning with "Get", holds what the servers sent, which comes again.
constexpr std::pair<std::string_view, std::string_view> kKinds[] = {
    {"Purchase", "SavedDataPurchases"},
    {"Mail", "SavedDataMail"},
    {"GuildWar", "SavedDataGuildWar"},
    {"Guild", "SavedDataGuild"},
    {"SeenPlayer", "SavedDataGuild"},
    {"ChatRoom", "SavedDataGuild"},
    {"Contest", "SavedDataContest"},
    {"Challenge", "SavedDataContest"},
    {"Setting", "SavedDataSettings"},
    {"Language", "SavedDataSettings"},
    {"TouchScreen", "SavedDataSettings"},
    {"Mute", "SavedDataSettings"},
    {"ButtonMode", "SavedDataSettings"},
    {"Login", "SavedDataSignIn"},
    {"ServiceAgreement", "SavedDataSignIn"},
    {"DeviceID", "SavedDataDeviceAccount"},
    {"device-id", "SavedDataDeviceAccount"},
    {"Device", "SavedDataSignIn"},
    {"Token", "SavedDataSignIn"},
    {"Version", "SavedDataSignIn"},
    {"Battle", "SavedDataBattle"},
    {"Deploying", "SavedDataBattle"},
    {"RewardPerformance", "SavedDataBattle"},
};

std::string_view KindOf(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  const std::string_view fileName = slash == std::string_view::npos ? name : name.substr(slash + 1);
  if (name.starts_with("Protocol/") || name.starts_with("CoolingStore/") || name.starts_with("DownloadSprites/") ||
      fileName.starts_with("Get"))
    return "SavedDataServerData";
  for (const auto& [part, kind] : kKinds) {
    if (name.find(part) != std::string_view::npos) return kind;
  }
  return "SavedDataSeen";
}

}  // namespace

// One line for each thing kept, in the order first found, naming each of its files; the dialog scrolls a long list.
std::string SetAsideFilesFacade::DescribeFiles(const std::vector<std::string>& names) const {
  std::vector<std::pair<std::string_view, std::string>> kinds;
  for (const std::string& name : names) {
    const std::string_view kind = KindOf(name);
    const auto each = std::ranges::find(kinds, kind, &std::pair<std::string_view, std::string>::first);
    if (each == kinds.end()) {
      kinds.emplace_back(kind, name);
    } else {
      each->second.append(", ").append(name);
    }
  }
  std::string lines;
  for (const auto& [kind, files] : kinds) {
    if (!lines.empty()) lines += '\n';
    lines += texts_->GetTextByKey("SetAsideFilesLine", texts_->GetTextByKey(kind), files);
  }
  return lines;
}

void SetAsideFilesFacade::TellFromEnterGame(Callback<> next) {
  isEntering_ = true;
  if (SetAsideFiles::Untold().empty()) return next();
  Tell_(next);
}

void SetAsideFilesFacade::OnUpdate() {
  if (isEntering_ || messages_->IsOpen() || transit_->CheckIsInBattleRoom()) return;
  if (!SetAsideFiles::Untold().empty()) Tell_({});
}

// The names are told once the player has read them: a notice that a kill ends, or that another message takes the
// place of, is shown again.
void SetAsideFilesFacade::Tell_(Callback<> next) {
  const std::vector<std::string> names = SetAsideFiles::Untold();
  dialogs_->ShowSimpleDialog({.Content = EscapeMarkup(texts_->GetTextByKey("SetAsideFilesInfo", DescribeFiles(names))),
                              .OnClickConfirm = [names, next] {
                                SetAsideFiles::Told(names);
                                next();
                              }});
}

}  // namespace zandrel
