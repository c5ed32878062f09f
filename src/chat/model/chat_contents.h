// What the chat pickers offer, page by page: the player's emoticons, and the battle's quick messages.
#pragma once

#include <string>
#include <vector>

#include "framework/files/csv_table.h"

namespace zandrel {

struct BattleChatMsgDefine {
  int ID = 0;
  float DisplayDuration = 0;
  std::string Msg;
};

// An unknown id has no text and no duration.
class BattleChatMsgDefineTable : public DefineTable<BattleChatMsgDefine, &BattleChatMsgDefine::ID> {
 public:
  static constexpr bool kAutoBind = true;

  void LoadLocalization();
  // Spectators have messages of their own.
  std::vector<int> GetIds(bool isSpectate) const;
  std::string GetMsg(int id) const { return Find(id) ? Find(id)->Msg : ""; }
  float GetMsgDisplayDuration(int id) const { return Find(id) ? Find(id)->DisplayDuration : 0; }
};

// Pages of ids, numbered from 1. Paging wraps at both ends, and the page outlasts the picker's closing.
class ChatPagesModel {
 public:
  void GoToFirstPage() { currentPage_ = 1; }
  void GoToLastPage() { currentPage_ = GetTotalPageAmount(); }
  void GoToNextPage() { currentPage_ = currentPage_ % GetTotalPageAmount() + 1; }
  void GoToPreviousPage() { currentPage_ = currentPage_ > 1 ? currentPage_ - 1 : GetTotalPageAmount(); }

  int GetTotalPageAmount() const { return Count(pages_); }
  std::string GetCurrentPageText() const { return Format("{0} / {1}", currentPage_, GetTotalPageAmount()); }
  const std::vector<int>& GetCurrentPageIds() const { return At(pages_, currentPage_ - 1); }

 protected:
  using Pages = std::vector<std::vector<int>>;

  // `ids` are spread over further pages after `pages`.
  void SetPages_(Pages pages, const std::vector<int>& ids, int perPage);

 private:
  Pages pages_{1};
  int currentPage_ = 1;
};

// The first page holds the equipped emoticons. All pickers of a scene share it.
class ChatEmoticonModel : public ChatPagesModel {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kPerPage = 8;

  void Initialize(const std::vector<int>& applied, const std::vector<int>& inBag) {
    SetPages_({applied}, inBag, kPerPage);
  }
};

class ChatMsgModel : public ChatPagesModel {
 public:
  static constexpr int kPerPage = 6;

  void Initialize(bool isSpectate, const std::vector<int>& messageIds);

 private:
  bool isSpectate_ = false;
};

}  // namespace zandrel
