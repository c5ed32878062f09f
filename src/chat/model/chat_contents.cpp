/*
 * Reads the battle's quick messages from the localized table and deals ids out to the pages that
 * the chat pickers turn.
 */
#include "chat/model/chat_contents.h"

#include "framework/localization/language.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

constexpr int kFirstSpectatorMessage = 1000;

}  // namespace

void BattleChatMsgDefineTable::LoadLocalization() {
  Load(
      LanguageSetting::GetLocalizationRootPath() + "/BattleChatMsg/LocalizationBattleChatMsg.csv",
      [](const CsvRow& row) {
        return BattleChatMsgDefine{row.Int(0), row.Float(1), Replace(Replace(row.Text(2), "\t", "\u00A0"), "\\c", ",")};
      });
}

std::vector<int> BattleChatMsgDefineTable::GetIds(bool isSpectate) const {
  std::vector<int> ids;
  for (const BattleChatMsgDefine& define : Rows()) {
    if ((define.ID >= kFirstSpectatorMessage) == isSpectate) ids.push_back(define.ID);
  }
  return ids;
}

void ChatPagesModel::SetPages_(Pages pages, const std::vector<int>& ids, int perPage) {
  for (int index = 0; index < Count(ids); ++index) {
    // With 8 to a page, indexes 0 and 8 each open a page, so ids never join a page passed in.
    if (index % perPage == 0) pages.emplace_back();
    pages.back().push_back(ids[index]);
  }
  // An empty page still counts as one, which keeps GoToNextPage from dividing by zero.
  if (pages.empty()) pages.emplace_back();
  pages_ = std::move(pages);
  // The page stays as it was unless the new list is too short for it.
  if (currentPage_ > GetTotalPageAmount()) GoToFirstPage();
}

void ChatMsgModel::Initialize(bool isSpectate, const std::vector<int>& messageIds) {
  if (isSpectate != isSpectate_) GoToFirstPage();
  isSpectate_ = isSpectate;
  SetPages_({}, messageIds, kPerPage);
}

}  // namespace zandrel
