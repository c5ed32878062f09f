// The battle messages that the client sends.
#pragma once

#include "battle/model/records/battle_state.h"

namespace zandrel {

// Why cards are handed back.
enum class ReturnSkillType {
  AdditionalPoker,
  AdditionalPair,
  AdditionalHighPoker,
  SwitchPokerHand,
  PickPokerCard,
  SwitchPoker
};
ENUM_NAMES(ReturnSkillType, AdditionalPoker, AdditionalPair, AdditionalHighPoker, SwitchPokerHand, PickPokerCard,
           SwitchPoker)

// The link.

struct HeartbeatPacket {
  // Number 0 makes the first byte of the frame NUL, so a frame has to be handled by its length;
  // read as a C string it would look empty.
  BARE_PACKET(0)
};
struct ReconnectGamePacket {
  std::string PlayerID;
  PACKET(4, PlayerID)
};
// The three resume requests carry no fields, so the number alone names the state asked for. The
// matching answers reuse 5, 6 and 7, while a refusal comes as the server's 8, which from the
// client means RowBattleAnimStatePacket.
struct ResumePickCardStatePacket {
  BARE_PACKET(5)
};
struct ResumeRoundResultStatePacket {
  BARE_PACKET(6)
};
struct ResumeGameOverStatePacket {
  BARE_PACKET(7)
};

// Joining and leaving. `BattleMode` is a BattleRoomMode.

struct JoinMatchPacket {
  std::string PlayerID;
  int BattleMode = 0;
  PACKET(1, PlayerID, BattleMode)
};
struct CancelMatchPacket {
  std::string PlayerID;
  PACKET(2, PlayerID)
};
// From the server, 27 is GetRemainTimeResultPacket and a surrender is announced as 25, so a number
// means nothing until the direction is known.
struct SurrenderPacket {
  BARE_PACKET(27)
};
// The friend room requests 40, 41 and 42 have their results at 50, 51 and 52. The client's own 50
// is the tutorial, whose result is 60.
struct CreateFriendBattleRoomPacket {
  std::string PlayerID;
  int64_t RoomID = 0;
  int BattleMode = 0;
  PACKET(40, PlayerID, RoomID, BattleMode)
};
struct JoinFriendBattleRoomPacket {
  std::string PlayerID;
  int64_t RoomID = 0;
  PACKET(41, PlayerID, RoomID)
};
struct CloseFriendBattleRoomSendPacket {
  int64_t RoomID = 0;
  PACKET(42, RoomID)
};
struct JoinTutorialBattleRoomPacket {
  std::string PlayerID;
  bool IsTrainingMode = false;
  PACKET(50, PlayerID, IsTrainingMode)
};
struct JoinChallengePacket {
  std::string PlayerID;
  int ChallengeID = 0;
  PACKET(60, PlayerID, ChallengeID)
};
struct JoinStrongholdBattlePacket {
  std::string PlayerID;
  std::string PlayerTag;
  uint8_t AreaID = 0;
  int StrongholdID = 0;
  int DeckID = 0;
  std::string GuildTag;
  PACKET(70, PlayerID, PlayerTag, AreaID, StrongholdID, DeckID, GuildTag)
};
struct JoinContestBattleSendPacket {
  std::string PlayerID;
  int DeckID = 0;
  int Bet = 0;
  PACKET(90, PlayerID, DeckID, Bet)
};
struct JoinEventBattlePacket {
  std::string PlayerID;
  int EventID = 0;
  int DeckID = 0;  // Always 0.
  PACKET(92, PlayerID, EventID, DeckID)
};
struct SpectateBattleSendPacket {
  std::string PlayerID;
  int64_t RoomID = 0;
  int WatchID = 0;
  PACKET(100, PlayerID, RoomID, WatchID)
};
// The result of leaving is 103, since the server's 101 is already EnterSpectatingResultPacket.
struct LeaveSpectatingSendPacket {
  std::string PlayerID;
  int64_t RoomID = 0;
  PACKET(101, PlayerID, RoomID)
};

// Arranging a round.

struct GetRemainTimeSendPacket {
  BARE_PACKET(9)
};
// Holds the same two lists as SetPickCardsSendPacket, but names its round and has no `Valid` or
// `Broadcast` flag.
struct SetUpBattleRoundPacket {
  int Round = 0;
  std::vector<PokerCard> SelectedCards;
  std::vector<int> SelectedHeroHandIndexes;
  PACKET(20, Round, SelectedCards, SelectedHeroHandIndexes)
};
// Uses the arcane that the player carries.
struct UsePokerSkillSendPacket {
  BARE_PACKET(21)
};
// Switches `DrawNum` cards.
struct UseNormalSkillSendPacket {
  int SkillType = 0;  // Always 0.
  int DrawNum = 0;
  PACKET(22, SkillType, DrawNum)
};
struct BattleEmoticonSendPacket {
  // The empty braces set the enum to its zero value; without them a default-made packet would hold
  // an indeterminate one.
  BattleChatType Type{};
  int EmoticonID = 0;
  PACKET(23, Type, EmoticonID)
};
// The arrangement so far, for spectators and for the server to fall back on.
struct SetPickCardsSendPacket {
  bool Valid = false;
  bool Broadcast = false;
  std::vector<PokerCard> SelectedCards;
  std::vector<int> SelectedHeroHandIndexes;
  PACKET(26, Valid, Broadcast, SelectedCards, SelectedHeroHandIndexes)
};
struct ReturnPokerCardSendPacket {
  int PlayerIndex = 0;
  // The type is qualified because the field has the same name, which hides the enum inside the
  // struct.
  zandrel::ReturnSkillType ReturnSkillType{};
  std::vector<PokerCard> ReturnCards;
  PACKET(30, PlayerIndex, ReturnSkillType, ReturnCards)
};

// Both directions of the change share these fields. The number is a template argument, so each
// alias is a type of its own with its own kHeader.
template <uint8_t Number>
struct HeroFormPacket {
  int PlayerIndex = 0;
  int SlotID = 0;
  int HeroID = 0;
  PACKET(Number, PlayerIndex, SlotID, HeroID)
};
using EvolveHeroPacket = HeroFormPacket<110>;
using UnEvolveHeroPacket = HeroFormPacket<111>;

// How far the animations have come.

struct RowBattleAnimStatePacket {
  int RowIndex = 0;
  PACKET(8, RowIndex)
};
struct IntroAnimEndSendPacket {
  BARE_PACKET(19)
};
struct BattleAnimEndSendPacket {
  int Round = 0;
  PACKET(24, Round)
};
struct StrikeTriggeredPacket {
  int PlayerIndex = 0;
  bool BeingStricken = false;
  PACKET(25, PlayerIndex, BeingStricken)
};

// The developers' test opponent.

struct AIRow {
  int HeroID = 0;
  int Lv = 0;
  int EvoLv = 0;
  int EvoState = 0;  // A HeroTransState.
  RECORD(HeroID, Lv, EvoLv, EvoState)
};
struct JoinDebugBattlePacket {
  std::string PlayerID;
  PACKET(120, PlayerID)
};
struct SetAIHandPacket {
  std::string PlayerID;
  std::vector<AIRow> Rows;
  PACKET(121, PlayerID, Rows)
};

}  // namespace zandrel
