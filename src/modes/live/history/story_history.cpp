/*
 * Shows the story so far as a scrolling list that keeps views only for what is in sight. The
 * presenter goes through the records from newest to oldest and breaks each into numbered entries;
 * the view measures each entry, notes its place and grows the dock upwards, so the newest lies at
 * the bottom. While scrolling, the view asks the presenter by id for entries that come into sight
 * and returns the others to their pools. The id ties together the presenter's entries and the
 * view's places and shown records.
 */
#include "modes/live/history/story_history.h"

#include <algorithm>

#include "engine/widgets/scroll_view.h"
#include "framework/localization/localization.h"
#include "modes/live/story/content_tool.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

REGISTER_VIEW(ChatRecord)
REGISTER_VIEW(AIDrawEventStoryHistoryView)

namespace {

constexpr float kPadding = 14;
constexpr float kTalkerNamePadding = 5;
// The measuring records stand here, out of sight, since they are never returned to their pools.
constexpr Vec2 kFarAway{99999, 99999};

// Indexed by the value of HistoryEntryKind, so the order must follow that enum.
constexpr const char* kRecordTemplates[kHistoryEntryKinds] = {
    "live/history/description", "live/history/dialogue", "live/history/dialogue_no_name", "live/history/action",
    "live/history/comment",     "live/history/donate1",  "live/history/donate2",          "live/history/donate3"};

std::string RemoveSplitSign(std::string_view text) {
  std::string kept;
  // Copied byte by byte: in UTF-8 this byte does not occur inside a longer character, so none is
  // torn.
  std::ranges::copy_if(text, std::back_inserter(kept), [](char byte) { return byte != '|'; });
  return kept;
}

HistoryEntryKind CommentKindOf(CommentType tier) {
  switch (tier) {
    case CommentType::DonateTier1:
      return HistoryEntryKind::PlayerDonateLv1Comment;
    case CommentType::DonateTier2:
      return HistoryEntryKind::PlayerDonateLv2Comment;
    case CommentType::DonateTier3:
      return HistoryEntryKind::PlayerDonateLv3Comment;
    // A free comment, and any type without a tier of its own, gets the plain look.
    default:
      return HistoryEntryKind::PlayerComment;
  }
}

}  // namespace

// Must run before SetContent, which reckons the height and counts the name only while it is
// active. An empty name takes no room.
void ChatRecord::SetName(const std::string& talkerName) {
  talkerName_->SetLiteralText(talkerName);
  talkerName_->GetObject().SetActive(!talkerName.empty());
}

void ChatRecord::SetContent(const std::string& content, bool isPlayersText) {
  chatText_->SetText(
      ContentTool::Breakable(isPlayersText ? ContentTool::LiteralText(content) : ContentTool::HighlightName(content)));
  UpdateElementHeight_();
}

// A name 20 high and a text 60 high give 20 + 5 + 60 + 28 = 113 for the whole record, and 88 for
// the background, which leaves out the name and its gap.
void ChatRecord::UpdateElementHeight_() {
  const float nameBlock = talkerName_->GetObject().IsActive() ? talkerName_->GetSize().y + kTalkerNamePadding : 0;
  elementHeight_ = nameBlock + chatText_->GetPreferredSize().y + 2 * kPadding;
  const Vec2 box = chatTextBg_->Rect().SizeDelta();
  chatTextBg_->Rect().SetSizeDelta({box.x, elementHeight_ - nameBlock});
  GetRect().SetHeight(elementHeight_);
}

void ChatRecord::SetPosY(float y) { GetRect().SetAnchoredPosition({GetRect().AnchoredPosition().x, y}); }

void AIDrawEventStoryHistoryView::SetUpHook_() {
  Object& dock = scrollRect_->Content();
  for (int kind = 0; kind < kHistoryEntryKinds; ++kind) {
    pools_[kind].SetUp(kRecordTemplates[kind], dock);
    // One record of each kind is kept for measuring, as each kind has its own template and the
    // same text may need another height in it.
    ChatRecord& measuring = pools_[kind].Get();
    measuring.GetRect().SetAnchoredPosition(kFarAway);
    measuring_[kind] = Handle<ChatRecord>(measuring);
  }
  scrollRect_->OnScrolled = [this](Vec2) {
    // Off while the list is being built or closed, when a change of the dock's height could report
    // a scroll over half-made places.
    if (isDetectNeedDisplayRecords_) DetectNeedDisplayRecords();
  };
  Hide();
}

