/*
 * Turns cached messages into chat rows and the typed line into a message to send. The room
 * presenter remembers the last speaker and the time of the last message added: the first groups
 * rows that follow each other, the second tells the refresh where to go on. Messages therefore
 * have to be added oldest first. The input field's presenter trims the text and hands it to its
 * callback, without sending it itself.
 */
#include "social/guild/chat/guild_chat_presenters.h"

#include "framework/localization/localization.h"
#include "framework/text/strings.h"
#include "social/guild/chat/guild_chat_rows.h"
#include "social/guild/chat/guild_chat_views.h"

namespace zandrel {

void GuildChatRoomPresenter::SetUp() {
  guildChatRoomView_->SetUp();
  guildChatRoomView_->SetTitle(localizationTextDefineModel_->GetTextByKey("GuildChatroom"));
}

void GuildChatRoomPresenter::Show() { guildChatRoomView_->Show(); }

void GuildChatRoomPresenter::Hide() { guildChatRoomView_->Hide(); }

void GuildChatRoomPresenter::ClearAll() {
  // The speaker and the time are reset with the rows; otherwise the rebuilt room would start in
  // the middle of a group and skip messages up to the old time.
  lastSpeaker_.clear();
  lastDisplayMsgTime_ = kDefaultLastTime;
  guildChatRoomView_->ClearAll();
}

void GuildChatRoomPresenter::AddContent(const GuildMessage& message) {
  // Set even for a bulletin change, which gets no row: otherwise the next refresh would take that
  // message for a new one again.
  lastDisplayMsgTime_ = message.InsertTime;
  if (message.Type == static_cast<int>(GuildMessageType::UpdateBulletin)) return;
  const bool sameSpeaker = lastSpeaker_ == message.PTag;
  lastSpeaker_ = message.PTag;
  // When one speaker goes on, the time on the row before is cleared. For A, A, B the second A
  // clears the first one's time, and B leaves the second's standing.
  if (sameSpeaker) guildChatRoomView_->ClearLastSpeakerContentTime();
  guildChatRoomView_->AddContent(guildChatDisplayContentDataBuilder_->GetData(message, sameSpeaker));
}

void GuildChatRoomPresenter::AddNewDayContent(const std::string& serverTime) {
  // The first message after a date row counts as a new speaker's, even if the same player wrote
  // the last one before it.
  lastSpeaker_.clear();
  guildChatRoomView_->AddContent(guildChatDisplayContentDataBuilder_->GetNewDayData(serverTime));
}

void GuildChatRoomPresenter::RegisterOnClickExitButton(Callback<> action) {
  guildChatRoomView_->RegisterOnClickExitButton(std::move(action));
}

void GuildChatRoomPresenter::RegisterOnClickSelectEmoticonButton(Callback<> action) {
  guildChatRoomView_->RegisterOnClickSelectEmoticonButton(std::move(action));
}

void GuildChatRoomPresenter::RegisterOnClickOpenInputFieldButton(Callback<> action) {
  guildChatRoomView_->RegisterOnClickOpenInputFieldButton(std::move(action));
}

void GuildChatRoomPresenter::RegisterOnClickSpeakerAvatarEvent(Callback<const std::string&> action) {
  guildChatRoomView_->RegisterOnClickSpeakerAvatarEvent(std::move(action));
}

void GuildChatInputFieldPresenter::SetUp() {
  GuildChatInputFieldView& view = *guildChatInputFieldView_;
  view.SetUp();
  view.SetInputHint(localizationTextDefineModel_->GetTextByKey("GuildEnterMessage"));
  view.RegisterOnClickSendMessageButton({this, &GuildChatInputFieldPresenter::OnClickSend_});
  view.RegisterOnClickExitButton({this, &GuildChatInputFieldPresenter::ClosePanel});
}

void GuildChatInputFieldPresenter::OpenPanel() {
  // A line left unsent at the last closing is not offered again.
  guildChatInputFieldView_->ClearText();
  guildChatInputFieldView_->Show();
  guildChatInputFieldView_->FocusInput();
}

void GuildChatInputFieldPresenter::ClosePanel() { guildChatInputFieldView_->Hide(); }

void GuildChatInputFieldPresenter::OnClickSend_() {
  // The Enter that ends a line, and blanks around the words, are not part of what the player says.
  const std::string text = Trim(guildChatInputFieldView_->GetEnteredMessage());
  // With nothing but blanks entered, the field stays open and no callback runs.
  if (text.empty()) return;
  guildChatInputFieldView_->Hide();
  onEnteredMessageEvent_(text);
}

}  // namespace zandrel
