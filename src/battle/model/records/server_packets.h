// The battle messages that the server sends, beside the battle's start (20), a new round (21) and its result (22).
#pragma once

#include "battle/model/records/round_result.h"

namespace zandrel {

// The link, and resuming a battle.

struct HeartbeatResultPacket {
  BARE_PACKET(0)
};
// `Role` and `ConnectionState` come first here; the battle's contents follow in the answers to the
// resume requests, numbered 5 to 7.
struct ReconnectGameResultPacket {
  RoomRoleType Role{};
  zandrel::ConnectionState ConnectionState;
  std::vector<SpectatorInfo> Spectators;
  PACKET(4, Role, ConnectionState, Spectators)
};
struct ResumePickCardStateResultPacket {
  zandrel::StartBattlePacket StartBattlePacket;
  NewBattleRoundPacket NewRoundPacket;
  std::vector<int> SelectedHeroIndexes;
  std::vector<ArcaneRecord> ArcaneRecords;  // By player index.
  // A vector of bool packs its elements into bits, so indexing a mutable one yields a proxy and
  // `auto&` cannot bind to an element.
  std::vector<bool> SwitchedEvoIndexes;
  PACKET(5, StartBattlePacket, NewRoundPacket, SelectedHeroIndexes, ArcaneRecords, SwitchedEvoIndexes)
};
struct ResumeRoundResultStateResultPacket {
  int RowBattleIndex = 0;
  zandrel::StartBattlePacket StartBattlePacket;
  // The nested packet keeps its own Header, 22, beside the outer 6. RawPacket::As overwrites the
  // outer Header from the frame's byte and leaves the nested one as parsed.
  RoundBattleResultPacket BattleResultPacket;
  bool AwardUpdated = false;
  PACKET(6, RowBattleIndex, StartBattlePacket, BattleResultPacket, AwardUpdated)
};
struct ResumeGameOverStateResultPacket {
  zandrel::StartBattlePacket StartBattlePacket;
  RoundBattleResultPacket BattleResultPacket;
  bool AwardUpdated = false;
  PACKET(7, StartBattlePacket, BattleResultPacket, AwardUpdated)
};
// The battle is no longer in the state that the client asked to resume.
struct ResumeErrorStateResultPacket {
  int CurrentRound = 0;
  int CurrentGameState = 0;
  PACKET(8, CurrentRound, CurrentGameState)
};

// Joining and leaving.

template <uint8_t Number>
struct AnswerPacket {
  // Starts at success, so a refusal has to set it. The number makes each alias a separate type;
  // two aliases with one number would be the same type.
  int Result = 0;  // 0 for success.
  std::string Reason;
  PACKET(Number, Result, Reason)
};
using CreateFriendBattleRoomResultPacket = AnswerPacket<50>;
using JoinFriendBattleRoomResultPacket = AnswerPacket<51>;
using CloseFriendBattleRoomResultPacket = AnswerPacket<52>;
using JoinTutorialBattleRoomResultPacket = AnswerPacket<60>;
using JoinStrongholdBattle = AnswerPacket<70>;
using JoinContestBattleRecvPacket = AnswerPacket<90>;
using SpectateBattleResult = AnswerPacket<100>;
using LeaveSpectateRecvPacket = AnswerPacket<103>;
using JoinDebugBattleResultPacket = AnswerPacket<120>;
using SetAIHandResultPacket = AnswerPacket<121>;

// The `Result` of a join, a friend's room or a watch that fails; the client shows a text for each.
enum class JoinError {
  // Values are written out because `Result` carries them as a plain int, so renumbering one
  // changes what the client reads. The numbers 8 and 10 to 29 have no name here.
  None = 0,
  ServerInMaintenance = 1,
  PlayerIsBlocked = 2,
  AlreadyInBattle = 3,
  Unexpected = 4,
  DeckNotReady = 5,  // Short of heroes, resting, or not the player's.
  NoSuchStronghold = 6,
  StrongholdTaken = 7,
  OutsideOpenHours = 9,
  WatchedBattleOver = 30,
  WatchingOwnBattle = 31,
  NoSuchRoom = 32,
  WatchDataFailed = 33,
  WatchingForbidden = 34
};

// Has the `Result` and `Reason` of an AnswerPacket, with the room and mode added, so it is a
// struct of its own under number 1.
struct JoinMatchResultPacket {
  std::string PlayerID;
  int BattleMode = 0;
  int64_t RoomID = 0;
  int Result = 0;
  std::string Reason;
  PACKET(1, PlayerID, BattleMode, RoomID, Result, Reason)
};
struct CancelMatchResultPacket {
  std::string PlayerID;
  // A bool, unlike the `Result` of the joins: false is the starting value here, not the 0 that
  // stands for success there.
  bool Result = false;
  PACKET(2, PlayerID, Result)
};
struct CloseRoomPacket {
  int64_t RoomID = 0;
  bool UnexpectedDisconnection = false;
  PACKET(10, RoomID, UnexpectedDisconnection)
};
// Results are seen from the receiver's side.
struct GameResultPacket {
  zandrel::BattleResult BattleResult{};
  PACKET(23, BattleResult)
};
// Has the same single field as GameResultPacket, so the JSON bodies differ in nothing but Header;
// the number must be read to tell them apart.
struct PlayerSurrenderedPacket {
  zandrel::BattleResult BattleResult{};
  PACKET(25, BattleResult)
};

// Spectating.

struct EnterSpectatingResultPacket {
  zandrel::StartBattlePacket StartBattlePacket;
  PACKET(101, StartBattlePacket)
};
struct SpectatingStatePacket {
  std::vector<SpectatorInfo> Spectators;
  PACKET(102, Spectators)
};
// The spectators' form of SetPickCardsSendPacket: the same two lists, without the flags `Valid`
// and `Broadcast`.
struct SetPickCardsPacket {
  std::vector<PokerCard> SelectedCards;
  std::vector<int> SelectedHeroHandIndexes;
  PACKET(104, SelectedCards, SelectedHeroHandIndexes)
};

// Arranging a round.

struct BattleEmoticonResultPacket {
  int PlayerIndex = 0;
  BattleChatType Type{};
  int EmoticonID = 0;
  bool IsSpectator = false;
  PACKET(24, PlayerIndex, Type, EmoticonID, IsSpectator)
};
struct SetUpBattleRoundRespondResultPacket {
  BARE_PACKET(26)
};
struct GetRemainTimeResultPacket {
  int RemainSeconds = 0;
  PACKET(27, RemainSeconds)
};
struct NormalSkillSwitchPokerResultPacket {
  int PlayerIndex = 0;
  std::vector<PokerCard> DrawnCards;
  int SwitchPokerCount = 0;
  PACKET(40, PlayerIndex, DrawnCards, SwitchPokerCount)
};
struct ReturnPokerCardResultPacket {
  int PlayerIndex = 0;
  int Result = 0;
  PACKET(41, PlayerIndex, Result)
};
// Each entry names its player, so one packet can carry effects of both sides.
struct SwitchCardMasteryEffect {
  int PlayerIndex = 0;
  ActivatedEffect Effect;
  RECORD(PlayerIndex, Effect)
};
struct SwitchCardMasteryEffectSendPacket {
  std::vector<SwitchCardMasteryEffect> Effects;
  PACKET(42, Effects)
};
// Carries a bare result code. The changed card and its slot come in EvolvedHeroPacket, whose 111
// is the number of UnEvolveHeroPacket in the other direction.
struct EvolveHeroResultPacket {
  int Result = 0;
  PACKET(110, Result)
};
struct EvolvedHeroPacket {
  int PlayerIndex = 0;
  int SlotID = 0;
  HeroCard Hero;
  PACKET(111, PlayerIndex, SlotID, Hero)
};

// Arcanes. `PlayerIndex` is the user, and `CurrentMana` what the user has left.

template <uint8_t Number>
struct DrawingArcanePacket {
  int PlayerIndex = 0;
  int CurrentMana = 0;
  std::vector<PokerCard> DrawnCards;
  PACKET(Number, PlayerIndex, CurrentMana, DrawnCards)
};
using PokerSkillAdditionalPokerResultPacket = DrawingArcanePacket<30>;
using PokerSkillSwitchPokerHandResultPacket = DrawingArcanePacket<36>;
using PokerSkillPickPokerCardResultPacket = DrawingArcanePacket<37>;

struct PokerSkillIncAllHeroAtkResultPacket {
  int PlayerIndex = 0;
  int CurrentMana = 0;
  float EffectValue = 0;
  PACKET(31, PlayerIndex, CurrentMana, EffectValue)
};
struct PokerSkillDecAllHeroAtkResultPacket {
  int PlayerIndex = 0;  // Here the victim, not the user.
  // By the section's rule this is still the user's mana, so it must not be booked to the player in
  // `PlayerIndex`.
  int CurrentMana = 0;
  float EffectValue = 0;
  PACKET(32, PlayerIndex, CurrentMana, EffectValue)
};
// The arcanes from here to 38 share one shape: player, mana left, then one whole amount. The
// amount's field name differs in each, and with it the JSON key, so the structs cannot stand in
// for one another.
struct PokerSkillHealResultPacket {
  int PlayerIndex = 0;
  int CurrentMana = 0;
  int HealValue = 0;
  PACKET(33, PlayerIndex, CurrentMana, HealValue)
};
struct PokerSkillAddShieldResultPacket {
  int PlayerIndex = 0;
  int CurrentMana = 0;
  int AddShield = 0;
  PACKET(34, PlayerIndex, CurrentMana, AddShield)
};
struct PokerSkillAddSwitchCardResultPacket {
  int PlayerIndex = 0;
  int CurrentMana = 0;
  int AddSwitchCard = 0;
  PACKET(35, PlayerIndex, CurrentMana, AddSwitchCard)
};
struct ArcaneAppreciateManaResultPacket {
  int PlayerIndex = 0;
  int CurrentMana = 0;
  int AppreciatedMana = 0;
  PACKET(38, PlayerIndex, CurrentMana, AppreciatedMana)
};
// A plain record without a number; the user and the mana stand once in the enclosing packet, and
// this repeats for each buffed row.
struct ArcanePositionBuffResult {
  int RowIndex = 0;
  zandrel::PositionBuff PositionBuff;
  RECORD(RowIndex, PositionBuff)
};
struct ArcaneAddPositionBuffSendPacket {
  int PlayerIndex = 0;
  int CurrentMana = 0;
  std::vector<ArcanePositionBuffResult> BuffResults;
  PACKET(39, PlayerIndex, CurrentMana, BuffResults)
};

}  // namespace zandrel
