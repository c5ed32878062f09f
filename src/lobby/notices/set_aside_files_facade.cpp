#include "lobby/notices/set_aside_files_facade.h"

#include <string_view>
#include <utility>

#include "engine/text/markup.h"
#include "framework/files/files.h"
#include "framework/localization/localization.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

// So many files are named; the others are counted.
constexpr std::size_t kNamedFiles = 6;

// What a file kept, in the player's words: the first row whose part its name holds. A name under "Protocol/",
// "CoolingStore/" or "DownloadSprites/", or beginning with "Get", holds what the servers sent, which comes again.
constexpr std::pair<std::string_view, std::string_view> kKinds[] = {
    {"Purchase", "SavedDataPurchases"},      {"Mail", "SavedDataMail"},
    {"GuildWar", "SavedDataGuildWar"},       {"Guild", "SavedDataGuild"},
    {"SeenPlayer", "SavedDataGuild"},        {"ChatRoom", "SavedDataGuild"},
    {"Contest", "SavedDataContest"},         {"Challenge", "SavedDataContest"},
    {"Setting", "SavedDataSettings"},        {"Language", "SavedDataSettings"},
    {"TouchScreen", "SavedDataSettings"},    {"Mute", "SavedDataSettings"},
    {"ButtonMode", "SavedDataSettings"},     {"Login", "SavedDataSignIn"},
    {"ServiceAgreement", "SavedDataSignIn"}, {"DeviceID", "SavedDataDeviceAccount"},
    {"Device", "SavedDataSignIn"},           {"Token", "SavedDataSignIn"},
    {"Version", "SavedDataSignIn"},          {"Battle", "SavedDataBattle"},
    {"Deploying", "SavedDataBattle"},        {"RewardPerformance", "SavedDataBattle"},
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

std::string SetAsideFilesFacade::DescribeFiles(const std::vector<std::string>& names) const {
  std::string lines;
  for (std::size_t index = 0; index < names.size() && index < kNamedFiles; ++index) {
    lines += texts_->GetTextByKey("SetAsideFilesLine", texts_->GetTextByKey(KindOf(names[index])), names[index]);
    lines += '\n';
  }
  if (names.size() > kNamedFiles) lines += texts_->GetTextByKey("SetAsideFilesMore", names.size() - kNamedFiles);
  if (lines.ends_with('\n')) lines.pop_back();
  return lines;
}

void SetAsideFilesFacade::TellFromEnterGame(Callback<> next) {
  isEntering_ = true;
  const std::vector<std::string> names = SetAsideFiles::TakeUntold();
  if (names.empty()) return next();
  dialogs_->ShowSimpleDialog({.Content = EscapeMarkup(texts_->GetTextByKey("SetAsideFilesInfo", DescribeFiles(names))),
                              .OnClickConfirm = next});
}

void SetAsideFilesFacade::OnUpdate() {
  if (isEntering_ || messages_->IsOpen() || transit_->CheckIsInBattleRoom()) return;
  const std::vector<std::string> names = SetAsideFiles::TakeUntold();
  if (names.empty()) return;
  dialogs_->ShowSimpleDialog(
      {.Content = EscapeMarkup(texts_->GetTextByKey("SetAsideFilesInfo", DescribeFiles(names)))});
}

}  // namespace zandrel
