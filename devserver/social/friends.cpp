// The friend list, friend requests and invitations to a friendly battle. Script steps steer other accounts, which
// a journey needs as the player's friends: `server friend make NAME [CODE]`, then `befriend`, `request`, `invite`...
#include "devserver/social/friends.h"

#include <algorithm>

#include "devserver/app/accounts.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/heroes.h"
#include "devserver/modes/arena.h"
#include "engine/base/checked.h"
#include "engine/text/unicode.h"
#include "framework/records/enum_names.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/protocols/common/battle_kinds.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/guild/chat.h"
#include "net/protocols/lobby/login_data.h"
#include "net/protocols/social/friends.h"

namespace zandrel::devserver {
namespace {

// Counted in UTF-16 units, by Utf16Length.
constexpr int kCodeLength = 9;
constexpr int kMaxApplicants = 50;
// Open raises the counter before using it, so FriendRooms starts one lower, at 700000, and the
// first room is 700001.
constexpr std::int64_t kFirstFriendRoom = 700001;

// The login time that a friend's card and a request show: the sign-in, each report that the client sends every 20 s
// while it plays and each request it sends, so that a player who is there never reads as gone since the sign-in.
struct Presence {
  // The default value means that no login was noted yet; InfoOf then shows when the account was
  // created.
  DateTime LastLogin;
  RECORD(LastLogin)
};

// Belongs to the realm and is kept apart from the invitations, so that a room number isn't given
// again once its invitation is gone.
struct FriendRooms {
  std::int64_t Last = kFirstFriendRoom - 1;
  RECORD(Last)
};

FriendBook& BookOf(Account& account) { return account.State<FriendBook>(); }

bool IsFull(Account& account) { return Count(BookOf(account).Friends) >= kMaxFriendCount; }

// Writes both books, since a friendship is one id in each, and clears requests pending in either
// direction. Befriending twice adds nothing. The friend limit isn't checked here: Request and
// Accept check it first, while the script steps `befriend` and `many` may go past it.
void Befriend(Account& one, Account& other) {
  for (auto [self, friendAccount] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
    FriendBook& book = BookOf(*self);
    std::erase(book.Applicants, friendAccount->Id());
    if (!Contains(book.Friends, friendAccount->Id())) book.Friends.push_back(friendAccount->Id());
  }
}

// Takes the friendship out of both books. AreFriends reads just one of them, so they must not
// differ.
void Unfriend(Account& one, Account& other) {
  std::erase(BookOf(one).Friends, other.Id());
  std::erase(BookOf(other).Friends, one.Id());
}

FriendInfo InfoOf(Account& account) {
  const Presence& presence = account.State<Presence>();
  const DateTime lastLogin = presence.LastLogin == DateTime() ? account.State<Profile>().CreatedAt : presence.LastLogin;
  return {.FriendCode = account.Tag(),
          .Name = account.State<Profile>().Name,
          .AvatarID = LobbyAvatarId(account),
          .Trophies = account.State<ArenaStanding>().Trophies,
          .LoginTime = TimeText(lastLogin)};
}

// An id whose account can't be found is skipped, so the list may be shorter than the ids given.
std::vector<FriendInfo> InfosOf(Realm& realm, const std::vector<std::string>& ids) {
  std::vector<FriendInfo> infos;
  for (const std::string& id : ids) {
    if (Account* other = realm.FindAccount(id)) infos.push_back(InfoOf(*other));
  }
  return infos;
}

// The first check that fails decides the answer, so their order matters to the client: with both
// lists full, for example, the player hears of their own. The script's `request` step comes
// through here too, with the roles swapped.
int Request(Account& account, const std::string& code) {
  if (Utf16Length(code) != kCodeLength) return SendFriendAllowRequestResult::kBadCode;
  Account* other = account.GetRealm().FindAccountByTag(code);
  if (!other) return SendFriendAllowRequestResult::kNoSuchPlayer;
  if (other == &account) return SendFriendAllowRequestResult::kToSelf;
  if (AreFriends(account, *other)) return SendFriendAllowRequestResult::kAlreadyFriends;
  if (IsFull(account)) return SendFriendAllowRequestResult::kOwnListFull;
  if (IsFull(*other)) return SendFriendAllowRequestResult::kTheirListFull;
  // The other player had already asked, so this request serves as a yes to theirs and nothing is
  // left pending. It must come after the checks for full lists, as Befriend makes none.
  if (Contains(BookOf(account).Applicants, other->Id())) {
    Befriend(account, *other);
    return SendFriendAllowRequestResult::kBefriendedAtOnce;
  }
  std::vector<std::string>& theirs = BookOf(*other).Applicants;
  // Looked at before the limit, so a repeated request to a player whose requests are full is still
  // answered as already sent.
  if (Contains(theirs, account.Id())) return SendFriendAllowRequestResult::kAlreadySent;
  // The list takes 50 requests; the 51st is turned away.
  if (Count(theirs) >= kMaxApplicants) return SendFriendAllowRequestResult::kTheirRequestsFull;
  theirs.push_back(account.Id());
  // Whoever sends a request is there, whether or not its client has reported so yet.
  account.State<Presence>().LastLogin = account.Now();
  return CallResult::kSuccess;
}

// Accepts only a request that waits in this account's own book. When either list is full the
// request stays there, so it can be accepted once there is room.
int Accept(Account& account, const std::string& code) {
  Account* other = account.GetRealm().FindAccountByTag(code);
  if (!other || !Contains(BookOf(account).Applicants, other->Id()))
    return AnswerFriendAllowRequestResult::kNoSuchRequest;
  if (IsFull(account)) return AnswerFriendAllowRequestResult::kOwnListFull;
  if (IsFull(*other)) return AnswerFriendAllowRequestResult::kTheirListFull;
  Befriend(account, *other);
  return CallResult::kSuccess;
}

int Reject(Account& account, const std::string& code) {
  Account* other = account.GetRealm().FindAccountByTag(code);
  // The count that erase returns tells whether there was a request at all. The sender's book isn't
  // touched, and they may ask again.
  if (!other || std::erase(BookOf(account).Applicants, other->Id()) == 0)
    return AnswerFriendAllowRequestResult::kNoSuchRequest;
  return CallResult::kSuccess;
}

SendFriendAllowRequestCommandResultPackage SendRequest(Account& account,
                                                       const SendFriendAllowRequestCommandRequestPackage& request) {
  return {account.Id(), request.FriendCode, Request(account, request.FriendCode)};
}

DeleteFriendResultPackage DeleteFriend(Account& account, const DeleteFriendPackage& request) {
  Account* other = account.GetRealm().FindAccountByTag(request.FriendCode);
  // An unknown code or a player who isn't a friend changes nothing and is answered with false.
  const bool wasFriend = other && AreFriends(account, *other);
  if (wasFriend) Unfriend(account, *other);
  return {request.FriendCode, wasFriend};
}

InviteFriendBattleResultPackage InviteFriendBattle(Account& account, const InviteFriendBattlePackage& request) {
  Account* invitee = account.GetRealm().FindAccountByTag(request.InviteeFriendCode);
  // Starts as a refusal: kNotAFriend stands for an unknown code as well as for a stranger. The
  // player's own code gets kToSelf instead, and just a friend gets past the return below to a
  // room.
  InviteFriendBattleResultPackage answer{account.Tag(), request.InviteeFriendCode, request.BattleMode,
                                         InviteFriendBattleResult::kNotAFriend};
  if (invitee == &account) answer.Result = InviteFriendBattleResult::kToSelf;
  if (!invitee || invitee == &account || !AreFriends(account, *invitee)) return answer;
  // The reference leads into the list of invitations, so it is read at once, before another call
  // can change that list.
  const auto& invitation =
      account.GetRealm().Memory<FriendBattleInvitations>().Open(account.Id(), invitee->Id(), request.BattleMode);
  answer.Result = CallResult::kSuccess;
  answer.RoomID = invitation.RoomID;
  return answer;
}

// The invitee's client asks for this; reading the invitation doesn't use it up, as Admit does. The
// answer is empty when nothing is open or the inviter's account no longer exists.
GetFriendBattleRequestResultPackage GetInvitation(Account& account) {
  const auto* invitation = account.GetRealm().Memory<FriendBattleInvitations>().For(account.Id());
  Account* inviter = invitation ? account.GetRealm().FindAccount(invitation->InviterId) : nullptr;
  if (!inviter) return {};
  return {true, inviter->Tag(), invitation->RoomID, invitation->BattleMode};
}

// server friend make NAME [CODE] [TROPHIES]: an account that has passed the tutorial, which the player can find.
void Make(Account& player, const Words& words) {
  Realm& realm = player.GetRealm();
  // The words count from the step itself: 0 is `make`, 1 the name, 2 the code, 3 the trophies.
  // Trophies can therefore be given only along with a code.
  Account& other = realm.CreateAccount(Count(words) > 2 ? At(words, 2) : "");
  Profile& profile = other.State<Profile>();
  profile.Name = At(words, 1);
  profile.FeedStep = Profile::kTutorialDone;
  other.State<Presence>().LastLogin = player.Now();
  if (Count(words) > 3) AddTrophies(other, ParseInt(At(words, 3)));
}

// server friend many COUNT: so many friends more, each of other trophies.
void MakeMany(Account& player, int count) {
  Realm& realm = player.GetRealm();
  // Numbering goes on from the friends the player has. With 3 friends, `many 2` adds Friend4 and
  // Friend5, last seen 3 and 4 hours ago, with 111 and 148 trophies to add.
  const int first = Count(BookOf(player).Friends);
  for (int index = first; index < first + count; ++index) {
    Account& other = realm.CreateAccount();
    other.State<Profile>().Name = Format("Friend{0}", index + 1);
    other.State<Profile>().FeedStep = Profile::kTutorialDone;
    other.State<Presence>().LastLogin = player.Now().AddHours(-index);
    // 37 and 1500 share no factor, so the amounts differ for any 1500 friends in a row and stay
    // below 1500.
    AddTrophies(other, (index * 37) % 1500);
    Befriend(player, other);
  }
}

// server friend make|befriend|request|accept|remove|invite|withdraw|many ...: the second account acts on the player.
void SteerFriend(Account& player, const Words& words) {
  const std::string& step = At(words, 0);
  if (step == "make") return Make(player, words);
  if (step == "many") return MakeMany(player, ParseInt(At(words, 1)));
  Account& other = AccountNamed(player.GetRealm(), At(words, 1));
  if (step == "befriend") return Befriend(player, other);
  if (step == "remove") return Unfriend(player, other);
  if (step == "request") {
    // The same rules hold as for a client's request, so a full list or a repeated request makes
    // the step fail.
    if (const int result = Request(other, player.Tag()); result != CallResult::kSuccess) {
      throw std::runtime_error(Format("The request was answered {0}", result));
    }
    return;
  }
  if (step == "accept") {
    if (Accept(other, player.Tag()) != CallResult::kSuccess) throw std::runtime_error("No request to accept");
    return;
  }
  auto& invitations = player.GetRealm().Memory<FriendBattleInvitations>();
  if (step == "invite") {
    if (!AreFriends(player, other)) throw std::runtime_error("Only a friend invites");
    const auto mode = Count(words) > 2 ? ParseEnum<BattleRoomMode>(At(words, 2)) : BattleRoomMode::NormalMode;
    invitations.Open(other.Id(), player.Id(), static_cast<int>(mode));
    return;
  }
  if (step == "withdraw") {
    // Found by the inviter alone, whoever was invited.
    invitations.Withdraw(other.Id());
    return;
  }
  throw std::runtime_error("server friend make|many|befriend|remove|request|accept|invite|withdraw");
}

const Feature kFriends([](Routes& routes) {
  routes.On<GetFriendSettingCommand>([](Account&) { return GetFriendSettingCommandResultPackage{kMaxFriendCount}; });
  routes.On<GetFriendListCommand>([](Account& account) {
    return GetFriendListResultPackage{account.Id(), InfosOf(account.GetRealm(), BookOf(account).Friends)};
  });
  routes.On<GetFriendAllowRequestListCommand>([](Account& account) {
    return GetFriendAllowRequestListCommandResultPackage{InfosOf(account.GetRealm(), BookOf(account).Applicants)};
  });
  routes.On<SendFriendAllowRequestCommand>(SendRequest);
  routes.On<AcceptFriendAllowRequestCommand>(
      [](Account& account, const AcceptFriendAllowRequestCommandRequestPackage& request) {
        return FriendRequestAnswer{account.Id(), request.FriendCode, Accept(account, request.FriendCode)};
      });
  routes.On<RejectFriendAllowRequestCommand>(
      [](Account& account, const RejectFriendAllowRequestCommandRequestPackage& request) {
        return FriendRequestAnswer{account.Id(), request.FriendCode, Reject(account, request.FriendCode)};
      });
  routes.On<RejectAllFriendAllowRequestCommand>([](Account& account) {
    BookOf(account).Applicants.clear();
    return RejectAllFriendAllowRequestCommandResultPackage{account.Id()};
  });
  routes.On<DeleteFriendCommand>(DeleteFriend);
  routes.On<InviteFriendBattleCommand>(InviteFriendBattle);
  routes.On<GetFriendBattleInvitationCommand>(GetInvitation);
  routes.On<CancelFriendBattleInvitationCommand>([](Account& account) {
    account.GetRealm().Memory<FriendBattleInvitations>().Withdraw(account.Id());
    return CancelFriendBattleInvitationResultPackage{};
  });
  // The answer is taken as auto& because the two commands it extends have different ones; it is
  // left as it is.
  const auto noteLogin = [](Account& account, auto&) { account.State<Presence>().LastLogin = account.Now(); };
  routes.Extend<GetLoginDataCommand>(noteLogin);
  routes.Extend<UpdateLoginTimeCommand>(noteLogin);
  // The deleted account's id must leave the other books: InfosOf would skip it, but IsFull would
  // still count it, and a friend's list would fill up with entries that nobody sees.
  routes.OnEvent<AccountDeleted>([](Account& account, const AccountDeleted&) {
    for (Account* other : account.GetRealm().Accounts()) {
      if (other == &account) continue;
      std::erase(BookOf(*other).Friends, account.Id());
      std::erase(BookOf(*other).Applicants, account.Id());
    }
  });
  routes.ScriptCommand("friend", SteerFriend);
});

}  // namespace

// One book is enough to look at, since Befriend and Unfriend change both.
bool AreFriends(Account& one, Account& other) { return Contains(BookOf(one).Friends, other.Id()); }

// Names aren't checked for being unique: of several accounts with the same one, the first in the
// realm's order is returned.
Account& AccountNamed(Realm& realm, std::string_view name) {
  for (Account* account : realm.Accounts()) {
    if (account->State<Profile>().Name == name) return *account;
  }
  throw std::runtime_error(Format("No account is called {0}", name));
}

// Withdrawing first leaves each inviter with one invitation at most, so a new one replaces the old
// even if it went to somebody else. An invitee may still have several, from different inviters.
// The returned reference holds only until the list next changes.
const FriendBattleInvitations::Invitation& FriendBattleInvitations::Open(const std::string& inviterId,
                                                                         const std::string& inviteeId, int battleMode) {
  Withdraw(inviterId);
  const std::int64_t roomId = ++realm_.State<FriendRooms>().Last;
  return invitations_.emplace_back(
      Invitation{inviterId, inviteeId, roomId, battleMode, realm_.Now().AddSeconds(kLifetimeSeconds)});
}

bool FriendBattleInvitations::Withdraw(const std::string& inviterId) {
  return std::erase_if(invitations_, [&](const Invitation& invitation) { return invitation.InviterId == inviterId; });
}

// Open adds at the back, so walking from the back finds the newest invitation first. The pointer
// must not be kept past the next change of the list.
const FriendBattleInvitations::Invitation* FriendBattleInvitations::For(const std::string& inviteeId) {
  DropExpired_();
  for (auto invitation = invitations_.rbegin(); invitation != invitations_.rend(); ++invitation) {
    if (invitation->InviteeId == inviteeId) return &*invitation;
  }
  return nullptr;
}

// Both the room and the player must match, so knowing a room's number isn't enough to enter.
// Success uses the invitation up: the same call again returns false, and so does IsOpenedBy for
// that room from then on.
bool FriendBattleInvitations::Admit(std::int64_t roomId, const std::string& playerId) {
  DropExpired_();
  return std::erase_if(invitations_, [&](const Invitation& invitation) {
    return invitation.RoomID == roomId && invitation.InviteeId == playerId;
  });
}

// The inviter's side of the check; it leaves the invitation in place.
bool FriendBattleInvitations::IsOpenedBy(std::int64_t roomId, const std::string& inviterId) {
  DropExpired_();
  return std::ranges::any_of(invitations_, [&](const Invitation& invitation) {
    return invitation.RoomID == roomId && invitation.InviterId == inviterId;
  });
}

// An invitation ends at the very moment of its expiry. The lookups call this first, so none of
// them finds a lapsed one; Open and Withdraw don't, and may leave others' lapsed invitations until
// the next lookup.
void FriendBattleInvitations::DropExpired_() {
  const DateTime now = realm_.Now();
  std::erase_if(invitations_, [now](const Invitation& invitation) { return invitation.Expiry <= now; });
}

}  // namespace zandrel::devserver
