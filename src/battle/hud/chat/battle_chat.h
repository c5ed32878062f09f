// Sends the emoticons and quick messages that the player picks, and shows those of the opponent and the spectators.
#pragma once

#include "battle/hud/chat/chat_views.h"
#include "battle/link/recv_commands.h"
#include "battle/link/send_commands.h"

namespace zandrel {

class BattleMainStateModel;
class GameSoundPlayer;
class PopUpMessagePresenter;
class WebSocketStateModel;

// Muting silences only what others send.
class EmoticonMuteTxtModel : public TxtModel<bool> {
 public:
  EmoticonMuteTxtModel() : TxtModel("EmoticonMute.txt", FileForm::Bare, false) {}
};

class UseEmoticonButtonPresenter {
 public:
  void Hide();
  // Training has no chat.
  void ShowButtonAfterCheckRoomType() { Show_(0); }
  // On the result screen the button stands in the row of its exit button, clear of the spoils, while the battle's link
  // is open. The server closes it once the end has been seen, and what is said after that could reach no one.
  void ShowButtonBesideResult();
  // Each frame: true on the frame that a closed link takes the button beside the result away.
  bool FollowLink();

 private:
  static constexpr float kResultRowOffset = -88;  // Down from its place above the own player's bar; up is positive.

  void Show_(float offset);

  Inject<UseEmoticonButtonView> view_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<WebSocketStateModel> socket_;
  bool isBesideResult_ = false;
};

class BattleChatContentHandler {
 public:
  void SetUp();
  // Once a battle.
  void Initialize();
  void OnUpdate(float deltaTime);
  void ForceQuit() { picker_->Hide(); }

 private:
  void OpenPicker_();
  void ShowMuted_(bool isMuted);
  void OnSelect_(BattleChatType type, int id);
  void OnReceived_(const BattleChatData& data);
  bool IsOpponentSilent_() const;
  bool IsArranging_() const;
  ChatContent ContentOf_(BattleChatType type, int id) const;

  Inject<UseEmoticonButtonView> button_;
  Inject<UseEmoticonButtonPresenter> buttonPresenter_;
  Inject<BattleSelectChatContentView> picker_;
  Inject<DisplayBattleChatView> display_;
  Inject<EmoticonSettingTable> emoticons_;
  Inject<BattleChatMsgDefineTable> messages_;
  Inject<BattleRoleTypeParser> role_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<BattleModeHooks> modes_;
  Inject<WebSocketStateModel> socket_;
  Inject<BattleEmoticonRecvCmd> received_;
  Inject<BattleEmoticonSendCmd> send_;
  Inject<GameSoundPlayer> sounds_;
  Inject<PopUpMessagePresenter> toast_;
  Inject<BattleMainStateModel> state_;
  SelectChatContentPresenter emoticonPicker_;
  ChatMsgModel messagePages_;
  EmoticonMuteTxtModel mute_;
};

}  // namespace zandrel