void AIDrawEventStoryHistoryView::RegisterOnCloseRecordsButtonClick(Callback<> action) {
  closeRecords_->RegisterOnClick(std::move(action));
}

void AIDrawEventStoryHistoryView::SetTitle(const std::string& text) { title_->SetText(text); }

float AIDrawEventStoryHistoryView::DockHeight() const { return scrollRect_->Content().Rect().Size().y; }

void AIDrawEventStoryHistoryView::SetDockHeight(float height) {
  RectTransform& dock = scrollRect_->Content().Rect();
  dock.SetSizeDelta({dock.SizeDelta().x, height});
}

// Reserves room without making a view. On a dock 300 high, a record of 113 starts at 300 plus the
// padding, and the dock grows by 113 plus the padding, so the next entry lands above it.
void AIDrawEventStoryHistoryView::AddSpace(int id, const HistoryEntry& entry) {
  ChatRecord& measuring = *measuring_[static_cast<int>(entry.Kind)];
  measuring.SetName(entry.TalkerName);
  measuring.SetContent(entry.Content, entry.IsPlayersText);
  const float height = DockHeight();
  recordViewInfos_[id] = {.PosY = height + kItemPadding, .Height = measuring.GetElementHeight()};
  SetDockHeight(height + measuring.GetElementHeight() + kItemPadding);
}

void AIDrawEventStoryHistoryView::AddRecord(int id, const HistoryEntry& entry) {
  const auto info = recordViewInfos_.find(id);
  if (info == recordViewInfos_.end()) return;
  ChatRecord& record = pools_[static_cast<int>(entry.Kind)].Get();
  record.Show();
  record.SetName(entry.TalkerName);
  record.SetContent(entry.Content, entry.IsPlayersText);
  record.SetPosY(info->second.PosY);
  // The measured height is put on again, so the record fills exactly the room kept for it.
  record.GetRect().SetHeight(info->second.Height);
  addedRecords_[id] = Handle<ChatRecord>(record);
}

void AIDrawEventStoryHistoryView::RemoveRecord_(int id) {
  const auto added = addedRecords_.find(id);
  if (added == addedRecords_.end()) return;
  if (added->second) added->second->Return();
  addedRecords_.erase(added);
}

// RemoveRecord_ erases the entry it is given, hence the loop that takes the first one until none
// is left. The dock keeps its height; Reset_ sets that back.
void AIDrawEventStoryHistoryView::Clear() {
  recordViewInfos_.clear();
  while (!addedRecords_.empty()) RemoveRecord_(addedRecords_.begin()->first);
}

void AIDrawEventStoryHistoryView::ScrollToBottom() { scrollRect_->SetVerticalPosition(0); }
void AIDrawEventStoryHistoryView::ScrollToTop() { scrollRect_->SetVerticalPosition(1); }

// What lies between H - Y - V and H - Y above the dock's bottom is in view.
void AIDrawEventStoryHistoryView::DetectNeedDisplayRecords() {
  const float dockHeight = DockHeight();
  const float scrolled = scrollRect_->Offset().y;
  const float viewport = scrollRect_->GetObject().Rect().Size().y;
  const float top = dockHeight - scrolled;
  // With a dock of 1000, an offset of 200 and a viewport of 500, the view spans 300 to 800.
  const float bottom = top - viewport;
  for (const auto& [id, info] : recordViewInfos_) {
    // Partly visible is enough: in a span of 300 to 800, a record from 250 to 363 is inside, and
    // one that starts at 810 is not.
    const bool inside = info.PosY <= top && info.PosY + info.Height >= bottom;
    // The answer comes back through AddRecord, which changes addedRecords_ but not the map walked
    // here, and RemoveRecord_ keeps to the same rule; the loop depends on it.
    if (inside && !addedRecords_.contains(id)) onNeedAddRecordEvent_(id);
    if (!inside) RemoveRecord_(id);
  }
}

std::vector<std::string> AIDrawEventStoryHistoryPresenter::SplitToParagraph(std::string_view text) {
  std::vector<std::string> paragraphs;
  for (std::string& piece : ContentTool::SplitContent(text)) {
    // White space is removed only for the test; a piece that is kept keeps its own.
    if (!ContentTool::RemoveWhiteSpace(piece).empty()) paragraphs.push_back(std::move(piece));
  }
  return paragraphs;
}

