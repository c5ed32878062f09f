/*
 * Finds the notices due at a store visit, saves them as shown, then opens them one at a time, each
 * from the callback of the one before.
 */
#include "store/page/store_messages.h"

#include <algorithm>

#include "store/evolve/evolve_store_facade.h"
#include "store/model/evolve_store_parser.h"

namespace zandrel {

const std::vector<StoreMsgType>& StoreMsgTxtModel::GetShowedMsgs() {
  // The file is read once, and Save keeps this copy in step with it.
  if (!msgs_) msgs_ = file_.Load();
  return *msgs_;
}

bool StoreMsgTxtModel::IsShowed(StoreMsgType type) { return std::ranges::count(GetShowedMsgs(), type) > 0; }

void StoreMsgTxtModel::Save(const std::vector<StoreMsgType>& types) {
  file_.Save(types);
  msgs_ = types;
}

void StoreMsgHandler::Check() {
  if (!shown_->IsShowed(StoreMsgType::EvolveStoreUnlock) && evolveStore_->IsStoreUnlocked())
    queue_.push_back(StoreMsgType::EvolveStoreUnlock);
  if (queue_.empty()) return;
  // Counted as shown from now on, before it is on screen.
  std::vector<StoreMsgType> shown = shown_->GetShowedMsgs();
  // Adds to the saved list, so types shown earlier stay in it and none is entered twice.
  for (const StoreMsgType type : queue_) {
    if (std::ranges::count(shown, type) == 0) shown.push_back(type);
  }
  shown_->Save(shown);
  ShowNext_();
}

void StoreMsgHandler::ShowNext_() {
  if (queue_.empty()) return;
  const StoreMsgType type = queue_.front();
  queue_.pop_front();
  if (type == StoreMsgType::EvolveStoreUnlock) evolve_->OpenUnlockNotice([this] { ShowNext_(); });
}

}  // namespace zandrel
