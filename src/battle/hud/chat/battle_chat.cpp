/*
 * Runs the battle chat from the button to the bubbles. The button opens the picker, and a picked
 * item is checked against the link, sent, shown on the player's own side and followed by a
 * cool-down. Received items pass the mute setting and the rules for the opponent before they are
 * shown. SetUp connects the callbacks, Initialize resets the views for a battle, and OnUpdate
 * drives the cool-down and the bubbles. The button's presenter also takes it away beside the
 * result when the link closes.
 */
#include "battle/hud/chat/battle_chat.h"

#include "battle/link/socket_facade.h"
#include "battle/model/state/room_state.h"
#include "chat/model/emoticon_setting_table.h"
#include "engine/widgets/text.h"
#include "framework/audio/game_audio.h"
#include "ui/dialogs/common_dialogs.h"

namespace zandrel {

void UseEmoticonButtonPresenter::Hide() {
  isBesideResult_ = false;
  view_->Hide();
}

void UseEmoticonButtonPresenter::ShowButtonBesideResult() {
  Show_(kResultRowOffset);
  // Set after Show_, which clears the flag.
  isBesideResult_ = true;
  // Checked at once, so a link that is already closed doesn't leave the button up until the next
  // frame.
  FollowLink();
}

bool UseEmoticonButtonPresenter::FollowLink() {
  if (!isBesideResult_ || socket_->IsConnected()) return false;
  // Hide clears isBesideResult_, which is why the next call returns false and the caller hears of
  // the closing once.
  Hide();
  return true;
}

void UseEmoticonButtonPresenter::Show_(float offset) {
  isBesideResult_ = false;
  view_->SetAnchoredPosition(0, offset);
  view_->SetVisible(!entry_->CheckIsTrainingMode());
}

void BattleChatContentHandler::SetUp() {
  button_->RegisterOnClickButton({this, &BattleChatContentHandler::OpenPicker_});
  picker_->SelectChatMsgPanel().RegisterOnSelectChatContentEvent(
      [this](int id) { OnSelect_(BattleChatType::Message, id); });
  picker_->OnSwitchMute = [this](bool isMuted) {
    // Saving is what silences: OnReceived_ loads the setting for each item, while ShowMuted_ only
    // changes how the button and picker look.
    mute_.Save(isMuted);
    ShowMuted_(isMuted);
    picker_->Hide();
  };
  received_->RegisterOnReceivedCmdEvent({this, &BattleChatContentHandler::OnReceived_});
}

void BattleChatContentHandler::Initialize() {
  // Ends a cool-down left from an earlier battle, so the button starts out enabled.
  button_->StartCoolDown(0);
  button_->Hide();
  picker_->Hide();
  display_->Clear();
  ShowMuted_(mute_.Load());
}

void BattleChatContentHandler::OnUpdate(float deltaTime) {
  // The picker goes with its button: once the link has closed, nothing picked beside the result could reach anyone,
  // and it would stand over the result's way out.
  if (buttonPresenter_->FollowLink()) picker_->Hide();
  button_->OnUpdate(deltaTime);
  display_->OnUpdate(deltaTime);
}

void BattleChatContentHandler::OpenPicker_() {
  emoticonPicker_.OpenPanel(*picker_, [this](int id) { OnSelect_(BattleChatType::Emoticon, id); });
  const bool isSpectator = role_->CheckSelfIsSpectate();
  // Spectators have a message list of their own, so the pages are filled by role each time the
  // picker opens.
  messagePages_.Initialize(isSpectator, messages_->GetIds(isSpectator));
  picker_->SelectChatMsgPanel().ShowPages(
      messagePages_, [this](Object& cell, int id) { cell.GetInChildren<Text>()->SetText(messages_->GetMsg(id)); });
}

void BattleChatContentHandler::ShowMuted_(bool isMuted) {
  button_->SetMuted(isMuted);
  picker_->SetMuted(isMuted);
}

void BattleChatContentHandler::OnSelect_(BattleChatType type, int id) {
  // What can't go out is never shown as said: the player hears that it was not sent, and may try again.
  if (!socket_->IsConnected()) {
    picker_->Hide();
    return toast_->PopUpMessageWithKey("BattleChatNotSent");
  }
  send_->Send({.Type = type, .EmoticonID = id});
  const ChatContent content = ContentOf_(type, id);
  // A spectator's own item comes back from the server like any other's.
  if (!role_->CheckSelfIsSpectate()) {
    display_->Show(PlayerType::Self, content, IsArranging_());
    sounds_->Play(SoundClip::ShowEmoticon);
  }
  // Lasts until the bubble has closed as well: a 3 second content with a 0.5 second closing clip
  // blocks the button for 3.5 seconds. The player's next item thus doesn't cut off the one before.
  button_->StartCoolDown(content.Duration + display_->Bubble(PlayerType::Self, type).GetCloseAnimDuration());
  picker_->Hide();
}

void BattleChatContentHandler::OnReceived_(const BattleChatData& data) {
  // Anything of another type is dropped here, before ContentOf_, which treats whatever isn't a
  // message as an emoticon.
  if (mute_.Load() || (data.Type != BattleChatType::Emoticon && data.Type != BattleChatType::Message)) return;
  if (data.IsSendBySpectator) {
    display_->ShowSpectatorContent(ContentOf_(data.Type, data.ChatContentID));
  } else {
    const bool isShowing = display_->IsShowing(data.PlayerType, data.Type);
    // A second item of the same type is dropped, not queued, while the opponent's first is still
    // up; a message beside an emoticon gets through. Returning here skips the sound too.
    if (data.PlayerType == PlayerType::Opponent1 && (IsOpponentSilent_() || isShowing)) return;
    display_->Show(data.PlayerType, ContentOf_(data.Type, data.ChatContentID), IsArranging_());
  }
  sounds_->Play(SoundClip::ShowEmoticon);
}

bool BattleChatContentHandler::IsOpponentSilent_() const {
  // In these modes nothing from the opponent is shown. A challenge counts only if its id is one
  // played against the AI, so the id is looked up after the mode is known.
  return entry_->CheckIsTrainingMode() || entry_->CheckIsTutorialMode() || entry_->CheckIsGuildWarMode() ||
         (entry_->CheckIsChallengeMode() && modes_->IsChallengeAgainstAI(entry_->GetChallengeId()));
}

bool BattleChatContentHandler::IsArranging_() const { return state_->GetCurrentState() == BattleState::DeployCard; }

ChatContent BattleChatContentHandler::ContentOf_(BattleChatType type, int id) const {
  if (type == BattleChatType::Message) return {type, messages_->GetMsg(id), messages_->GetMsgDisplayDuration(id)};
  // An emoticon that this version doesn't know plays as the first one.
  const int playedId = emoticons_->Find(id) ? id : At(emoticons_->GetAllIds(), 0);
  return {type, emoticons_->GetMotionEmoticonTemplate(id), emoticons_->GetMotionEmoticonDuration(playedId)};
}

}  // namespace zandrel
