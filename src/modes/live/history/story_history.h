// The story so far, read back: every entry is measured and its place reserved in the scroll's dock, and only those
// in view are given a record, from a pool per kind, which goes back when it scrolls out.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "framework/view/view.h"
#include "framework/view/view_factory.h"
#include "framework/view/view_pool.h"
#include "modes/live/model/live_models.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class LocalizationTextDefineModel;

// The kinds of entry, each with its own record template.
enum class HistoryEntryKind {
  Description,
  CharacterDialogue,
  CharacterDialogueNoName,
  Action,
  PlayerComment,
  PlayerDonateLv1Comment,
  PlayerDonateLv2Comment,
  PlayerDonateLv3Comment,
};
inline constexpr int kHistoryEntryKinds = 8;

// What an entry shows. A player's name and words are kept apart, and drawn as typed.
struct HistoryEntry {
  HistoryEntryKind Kind = HistoryEntryKind::Description;
  std::string Content;
  std::string TalkerName;
  bool IsPlayersText = false;
};

// One record of the history: a talker's name over a text in its box.
class ChatRecord : public PooledView {
 public:
  void SetName(const std::string& talkerName);
  void SetContent(const std::string& content, bool isPlayersText);
  float GetElementHeight() const { return elementHeight_; }
  void SetPosY(float y);

 private:
  void UpdateElementHeight_();

  Child<UITextView> chatText_{this, "text"};
  Child<Object> chatTextBg_{this, "box"};
  Child<UITextView> talkerName_{this, "name"};
  float elementHeight_ = 0;
};

// Template live/story_history.
class AIDrawEventStoryHistoryView : public UIViewBase {
 public:
  // Room between two records, and above the first, so that a record's name stands clear of the box above it.
  static constexpr float kItemPadding = 26;

  struct RecordViewInfo {
    float PosY = 0;
    float Height = 0;
  };

  void RegisterOnCloseRecordsButtonClick(Callback<> action);
  void RegisterOnNeedAddRecord(Callback<int> action) { onNeedAddRecordEvent_ = std::move(action); }
  void SetTitle(const std::string& text);
  // Reserves the entry's place, above those given out before it.
  void AddSpace(int id, const HistoryEntry& entry);
  void AddRecord(int id, const HistoryEntry& entry);
  void StartDetectNeedDisplayRecords() { isDetectNeedDisplayRecords_ = true; }
  void StopDetectNeedDisplayRecords() { isDetectNeedDisplayRecords_ = false; }
  void Clear();
  void SetDockHeight(float height);
  void ScrollToBottom();
  void ScrollToTop();
  void DetectNeedDisplayRecords();

  float DockHeight() const;
  const std::map<int, RecordViewInfo>& ReservedRecords() const { return recordViewInfos_; }
  int ShownRecordCount() const { return static_cast<int>(addedRecords_.size()); }
  bool IsShown(int id) const { return addedRecords_.contains(id); }

 private:
  void SetUpHook_() override;
  void RemoveRecord_(int id);

  Child<UITextView> title_{this, "title"};
  Child<UIButtonView> closeRecords_{this, "close"};
  Child<ScrollView> scrollRect_{this, "records"};
  ViewPool<ChatRecord> pools_[kHistoryEntryKinds];
  Handle<ChatRecord> measuring_[kHistoryEntryKinds];
  std::map<int, RecordViewInfo> recordViewInfos_;  // Ids rise in the order they were reserved.
  std::map<int, Handle<ChatRecord>> addedRecords_;
  Callback<int> onNeedAddRecordEvent_;
  bool isDetectNeedDisplayRecords_ = false;
};

class AIDrawEventStoryHistoryPresenter {
 public:
  void OpenPanel(const std::vector<StoryRecord>& storyRecords);
  void ClosePanel();
  // The pieces between the bars that hold more than blanks.
  static std::vector<std::string> SplitToParagraph(std::string_view text);

 private:
  void Reset_();
  void AnalyzeStoryRecord_(const StoryRecord& record);
  void AddEntry_(HistoryEntry entry);
  void AddRecord_(int id);

  Inject<IAssetKeyViewFactory<AIDrawEventStoryHistoryView>> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<AIDrawEventDefine> define_;
  Inject<StoryBoard> storyBoard_;
  StoryRecordAnalyzer analyzer_;
  std::map<int, HistoryEntry> entries_;
  int recordViewID_ = 0;
};

}  // namespace zandrel