void AIDrawEventStoryHistoryPresenter::OpenPanel(const std::vector<StoryRecord>& storyRecords) {
  AIDrawEventStoryHistoryView& view = view_->View();
  view.RegisterOnCloseRecordsButtonClick([this] { ClosePanel(); });
  view.RegisterOnNeedAddRecord([this](int id) { AddRecord_(id); });
  view.Show();
  // Detection stops before the old list is cleared and starts again only when all places are
  // known.
  view.StopDetectNeedDisplayRecords();
  Reset_();
  // Newest first, and nothing ahead of the story.
  for (auto record = storyRecords.rbegin(); record != storyRecords.rend(); ++record) {
    // Skips records with an id beyond the one now playing.
    if (record->ID <= storyBoard_->GetCurrPlayingRecordID()) AnalyzeStoryRecord_(*record);
  }
  // Room above the oldest record too, so that its name is not cut by the list's top edge.
  if (!entries_.empty()) view.SetDockHeight(view.DockHeight() + AIDrawEventStoryHistoryView::kItemPadding);
  view.SetTitle(texts_->GetTextByKey("AIChatChatHistory"));
  // Comes after the last change of height, so the list opens at its newest entry. The explicit
  // pass below fills the first view, for which no scroll may be reported.
  view.ScrollToBottom();
  view.StartDetectNeedDisplayRecords();
  view.DetectNeedDisplayRecords();
}

void AIDrawEventStoryHistoryPresenter::ClosePanel() {
  if (!view_->IsViewInstantiated()) return;
  AIDrawEventStoryHistoryView& view = view_->View();
  view.StopDetectNeedDisplayRecords();
  view.Clear();
  view.Hide();
}

void AIDrawEventStoryHistoryPresenter::Reset_() {
  entries_.clear();
  view_->View().Clear();
  // AddSpace stacks on the present height, so a new list must begin from 0 or it would start above
  // the old one's room.
  view_->View().SetDockHeight(0);
  recordViewID_ = 0;
}

// Entries pile up from the bottom, so each callback adds first what is to be read last.
void AIDrawEventStoryHistoryPresenter::AnalyzeStoryRecord_(const StoryRecord& record) {
  using enum HistoryEntryKind;
  analyzer_.RegisterOnDecisionPointAnalyzed([this](int, const DecisionPoint& point) {
    AddEntry_(
        {.Kind = CharacterDialogue, .Content = RemoveSplitSign(point.Feel), .TalkerName = define_->GetHeroName()});
    // Added after the feeling, so it stands above it and is read first.
    AddEntry_({.Kind = Description, .Content = RemoveSplitSign(point.Action)});
  });
  analyzer_.RegisterOnCommentFeedbackAnalyzed([this](int, const NormalFeedback& feedback) {
    const std::vector<std::string> paragraphs = SplitToParagraph(feedback.Narrate + " " + feedback.Feel);
    // Also guards the loop below, where size() - 1 on an empty vector would wrap round to a huge
    // index.
    if (paragraphs.empty()) return;
    // Runs from the last paragraph down to the second. Of three, 2 and 1 go in without a name and
    // then 0 with it, which reads 0, 1, 2 with the name on top.
    for (size_t i = paragraphs.size() - 1; i >= 1; --i)
      AddEntry_({.Kind = CharacterDialogueNoName, .Content = paragraphs[i]});
    AddEntry_({.Kind = CharacterDialogue, .Content = paragraphs.front(), .TalkerName = define_->GetHeroName()});
  });
  analyzer_.RegisterOnPlayerCommentAnalyzed([this](int, const CommentRecord& comment) {
    // A comment lacking its name or its words gets no entry and uses up no id.
    if (comment.Name.empty() || comment.Content.empty()) return;
    AddEntry_({.Kind = CommentKindOf(comment.T),
               .Content = comment.Content,
               .TalkerName = comment.Name,
               .IsPlayersText = true});
  });
  analyzer_.Analyze(record);
}

void AIDrawEventStoryHistoryPresenter::AddEntry_(HistoryEntry entry) {
  const int id = ++recordViewID_;
  // The view measures the entry before it is moved into entries_, after which the local one is no
  // longer fit to read.
  view_->View().AddSpace(id, entry);
  entries_[id] = std::move(entry);
}

void AIDrawEventStoryHistoryPresenter::AddRecord_(int id) {
  const auto entry = entries_.find(id);
  if (entry != entries_.end()) view_->View().AddRecord(id, entry->second);
}

}  // namespace zandrel
