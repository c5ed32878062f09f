// Notices that the store page shows once for each account as the player enters it.
#pragma once

#include <deque>
#include <vector>

#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"

namespace zandrel {

class EvolveStoreFacade;
class EvolveStoreParser;

enum class StoreMsgType { EvolveStoreUnlock };
ENUM_NAMES(StoreMsgType, EvolveStoreUnlock)

class StoreMsgTxtModel {
 public:
  static constexpr bool kAutoBind = true;

  bool IsShowed(StoreMsgType type);
  void Save(const std::vector<StoreMsgType>& types);
  const std::vector<StoreMsgType>& GetShowedMsgs();
  // At a logout.
  void DeleteFile() const { file_.DeleteFile(); }

 private:
  TxtModel<std::vector<StoreMsgType>> file_{"StoreMsg.txt"};
  std::optional<std::vector<StoreMsgType>> msgs_;  // Read at the first question.
};

class StoreMsgHandler {
 public:
  // At the first visit's end and at every later visit.
  void Check();

 private:
  void ShowNext_();

  Inject<StoreMsgTxtModel> shown_;
  Inject<EvolveStoreParser> evolveStore_;
  Inject<EvolveStoreFacade> evolve_;
  std::deque<StoreMsgType> queue_;
};

}  // namespace zandrel
