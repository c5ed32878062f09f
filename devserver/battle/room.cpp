/*
 * Runs one battle as a chain of states that client frames and timers push forward. Begin starts
 * the intro, OpenRound_ deals a round for arranging, Resolve_ settles it and starts the replay,
 * and from there the next round opens or Close_ ends the battle. The states share stateTimer_, so
 * the deadline of a new state replaces the old one and the battle moves on even if no client
 * answers. Battle news goes to members who are following; others first ask to resume and get the
 * whole state in the answer.
 */
#include "devserver/battle/room.h"

#include <algorithm>

#include "devserver/battle/battle_awards.h"
#include "devserver/battle/battle_script.h"
#include "devserver/battle/rules/arcanes.h"
#include "devserver/battle/rules/clash.h"
#include "devserver/battle/rules/round_opening.h"

namespace zandrel::devserver {
namespace {

// An upper limit: the first player to report the end of the intro opens the round sooner.
constexpr double kIntroSeconds = 20;
constexpr double kRoundTitleSeconds = 3;  // Before the client starts its countdown.
constexpr double kGraceSeconds = 3;       // For the arrangement that a client sends as its countdown ends.
constexpr double kThinkingSeconds = 7;    // The client's opening animations are over by then.
// Between the moves and the clash when both sides are computers, so that a spectator can take in
// the arrangement.
constexpr double kWatchedPauseSeconds = 4;
// Counts anew for each further row that a client reports, so it limits one row and not the whole
// replay.
constexpr double kRowReplaySeconds = 45;
constexpr double kGameOverSeconds = 60;  // For a player who missed the end to come back and see it.
// The result screen's exit waits for the link to close, at most 5 s; until then the players may still say a word.
constexpr double kFarewellSeconds = 4;

int ResultCode(bool isAccepted) { return isAccepted ? 0 : 1; }

}  // namespace

void Timer::Start(double seconds, std::function<void()> action) {
  // Without this, the deadline of an earlier state could still fire in a later one.
  Stop();
  id_ = realm_.After(seconds, std::move(action));
}

bool Member::IsConnected() const {
  const std::shared_ptr<Socket> socket = Link.lock();
  return socket && socket->IsOpen();
}

void Member::Tell(const RawPacket& frame) const {
  // A frame for a lost link is dropped, not queued; the member catches up with a resume request
  // after Reconnect.
  if (const std::shared_ptr<Socket> socket = Link.lock()) socket->SendJson(frame.Header, frame.Json);
}

Room::Room(Realm& realm, std::int64_t id, BattleSetup setup, int scriptedIndex)
    : realm_(realm),
      id_(id),
      scriptedIndex_(scriptedIndex),
      battle_(RulebookOf(realm), std::move(setup), realm.RandomEngine()()) {}

void Room::SeatPlayer(int index, const std::string& playerId, std::weak_ptr<Socket> link) {
  members_.push_back({.PlayerId = playerId, .Index = index, .Link = std::move(link), .IsFollowing = true});
}

void Room::Begin() {
  TellFollowers_([this](const Member& member) { return battle_.StartPacket(member.Index); });
  // Two computers have no client that plays the intro, so the round opens at once.
  if (!HasPlayers_()) return OpenRound_();
  stateTimer_.Start(kIntroSeconds, [this] { OpenRound_(); });
}

std::string Room::PlayerAt(int index) const {
  for (const Member& member : members_) {
    if (member.IsPlayer() && member.Index == index) return member.PlayerId;
  }
  return {};
}

std::vector<SpectatorInfo> Room::Spectators() const {
  std::vector<SpectatorInfo> spectators;
  for (const Member& member : members_) {
    if (!member.IsPlayer()) spectators.push_back({member.Name, member.Index});
  }
  return spectators;
}

void Room::AddSpectator(Member spectator) {
  spectator.Role = RoomRoleType::Spectate;
  spectator.Tell(EnterSpectatingResultPacket{battle_.StartPacket(spectator.Index)});
  // Added after the entry packet, so that the spectator gets that before the list of spectators.
  // The list then goes to everybody, following or not, as a newcomer does not follow until its
  // client resumes.
  members_.push_back(std::move(spectator));
  TellAll(RawPacket::Of(SpectatingStatePacket{Spectators()}));
}

void Room::Remove(const Member& member) {
  // Read now, because the member no longer exists after the next step. That step compares
  // addresses and so takes out exactly this entry.
  const bool wasWatching = !member.IsPlayer();
  members_.remove_if([&member](const Member& other) { return &other == &member; });
  if (wasWatching) TellFollowers_([this](const Member&) { return SpectatingStatePacket{Spectators()}; });
}

void Room::Chat(int index, bool isSpectator, BattleChatType type, int id) {
  TellFollowers_([&](const Member&) { return BattleEmoticonResultPacket{index, type, id, isSpectator}; });
}

void Room::Surrender(int index) {
  // Keeps the awards to one payment: a battle that Resolve_ has already decided is not paid again,
  // and Close_ below replaces the deadline that would still have resolved this round.
  if (battle_.IsOver()) return;
  battle_.Surrender(index);
  PayAwards_();
  TellFollowers_([this](const Member& member) { return PlayerSurrenderedPacket{battle_.ResultOf(member.Index)}; });
  TellFollowers_([this](const Member&) { return CloseRoomPacket{id_}; });
  Close_();
}

void Room::EndArranging() {
  if (state_ == GameState::WaitingForPlayerPickCards) Resolve_();
}

void Room::TellAll(const RawPacket& frame) const {
  for (const Member& member : members_) member.Tell(frame);
}

// Who has seen the end and gone has nothing left here to come back to.
void Room::OnLinkLost() {
  members_.remove_if([](const Member& member) { return member.LeavesAt && !member.IsConnected(); });
  // The lost member may have been the last one that the next round was waiting for.
  AdvanceIfReplaySeen_();
}

// Arranging.

void Room::On(Member& member, const IntroAnimEndSendPacket&) {
  // The other client holds the round back until its own intro is over.
  if (member.IsPlayer() && state_ == GameState::IntroPlayers) OpenRound_();
}

void Room::On(Member& member, const GetRemainTimeSendPacket&) {
  member.Tell(GetRemainTimeResultPacket{RemainSeconds_()});
  // This request is the sign that somebody is looking. A spectator's counts only if both sides are
  // computers; otherwise a player's client sets the pace.
  if (member.IsPlayer() || !HasPlayers_()) StartComputersThinking_();
}

void Room::On(Member& member, const SetPickCardsSendPacket& upload) {
  if (!IsArranging_(member)) return;
  const bool isNoted = NoteArrangement(battle_[member.Index], upload.SelectedCards, upload.SelectedHeroHandIndexes);
  if (isNoted && upload.Broadcast) ShowArrangement_(member.Index);
}

void Room::On(Member& member, const SetUpBattleRoundPacket& arrangement) {
  // The round number drops an arrangement that arrives after its round has been resolved.
  if (!IsArranging_(member) || arrangement.Round != battle_.Round) return;
  Side& side = battle_[member.Index];
  // A repeated arrangement is confirmed again but not applied again, since the check below then
  // skips FinishArrangement.
  const bool isRepeated = side.State.ReadyForRound;
  if (isRepeated ||
      FinishArrangement(side, arrangement.SelectedCards, arrangement.SelectedHeroHandIndexes, RemainSeconds_())) {
    member.Tell(SetUpBattleRoundRespondResultPacket{});
    // The computer need not think on once the player is done; its timer is stopped and it moves
    // now.
    MoveComputers_();
    ResolveIfReady_();
  }
}

void Room::On(Member& member, const UsePokerSkillSendPacket&) {
  if (IsArranging_(member)) Announce_(member.Index, LaunchArcane(battle_, member.Index));
}

void Room::On(Member& member, const UseNormalSkillSendPacket& request) {
  if (!IsArranging_(member)) return;
  const Reports reports = SwitchCards(battle_, member.Index, request.DrawNum);
  Announce_(member.Index, reports);
  // No cards: the client's panel closes without a change.
  if (reports.empty()) {
    member.Tell(NormalSkillSwitchPokerResultPacket{member.Index, {}, battle_[member.Index].State.SwitchPokerCount});
  }
}

void Room::On(Member& member, const ReturnPokerCardSendPacket& request) {
  if (!IsArranging_(member)) return;
  // A hand that was thrown in is gone already.
  const bool isTaken = request.ReturnSkillType == ReturnSkillType::SwitchPokerHand ||
                       ReturnCards(battle_[member.Index], request.ReturnCards);
  member.Tell(ReturnPokerCardResultPacket{member.Index, ResultCode(isTaken)});
}

void Room::On(Member& member, const EvolveHeroPacket& request) {
  ChangeForm_(member, request.SlotID, request.HeroID, HeroTransState::Evolve);
}

void Room::On(Member& member, const UnEvolveHeroPacket& request) {
  ChangeForm_(member, request.SlotID, request.HeroID, HeroTransState::Normal);
}

void Room::On(Member& member, const BattleEmoticonSendPacket& chat) {
  if (IsDefined(chat.Type)) Chat(member.Index, !member.IsPlayer(), chat.Type, chat.EmoticonID);
}

void Room::On(Member& member, const SurrenderPacket&) {
  if (!member.IsPlayer()) return;
  // The loser of the last round skips the rest of its replay this way.
  if (battle_.IsOver()) return SeeOff_(member);
  const bool isContested =
      battle_.Setup.GameMode == GameMode::NormalGame || battle_.Setup.GameMode == GameMode::Playground;
  // Contested modes have a first round for giving up: with a limit of 3, a request in round 2 is
  // ignored and one in round 3 counts. Surrender can dismiss the member, so nothing may use it
  // afterwards.
  if (!isContested || battle_.Round >= SurrenderDefine().CanSurrenderRound) Surrender(member.Index);
}

// The replay.

void Room::On(Member& member, const RowBattleAnimStatePacket& progress) {
  if (state_ != GameState::PlayRoundBattleResult || (!member.IsPlayer() && HasPlayers_())) return;
  // Rows only go forward. After row 1, another report of 1 from the second client changes nothing,
  // while 2 restarts the wait if it is below kRowCount. Row 0 needs no report, as Resolve_ has
  // started its wait.
  if (progress.RowIndex <= replayedRow_ || progress.RowIndex >= kRowCount) return;
  replayedRow_ = progress.RowIndex;
  WaitForReplay_();
}

void Room::On(Member& member, const BattleAnimEndSendPacket& progress) {
  if (state_ != GameState::PlayRoundBattleResult || progress.Round != battle_.Round) return;
  // After the last round there is nothing to advance to: each member leaves on their own as they
  // finish the replay.
  if (battle_.IsOver()) return SeeOff_(member);
  member.HasSeenReplay = true;
  AdvanceIfReplaySeen_();
}

// Resuming.

void Room::On(Member& member, const ResumePickCardStatePacket&) {
  // There is no round to resume yet, so whoever resumes during the intro, a spectator included,
  // ends it for everybody.
  if (state_ == GameState::IntroPlayers) {
    member.IsFollowing = false;  // The round comes with the answer.
    OpenRound_();
  }
  if (!CanResume_(member, GameState::WaitingForPlayerPickCards)) return;
  Side& side = battle_[member.Index];
  // Only the player's own return may change the side; a spectator just looks. It comes before the
  // packets are built, so they show the side as it is afterwards.
  if (member.IsPlayer()) AbandonSwitch(side);
  const Deployment& round = side.Round;
  member.Tell(ResumePickCardStateResultPacket{battle_.StartPacket(member.Index),
                                              RoundPacket_(member.Index),
                                              {round.Heroes.begin(), round.Heroes.end()},
                                              {battle_[0].Round.Arcane, battle_[1].Round.Arcane},
                                              std::vector(round.HasChangedForm.begin(), round.HasChangedForm.end())});
}

void Room::On(Member& member, const ResumeRoundResultStatePacket&) {
  if (!CanResume_(member, GameState::PlayRoundBattleResult)) return;
  member.Tell(ResumeRoundResultStateResultPacket{replayedRow_, battle_.StartPacket(member.Index), lastResult_,
                                                 battle_.IsOver() && member.IsPlayer()});
}

void Room::On(Member& member, const ResumeGameOverStatePacket&) {
  if (!CanResume_(member, GameState::GameOver)) return;
  member.Tell(ResumeGameOverStateResultPacket{battle_.StartPacket(member.Index), lastResult_, member.IsPlayer()});
  SeeOff_(member);
}

// Following starts here, and only if the battle is in the state that the client asked for.
// Otherwise the answer names the real round and state, and the member gets no news until a request
// fits.
bool Room::CanResume_(Member& member, GameState state) {
  member.IsFollowing = state_ == state;
  if (!member.IsFollowing) member.Tell(ResumeErrorStateResultPacket{battle_.Round, static_cast<int>(state_)});
  return member.IsFollowing;
}

// The course of a battle.

bool Room::IsArranging_(const Member& member) const {
  return member.IsPlayer() && state_ == GameState::WaitingForPlayerPickCards;
}

int Room::RemainSeconds_() const {
  // The deadline includes the title, the result does not. With a RoundSeconds of 30 the deadline
  // lies 33 s ahead, so the first 3 s still report 30, and the grace time after it reports 0.
  return std::clamp((deadline_ - realm_.Now()).WholeSeconds(), 0, battle_.Setup.RoundSeconds);
}

NewBattleRoundPacket Room::RoundPacket_(int index) const {
  NewBattleRoundPacket packet{battle_.Round, RemainSeconds_(), battle_[index].Round.Cards, battle_.States()};
  // Overwrites the packet's copy, not the battle: an opponent with three blind cards is shown with
  // three equal cards of rank 1.
  At(packet.PlayerBattleStates, OtherIndex(index))
      .BlindPokers.assign(battle_[OtherIndex(index)].State.BlindPokers.size(),
                          PokerCard{.Rank = 1});  // Only their number is public.
  return packet;
}

void Room::OpenRound_() {
  BattleScript& script = realm_.Memory<BattleScript>();
  // Scripts get two chances: before the rules open the round, and after that but before any client
  // sees it.
  script.BeforeOpening.RunOnce(battle_, scriptedIndex_);
  OpenRound(battle_);
  script.BeforeShowing.RunOnce(battle_, scriptedIndex_);

  state_ = GameState::WaitingForPlayerPickCards;
  areComputersThinking_ = false;
  // For a round of 30 s, clients count to 33 s and Resolve_ comes at 36 s unless both sides are
  // ready earlier. The deadline has to be set before the packets below, which read it through
  // RoundPacket_.
  const double seconds = kRoundTitleSeconds + battle_.Setup.RoundSeconds;
  deadline_ = realm_.Now().AddSeconds(seconds);
  stateTimer_.Start(seconds + kGraceSeconds, [this] { Resolve_(); });
  TellFollowers_([this](const Member& member) { return RoundPacket_(member.Index); });
}

// The computer's moves are worth seeing, so it thinks from the moment that somebody is looking.
void Room::StartComputersThinking_() {
  // Later requests in the same round must not restart the thinking time; OpenRound_ clears the
  // flag.
  if (state_ != GameState::WaitingForPlayerPickCards || std::exchange(areComputersThinking_, true)) return;
  computerTimer_.Start(kThinkingSeconds, [this] {
    MoveComputers_();
    // Replaces the round's long deadline, as nobody else is going to arrange anything.
    if (!HasPlayers_()) stateTimer_.Start(kWatchedPauseSeconds, [this] { Resolve_(); });
  });
}

// Reached from the thinking timer, from a player's finished arrangement and from Resolve_.
// Stopping the timer and skipping sides that are ready lets it run more than once in a round.
void Room::MoveComputers_() {
  computerTimer_.Stop();
  for (const int index : kPlayerIndexes) {
    const std::optional<Computer>& computer = At(computers_, index);
    if (!computer || battle_[index].State.ReadyForRound) continue;
    Announce_(index, computer->Deploy(battle_, index));
    ShowArrangement_(index);
  }
}

void Room::Announce_(int moverIndex, const Reports& reports) {
  for (const Report& report : reports) {
    // Spectators get the version of the side that they watch, so they learn no more than its
    // player.
    TellFollowers_(
        [&](const Member& member) { return member.Index == moverIndex ? report.ForMover : report.ForOpponent; });
  }
}

void Room::ShowArrangement_(int index) {
  const Deployment& round = battle_[index].Round;
  for (const Member& member : members_) {
    // For spectators of this side alone; the opponent's player must not see the arrangement.
    if (member.IsPlayer() || !member.IsFollowing || member.Index != index) continue;
    member.Tell(SetPickCardsPacket{round.Cards, {round.Heroes.begin(), round.Heroes.end()}});
  }
}

void Room::ChangeForm_(Member& member, int slot, int heroId, HeroTransState form) {
  // Empty reports mean a refusal, and so does a request outside arranging. The sender gets code 1
  // for both, and the others hear nothing.
  const Reports reports = IsArranging_(member) ? ChangeForm(battle_, member.Index, slot, heroId, form) : Reports();
  member.Tell(EvolveHeroResultPacket{ResultCode(!reports.empty())});
  Announce_(member.Index, reports);
}

void Room::ResolveIfReady_() {
  if (battle_[0].State.ReadyForRound && battle_[1].State.ReadyForRound) Resolve_();
}

void Room::Resolve_() {
  // Computers choose their own moves first; ForceArrangement then completes what a side has left
  // open, so that the clash has two full arrangements.
  MoveComputers_();
  for (const int index : kPlayerIndexes) ForceArrangement(battle_, index);
  realm_.Memory<BattleScript>().BeforeShowing.RunOnce(battle_, scriptedIndex_);
  lastResult_ = ResolveRound(battle_);

  state_ = GameState::PlayRoundBattleResult;
  replayedRow_ = 0;
  // The marks belong to the previous replay; left in place, they would open the next round before
  // this one is seen.
  for (Member& member : members_) member.HasSeenReplay = false;
  WaitForReplay_();
  // Awards are paid before the game result goes out, so the account is up to date when the client
  // learns the outcome. The round's result comes before the game's.
  if (battle_.IsOver()) {
    PayAwards_();
  } else {
    TellPlayersOfRound_();
  }
  TellFollowers_([this](const Member&) -> const auto& { return lastResult_; });
  if (battle_.IsOver()) {
    TellFollowers_([this](const Member& member) { return GameResultPacket{battle_.ResultOf(member.Index)}; });
  }
}

void Room::WaitForReplay_() {
  stateTimer_.Start(kRowReplaySeconds, [this] { battle_.IsOver() ? Close_() : OpenRound_(); });
}

// Nobody waits for a lost connection, but a battle doesn't run on before anyone has seen the round.
void Room::AdvanceIfReplaySeen_() {
  // A decided battle is not hurried on from here; it ends through farewells or the replay timer.
  if (state_ != GameState::PlayRoundBattleResult || battle_.IsOver()) return;
  bool isSeen = false;
  for (const Member& member : members_) {
    if (!member.IsPlayer() && HasPlayers_()) continue;
    // One connected member who has not finished holds everybody. If A has seen the replay and B is
    // offline, the round opens; if both are offline and neither has seen it, the timer decides.
    if (!member.HasSeenReplay && member.IsConnected()) return;
    isSeen = isSeen || member.HasSeenReplay;
  }
  if (isSeen) OpenRound_();
}

void Room::PayAwards_() {
  for (const Member& member : members_) {
    Account* account = member.IsPlayer() ? realm_.FindAccount(member.PlayerId) : nullptr;
    if (account) PayBattleAward(*account, battle_, member.Index, id_);
  }
}

void Room::TellPlayersOfRound_() {
  for (const Member& member : members_) {
    Account* account = member.IsPlayer() ? realm_.FindAccount(member.PlayerId) : nullptr;
    if (account) account->Raise(RoundResolved{battle_, member.Index});
  }
}

void Room::Close_() {
  state_ = GameState::GameOver;
  computerTimer_.Stop();
  for (auto next = members_.begin(); next != members_.end();) {
    // The iterator steps on first, because Dismiss_ erases the member. Those who are offline or
    // not following stay, and can resume the end until the timer empties the room, which then
    // counts as deserted.
    if (const Member& member = *next++; member.IsFollowing && member.IsConnected()) Dismiss_(member);
  }
  stateTimer_.Start(kGameOverSeconds, [this] { members_.clear(); });
}

// A player who has seen the end keeps the link for a while: the result screen offers a last word to the other side.
void Room::SeeOff_(Member& member) {
  // A second sign of having seen the end must not extend the farewell.
  if (member.LeavesAt) return;
  member.LeavesAt = realm_.Now().AddSeconds(kFarewellSeconds);
  LetGoOfLeavers_();
}

// Those whose time is up go, and the timer waits for the next.
void Room::LetGoOfLeavers_() {
  // One timer serves all leavers by aiming at the earliest. If A is seen off at 0 s and B at 1 s,
  // it fires at 4 s for A and is set again for B, 1 s later.
  std::optional<DateTime> next;
  for (auto member = members_.begin(); member != members_.end();) {
    const Member& leaver = *member++;
    if (!leaver.LeavesAt) continue;
    if (*leaver.LeavesAt <= realm_.Now()) {
      Dismiss_(leaver);
    } else if (!next || *leaver.LeavesAt < *next) {
      next = leaver.LeavesAt;
    }
  }
  if (next) farewellTimer_.Start((*next - realm_.Now()).TotalSeconds(), [this] { LetGoOfLeavers_(); });
}

// The client's result panel waits for the socket to close.
void Room::Dismiss_(const Member& member) {
  // Taken before the removal, which destroys the member and its link. Closing comes last, so
  // whatever it sets off finds the member gone already.
  const std::shared_ptr<Socket> socket = member.Link.lock();
  members_.remove_if([&member](const Member& other) { return &other == &member; });
  if (socket) socket->Close();
}

}  // namespace zandrel::devserver
