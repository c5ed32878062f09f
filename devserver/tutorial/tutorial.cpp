// A new player's progress through the tutorials, and their awards, each of which is paid once.
#include <algorithm>

#include "devserver/app/accounts.h"
#include "devserver/app/system_define.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/catalog.h"
#include "devserver/heroes/heroes.h"
#include "devserver/rewards/awards.h"
#include "devserver/rewards/player_level.h"
#include "devserver/store/chest_slots.h"
#include "devserver/store/chests.h"
#include "framework/text/strings.h"
#include "tutorial/model/tutorial_progress.h"

namespace zandrel::devserver {
namespace {

using enum TutorialAwardType;
using Awards = std::vector<PurchasePackDefine>;

struct Enrolment {
  int StartProgress = 0;
  bool RecordsCardTutorial = true;
};

struct TutorialRecord {
  std::vector<TutorialAwardType> PaidAwards;
  int LastStep = 0;
  RECORD(PaidAwards, LastStep)
};

// What the card tutorial showed: the chest's content, less the two cards and the credits that the level took, and the
// player's experience that the leader's level gives, as a level bought in the lobby does.
Awards PayFirstLevel(Account& account) {
  constexpr int kSpareCardHero = 10023;
  constexpr int kSpareCredits = 4;
  constexpr int kShownLevel = 2;
  HeroState& leader = *account.State<HeroCollection>().Find(kStartingHeroes.front());
  const HeroCatalog& heroes = account.GetRealm().Memory<HeroCatalog>();
  const HeroLevelUpInformation step = heroes.LevelUps.GetCurrentHeroInformation(
      {heroes.Hero(leader.HeroID).HeroRarity, HeroTransState::Normal, kShownLevel - 1}, SystemDefine().HeroDefine);
  leader.Lv = std::max(leader.Lv, kShownLevel);
  AddPlayerExp(account, step.PlayerGainedExp);
  return GrantAwards(account, {MakeAward(CommonAwardType::Hero, kSpareCardHero, 1),
                               MakeAward(CommonAwardType::Credit, 0, kSpareCredits)});
}

// The card tutorial applies its level-up award whether it is played to the end or skipped, so the award also records
// the card tutorial as done: the next start opens the battle tutorial.
Awards PayCardTutorial(Account& account) {
  if (account.GetRealm().Memory<Enrolment>().RecordsCardTutorial) {
    int& progress = account.State<Profile>().FeedStep;
    progress = std::max(progress, static_cast<int>(TutorialStepType::BattleTalkStep));
  }
  return PayFirstLevel(account);
}

int ChestOf(Account& account, ChestName kind) { return account.GetRealm().Memory<ChestCatalog>().Chest(kind, 1).Id; }

Awards PayGraduationChest(Account& account) { return {GrantChest(account, ChestOf(account, ChestName::Silver))}; }

Awards PayWonChest(Account& account) {
  PutChestInSlot(account, ChestOf(account, ChestName::Novice));
  return {};
}

Awards PayBattleCredits(Account& account) {
  constexpr int kCredits = 20;
  return GrantAwards(account, {MakeAward(CommonAwardType::Credit, 0, kCredits)});
}

struct TutorialAward {
  TutorialAwardType Type;
  TutorialStepType From;
  Awards (*Pay)(Account&);
};

constexpr TutorialAward kAwards[] = {
    {HeroLevelUp, TutorialStepType::CardStep, PayCardTutorial},
    {WinBattle1, TutorialStepType::FreeBattleStep1, PayBattleCredits},
    {WinBattle2, TutorialStepType::FreeBattleStep2, PayBattleCredits},
    {WinChest, TutorialStepType::FreeBattleStep2, PayWonChest},
    {CompleteTutorial, TutorialStepType::OpenChestStep, PayGraduationChest},
};

bool IsDue(Account& account, const TutorialAward& award) {
  const int progress = account.State<Profile>().FeedStep;
  return progress >= static_cast<int>(award.From) && progress < Profile::kTutorialDone &&
         !Contains(account.State<TutorialRecord>().PaidAwards, award.Type);
}

std::optional<Awards> PayIfDue(Account& account, TutorialAwardType type) {
  const TutorialAward* award = FindBy(kAwards, &TutorialAward::Type, type);
  if (!award || !IsDue(account, *award)) return std::nullopt;
  account.State<TutorialRecord>().PaidAwards.push_back(type);
  return award->Pay(account);
}

ApplyTutorialAwardResultPackage ApplyAward(Account& account, const ApplyTutorialAwardPackage& request) {
  const std::optional<Awards> paid = PayIfDue(account, TutorialAwardType{request.ApplyID});
  if (!paid) throw Refusal();
  return {.AppliedAwards = *paid};
}

GetTutorialProgressResultPackage GetProgress(Account& account) {
  return {account.Id(), account.State<Profile>().FeedStep};
}

// The client shows the won chest without claiming it, so it comes with the progress.
SetTutorialProgressResultPackage AdvanceProgress(Account& account) {
  int& progress = account.State<Profile>().FeedStep;
  progress = std::min(progress + 1, Profile::kTutorialDone);
  if (progress == static_cast<int>(TutorialStepType::OpenChestStep)) PayIfDue(account, WinChest);
  return GetProgress(account);
}

// An account that starts finished has a name, but none of the awards.
void Enrol(Account& account) {
  Profile& profile = account.State<Profile>();
  profile.FeedStep = account.GetRealm().Memory<Enrolment>().StartProgress;
  if (profile.FeedStep >= Profile::kTutorialDone) profile.Name = "Guest" + account.Tag().substr(0, 4);
}

// server tutorial PROGRESS|done [unrecorded]: where the accounts that are made from now on start; "unrecorded" plays a
// server that leaves the progress at 0 when the card tutorial ends.
void SetStartProgress(Realm& realm, const Words& words) {
  const std::string& start = At(words, 0);
  Enrolment& enrolment = realm.Memory<Enrolment>();
  enrolment.StartProgress = start == "done" ? Profile::kTutorialDone : ParseInt(start);
  enrolment.RecordsCardTutorial = words.size() < 2 || At(words, 1) != "unrecorded";
}

const Feature kTutorial([](Routes& routes) {
  routes.OnNewAccount(Enrol);
  routes.On<GetTutorialProgressCommand>(GetProgress);
  routes.On<SetTutorialProgressCommand>(AdvanceProgress);
  routes.On<ApplyTutorialAwardCommand>(ApplyAward);
  routes.On<RecordTutorialStepCommand>([](Account& account, const RecordTutorialStepPackage& request) {
    account.State<TutorialRecord>().LastStep = request.Step;
    return RecordTutorialStepResultPackage{};
  });
  routes.ScriptCommand("tutorial", SetStartProgress);
});

}  // namespace
}  // namespace zandrel::devserver
