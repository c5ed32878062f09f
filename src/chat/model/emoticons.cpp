/*
 * Keeps the owned emoticons sorted by slot, tells the equipped from those in the bag, and records
 * in a text file which new ones were looked at. A server answer replaces the whole list and is
 * then compared with the earlier one to find what was added. The hint methods load the file on
 * every call and save it after a change.
 */
#include "chat/model/emoticons.h"

#include <algorithm>

#include "chat/model/emoticon_setting_table.h"
#include "engine/base/checked.h"
#include "framework/text/format.h"

namespace zandrel {

void GetEmoticonInfoProtocolModel::SetPackage(const GetEmoticonInfoResultPackage& package) {
  emoticons_ = package.Emoticons;
  // The bag's -1 sorts ahead of slots from 0, and a stable sort keeps the bag's own order.
  std::ranges::stable_sort(emoticons_, {}, &EmoticonState::SlotIndex);
}

void GetEmoticonInfoProtocolModel::SetSwapEmoticonFromProtocol(int slotIndex, int emoticonId) {
  for (EmoticonState& emoticon : emoticons_) {
    // Emptying the slot comes first, so an emoticon put where it already sits goes to the bag and
    // straight back. With A in slot 0 and B in slot 2, putting B in 0 sends A to the bag and
    // leaves slot 2 empty.
    if (emoticon.SlotIndex == slotIndex) emoticon.SlotIndex = kEmoticonInBag;
    if (emoticon.EmoticonID == emoticonId) emoticon.SlotIndex = slotIndex;
  }
  std::ranges::stable_sort(emoticons_, {}, &EmoticonState::SlotIndex);
}

std::vector<int> EmoticonParser::GetNotOwnedEmoticonIds() const {
  std::vector<int> ids = settings_->GetAllIds();
  std::erase_if(ids, [this](int id) { return FindBy(model_->GetAllEmoticons(), &EmoticonState::EmoticonID, id); });
  return ids;
}

std::string EmoticonParser::GetOwnedFormat() const {
  return Format("{0}/{1}", Count(model_->GetAllEmoticons()), Count(settings_->GetAllIds()));
}

std::vector<int> EmoticonParser::Owned_(bool inBag) const {
  std::vector<int> ids;
  for (const EmoticonState& emoticon : model_->GetAllEmoticons()) {
    if ((emoticon.SlotIndex == kEmoticonInBag) == inBag) ids.push_back(emoticon.EmoticonID);
  }
  return ids;
}

void HintNewEmoticonTxtModel::WriteNewEmoticonData(int emoticonId) const {
  HintNewEmoticonData hints = Load();
  // A known id keeps its mark, so one already looked at doesn't turn new again.
  if (FindBy(hints.Emoticons, &EmoticonLookState::EmoticonId, emoticonId)) return;
  hints.Emoticons.push_back({emoticonId, false});
  Save(hints);
}

void HintNewEmoticonTxtModel::SetEmoticonLooked(int emoticonId) const {
  HintNewEmoticonData hints = Load();
  EmoticonLookState* hint = FindBy(hints.Emoticons, &EmoticonLookState::EmoticonId, emoticonId);
  if (!hint) return;
  hint->IsPressed = true;
  Save(hints);
}

bool HintNewEmoticonTxtModel::IsEmoticonNew(int emoticonId) const {
  const HintNewEmoticonData hints = Load();
  const EmoticonLookState* hint = FindBy(hints.Emoticons, &EmoticonLookState::EmoticonId, emoticonId);
  return hint && !hint->IsPressed;
}

bool HintNewEmoticonTxtModel::IsAnyEmoticonNew() const {
  return !std::ranges::all_of(Load().Emoticons, &EmoticonLookState::IsPressed);
}

void GetEmoticonInfoQueueCommand::Store_(const Result& result) {
  // A copy, because SetPackage overwrites the list that the model returns by reference.
  const std::vector<EmoticonState> known = model_->GetAllEmoticons();
  model_->SetPackage(result);
  // Without an earlier list everything would count as new.
  if (known.empty()) return;
  for (const EmoticonState& emoticon : model_->GetAllEmoticons()) {
    if (!FindBy(known, &EmoticonState::EmoticonID, emoticon.EmoticonID))
      hints_.WriteNewEmoticonData(emoticon.EmoticonID);
  }
}

}  // namespace zandrel
