#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/battle/match_server.h"
#include "devserver/battle/room.h"
#include "devserver/core/routes.h"
#include "devserver/decks/cooling_decks.h"
#include "devserver/heroes/heroes.h"
#include "devserver/modes/arena.h"
#include "devserver/social/guilds.h"
#include "devserver/social/war_records.h"
#include "devserver/store/chest_slots.h"
#include "driver/journeys.h"
#include "driver/lockstep_server.h"
#include "heroes/model/player_heroes.h"
#include "net/protocols/guild/war.h"
#include "rewards/model/chest_slots.h"
#include "scenes/scene_services.h"
#include "social/guild_war/model/war_map.h"
#include "tests/soak/soak.h"
#include "tests/support/driver_test.h"

namespace zandrel {
namespace {

// Runs a script as the journeys do, beside them.
void RunBesideJourneys(Driver& driver, std::string_view script) { driver.Run(script, JourneyPath("kills.drive")); }

// A part of the main road, from the lobby back to it, and about how many frames it plays. What it needs of the player
// is made ready before, where no kill strikes.
struct Leg {
  void (*Play)(Driver& driver);
  int Frames;
  void (*Prepare)(Driver& driver) = nullptr;
};

const Leg kTutorials = {[](Driver& driver) {
                          RunBesideJourneys(driver, R"(include first-run/card-tutorial.drive
include first-run/battle-tutorial.drive
include first-run/arrival.drive
tap @LobbyMenuLobby
include parts/settle-in-lobby.drive)");
                        },
                        60 * 400};

const Leg kBattle = {[](Driver& driver) {
                       RunBesideJourneys(driver, R"(server battle search 0
server battle calm
server battle rounds 2
tap lobby/battle
wait intro
server battle rows win win win
include parts/play-round.drive
server battle rows win win win
include parts/play-round.drive
wait battle_result/exit 120
tap battle_result/exit
include parts/settle-in-lobby.drive)");
                     },
                     60 * 90};

// The first chest, given if there is none, started if it has to be, waited for and opened.
const Leg kChest = {[](Driver& driver) {
                      RunBesideJourneys(driver, "server clock 1d\ninclude parts/settle-in-lobby.drive");
                      if (!FindWidgets("chest_slot[0]/@LobbyChestSlot").empty()) {
                        RunBesideJourneys(driver, "server chest Silver\nrestart\ninclude parts/settle-in-lobby.drive");
                      }
                      if (FindWidgets("chest_slot[0]/@LobbyChestCanOpen").empty()) {
                        RunBesideJourneys(driver, R"(tap chest_slot[0]
tap chest_info/start
server clock 1d
include parts/settle-in-lobby.drive
wait chest_slot[0]/@LobbyChestCanOpen)");
                      }
                      RunBesideJourneys(driver, R"(tap chest_slot[0]
tap skip_rewards
tap reward_list/confirm
include parts/settle-in-lobby.drive)");
                    },
                    60 * 40};

// The deck is renamed, which the server keeps, and which leaves a deck to battle with wherever it is cut short.
const Leg kDeckChange = {[](Driver& driver) {
                           RunBesideJourneys(driver, "tap @LobbyMenuBag\nwait 1");
                           const std::string name =
                               FindWidgets("deck_name/\"Vanguard\"").empty() ? "Vanguard" : "Rearguard";
                           RunBesideJourneys(driver, fmt::format(R"(tap deck/rename
tap modify_name/name
key select-all
type "{0}"
tap modify_name/confirm
wait deck_name/"{0}"
tap @LobbyMenuLobby
include parts/settle-in-lobby.drive)",
                                                                 name));
                         },
                         60 * 20};

// A purchase that goes out once the player has asked: a guest is reminded to bind the account first, and a dollar price
// that the vouchers don't cover goes to the sheet.
constexpr const char* kConfirmPurchase = R"(wait 1
if simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm
wait 1
if sandbox_sheet/succeed tap sandbox_sheet/succeed)";

// The store; once the player's heroes have unlocked the evolution store, it says so first.
constexpr const char* kOpenStore = R"(tap @LobbyMenuStore
wait store_page
wait 1
if evolve_store_unlock/confirm tap evolve_store_unlock/confirm
wait no evolve_store_unlock)";

// Diamonds on the sandbox sheet. A kill in the middle leaves a payment that the restore delivers.
const Leg kStore = {[](Driver& driver) {
                      RunBesideJourneys(driver, fmt::format(R"({1}
reveal diamonds/goods_card[0]
tap diamonds/goods_card[0]
wait purchase_dialog/buy
tap purchase_dialog/buy
{0}
wait no purchase_dialog
include parts/play-awards.drive
tap @LobbyMenuLobby
include parts/settle-in-lobby.drive)",
                                                            kConfirmPurchase, kOpenStore));
                    },
                    60 * 25};

// Diamonds whose sheet's receipt answer is lost: the game says that the payment is not confirmed yet, and the same
// diamonds ask before they are paid again, on a sheet that pays. The restore then delivers the first payment, once.
const Leg kReceiptLost = {[](Driver& driver) {
                            RunBesideJourneys(driver, fmt::format(R"({1}
reveal diamonds/goods_card[0]
tap diamonds/goods_card[0]
wait purchase_dialog/buy
allow "SandboxIssueReceipt"
allow "OnPurchaseFailed"
server lose SandboxIssueReceipt
tap purchase_dialog/buy
{0}
wait network_panel/confirm 30
tap network_panel/confirm
wait simple_dialog/@PaymentPending
tap simple_dialog/confirm
wait 1
tap purchase_dialog/buy
wait double_check_dialog
tap double_check_dialog/confirm
{0}
wait no purchase_dialog
include parts/play-awards.drive
expect no simple_dialog/@PaymentPending
tap @LobbyMenuLobby
include parts/settle-in-lobby.drive
tap menu/toggle
tap menu/Setting
tap restore
wait record_purchased/claim
tap record_purchased/claim
wait no record_purchased
include parts/play-awards.drive
tap close
include parts/settle-in-lobby.drive
server unsettled-receipts 0)",
                                                                  kConfirmPurchase, kOpenStore));
                          },
                          60 * 30};

// The day's gift pack, on the sheet; it comes again the next day.
const Leg kOffer = {[](Driver& driver) {
                      RunBesideJourneys(driver, R"(server clock 1d
restart
include parts/settle-in-lobby.drive)");
                      RunBesideJourneys(driver, kOpenStore);
                      RunBesideJourneys(driver, "reveal daily_pack/slot/gift_pack");
                      if (FindWidgets("daily_pack/slot/gift_pack/sold_out").empty()) {
                        RunBesideJourneys(driver, fmt::format(R"(tap daily_pack/slot/gift_pack
wait purchase_dialog/buy
tap purchase_dialog/buy
{0}
wait no purchase_dialog
wait skip_rewards
tap skip_rewards
tap reward_list/confirm
wait no reward_list)",
                                                              kConfirmPurchase));
                      }
                      RunBesideJourneys(driver, "tap @LobbyMenuLobby\ninclude parts/settle-in-lobby.drive");
                    },
                    60 * 30};

// The first card skin of the store's skin tab that the player doesn't own, for skin coins.
const Leg kSkin = {[](Driver& driver) {
                     RunBesideJourneys(driver, kOpenStore);
                     RunBesideJourneys(driver, R"(tap store_tags/@StoreTagsSkin
tap skin_store/skin_kinds/tab[1]
wait skin_store/section[0]/goods[0])");
                     bool bought = false;
                     for (const std::string section : {"skin_store/section[0]", "skin_store/section[1]"}) {
                       const std::size_t goods = FindWidgets(section + "/goods").size();
                       for (std::size_t index = 0; index < goods && !bought; ++index) {
                         const std::string card = fmt::format("{}/goods[{}]", section, index);
                         if (!FindWidgets(card + "/owned").empty()) continue;
                         RunBesideJourneys(driver, fmt::format(R"(reveal {0}
tap {0}
wait purchase_skin/purchase
tap purchase_skin/purchase
{1}
include parts/play-awards.drive
wait {0}/owned)",
                                                               card, kConfirmPurchase));
                         bought = true;
                       }
                     }
                     RunBesideJourneys(driver, "tap @LobbyMenuLobby\ninclude parts/settle-in-lobby.drive");
                   },
                   60 * 25};

// A level of the season pass bought for diamonds, and the free rewards that can be claimed.
const Leg kSeasonPass = {[](Driver& driver) {
                           RunBesideJourneys(driver, "tap season_pass\nwait season_pass_panel/close\nwait 1");
                           if (!FindWidgets("strip/buy").empty()) {
                             RunBesideJourneys(driver, R"(tap strip/buy[0]
wait next_level/buy
tap next_level/buy
wait no next_level
wait 1)");
                           }
                           RunBesideJourneys(driver, R"(tap season_pass_panel/close
wait no season_pass_panel
include parts/settle-in-lobby.drive)");
                         },
                         60 * 15};

// A present from the team, claimed from the mailbox.
const Leg kMail = {[](Driver& driver) {
                     RunBesideJourneys(driver, R"(server mail gift Diamond:0:50
restart
include parts/settle-in-lobby.drive
tap menu/toggle
tap menu/Mail
wait mailbox/mail[0]/claim
tap mailbox/mail[0]/claim
wait item_reward/continue
tap item_reward/continue
wait no item_reward
tap mailbox/close
wait no mailbox
include parts/settle-in-lobby.drive)");
                   },
                   60 * 25};

// The guild war's map, open at its current area, once the last season's result and the phase's cue have been seen.
int OpenWarMap(Driver& driver) {
  RunBesideJourneys(driver, "tap @LobbyMenuGuild\ntap @GuildWarMode\nwait 2");
  for (int shown = 0; shown < 3; ++shown) {
    RunBesideJourneys(driver, R"(if guild_war_season_result/close tap guild_war_season_result/close
if cue_war/close tap cue_war/close
if cue_truce/close tap cue_truce/close
wait 1)");
  }
  const GuildWarInfo& war = Get<GuildWarMapLocalModel>().GetWarInfo();
  const std::string map = fmt::format("guild_war_area_{}", war.CurrentAreaID);
  RunBesideJourneys(
      driver, fmt::format("wait {0}/close\nwait no cue_war\nwait no cue_truce\nwait no guild_war_season_result", map));
  return war.CurrentAreaID;
}

// A member of a guild at war, with ready teams, whose war is on and who may fight in it.
void JoinTheWar(Driver& driver) {
  LockstepServer& server = driver.Service<LockstepServer>();
  bool isMember = false;
  server.GetRealm().Transact([&] { isMember = devserver::GuildOfAccount(server.Player()).has_value(); });
  if (!isMember)
    RunBesideJourneys(driver, "server state guild-war-member\nrestart\ninclude parts/settle-in-lobby.drive");
  const int area = OpenWarMap(driver);
  const bool isTruce = Get<GuildWarMapLocalModel>().GetWarInfo().WarState == WarStateType::Rest;
  // A guild that comes to a war already begun fights from the next season on.
  const bool isReady = Get<GuildWarMapLocalModel>().GetAreaInfo(area).ReadyToFight;
  RunBesideJourneys(driver,
                    fmt::format("tap guild_war_area_{0}/close\nwait no guild_war_area_{0}\ntap @LobbyMenuLobby\n"
                                "include parts/settle-in-lobby.drive",
                                area));
  if (isTruce || !isReady) {
    RunBesideJourneys(driver, isTruce ? "server clock 2d" : "server clock 7d");
    RunBesideJourneys(driver, "include parts/settle-in-lobby.drive");
  }
}

// Where a stronghold's battle was fought: the area, and the team's slot.
struct StrongholdFight {
  int Area = 0;
  int Team = 0;
};

// The first open stronghold of the area, fought with the first rested team, to the result's confirmation of the upload.
StrongholdFight FightToTheUpload(Driver& driver) {
  const int area = OpenWarMap(driver);
  const GuildWarAreaInfo info = Get<GuildWarMapLocalModel>().GetAreaInfo(area);
  const auto open = std::ranges::find(info.StrongholdStates, StrongholdStateType::UnLock, &StrongholdState::State);
  const auto place = open == info.StrongholdStates.end() ? 0 : open - info.StrongholdStates.begin();
  RunBesideJourneys(driver, fmt::format(R"(tap guild_war_area_{0}/stronghold[{1}]
wait guild_war_stronghold/team_slot[0]
wait 1)",
                                        area, place));
  const int team = FindWidgets("guild_war_stronghold/team_slot[0]/ready").empty() ? 1 : 0;
  RunBesideJourneys(driver, fmt::format(R"(server battle calm
server battle rounds 1
tap guild_war_stronghold/team_slot[{0}]
include parts/fight-stronghold.drive
tap guild_war_game_result/commit
wait @GuildWarConfirmUpload)",
                                        team));
  return {area, team};
}

// Confirmed, the upload leads back to the stronghold, whose team rests; then to the lobby.
void Upload(Driver& driver, StrongholdFight fight) {
  RunBesideJourneys(driver, fmt::format(R"(tap @ButtonConfirm
wait guild_war_stronghold/team_slot[{1}]/cooling 60
tap guild_war_stronghold/close
tap guild_war_area_{0}/close
wait no guild_war_area_{0}
tap @LobbyMenuLobby
include parts/settle-in-lobby.drive)",
                                        fight.Area, fight.Team));
}

const Leg kGuildWar = {[](Driver& driver) { Upload(driver, FightToTheUpload(driver)); }, 60 * 40, JoinTheWar};

constexpr const Leg* kRoad[] = {&kBattle, &kChest,      &kDeckChange, &kStore,    &kOffer,
                                &kSkin,   &kSeasonPass, &kMail,       &kGuildWar, &kReceiptLost};

class KillsTest : public DriverTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  KillsTest() : DriverTest({.Seed = GetParam()}) {}

  // Plays `leg`, most of the time killing the game somewhere in it. Answers whether it did.
  bool PlayKilling(const Leg& leg) {
    if (leg.Prepare) leg.Prepare(driver_);
    war_ = ReadWarLedger();
    const auto moment = random_() % 2 ? KillMoment::BetweenFrames : KillMoment::BeforeAnAnswer;
    driver_.KillAfter(1 + static_cast<int>(random_() % leg.Frames), moment);
    try {
      ConfirmRises();
      leg.Play(driver_);
    } catch (const GameKilled&) {
      ++(moment == KillMoment::BetweenFrames ? killsBetweenFrames_ : killsBeforeAnAnswer_);
      if (&leg == &kGuildWar) CountWhereTheWarWasKilled();
      return true;
    } catch (const DriverError& error) {
      throw DriverError(error.what() + ("\n" + DescribeScreen()));
    }
    driver_.CancelKill();
    return false;
  }

  // The next start leads to the lobby, or into the battle that is still on, which is then given up.
  void ReachLobby() {
    const auto isSomewhere = [] {
      return !FindWidgets("lobby_hero").empty() || !FindWidgets("battle").empty() ||
             !FindWidgets("select_language").empty() || !FindWidgets("touch_to_start").empty() ||
             !FindWidgets("guild_war_game_result").empty();
    };
    ASSERT_TRUE(driver_.WaitUntil(isSomewhere, 60)) << DescribeScreen();
    // A stronghold battle that the server holds comes in place of the lobby, to be uploaded.
    if (!FindWidgets("guild_war_game_result").empty()) CommitStrongholdResult();
    if (!FindWidgets("battle").empty() && FindWidgets("lobby_hero").empty()) FinishBattle();
    LeaveTheWar();
    // A rise that the battle brought comes before the lobby; a performance that was cut short after it.
    const auto isInLobby = [] { return !FindWidgets("lobby_hero").empty() || FindRise(); };
    ASSERT_TRUE(driver_.WaitUntil(isInLobby)) << DescribeScreen();
    ConfirmRises();
    // A battle that the server ended while the game was gone is told among the first entry's pop-ups, before the
    // rewards that were not seen.
    Play(R"(wait lobby_hero
wait no loading_page
wait 1
if missed_result/exit tap missed_result/exit
wait no missed_result
if reward_list tap reward_list/confirm)");
    driver_.RunFile(JourneyPath("parts/settle-in-lobby.drive"));
    // Once the pop-ups are over, the start tells of a payment that a kill left delivered unheard, with what it gave,
    // and of one that waits for the restore.
    RunBesideJourneys(driver_, R"(wait 1
if simple_dialog/@PaidPurchaseDeliveredUnheard tap simple_dialog/confirm
include parts/play-awards.drive
if simple_dialog/@PaidPurchaseWaits tap simple_dialog/confirm)");
    ASSERT_TRUE(driver_.WaitUntil([] { return AimAt("lobby/battle").Point.has_value(); })) << DescribeScreen();
  }

  // The dialogs of a rise in the player's level and in the arena's ranks are told once the lobby is back, and may come
  // after it has settled.
  static const char* FindRise() {
    for (const char* dialog : {"level_up/confirm", "rank_up/confirm"}) {
      if (!FindWidgets(dialog).empty()) return dialog;
    }
    return nullptr;
  }
  void ConfirmRises() {
    for (int rise = 0; driver_.WaitUntil(FindRise, 3); ++rise) {
      ASSERT_LT(rise, 2) << DescribeScreen();
      driver_.Tap(FindRise());
      driver_.Wait(1);
    }
  }

  // As for a player who has finished them, without their awards.
  void PutTutorialsBehind() {
    LockstepServer& server = driver_.Service<LockstepServer>();
    server.GetRealm().Transact([&] {
      devserver::Profile& profile = server.Player().State<devserver::Profile>();
      profile.FeedStep = devserver::Profile::kTutorialDone;
      if (profile.Name.empty()) profile.Name = "Wren";
    });
    driver_.Restart();
  }

  // A battle that the server had decided shows its result, or says that it can't; any other is given up. A stronghold
  // battle's result is uploaded.
  void FinishBattle() {
    const auto isOver = [] {
      return AimAt("battle_result/exit").Point || AimAt("simple_dialog/confirm").Point ||
             !FindWidgets("guild_war_game_result").empty();
    };
    Play("wait no loading_page");
    if (!driver_.WaitUntil(isOver, 5)) Play("server battle surrender opponent");
    ASSERT_TRUE(driver_.WaitUntil(isOver, 60)) << DescribeScreen();
    if (!FindWidgets("guild_war_game_result").empty()) return CommitStrongholdResult();
    Play(AimAt("battle_result/exit").Point ? "tap battle_result/exit" : "tap simple_dialog/confirm");
  }

  void CommitStrongholdResult() {
    ++resultsShown_;
    Play(R"(wait guild_war_game_result/commit 30
tap guild_war_game_result/commit
wait @GuildWarConfirmUpload
tap @ButtonConfirm
wait no guild_war_game_result 30)");
  }

  // From a stronghold or the war's map, where the end of a stronghold battle leads, back to the lobby.
  void LeaveTheWar() {
    Play("wait 1\nif guild_war_stronghold tap guild_war_stronghold/close\nwait 1");
    const int area = Get<GuildWarMapLocalModel>().GetWarInfo().CurrentAreaID;
    const std::string map = fmt::format("guild_war_area_{}", area);
    if (!FindWidgets(map).empty()) Play(fmt::format("tap {0}/close\nwait no {0}", map));
    if (!FindWidgets("@LobbyMenuLobby").empty() && FindWidgets("lobby_hero").empty()) Play("tap @LobbyMenuLobby");
  }

  // What the guild war has counted of the player, and until when each of the guild's teams rests: a team that rests
  // longer has fought a battle whose end the server recorded.
  struct WarLedger {
    devserver::WarRecord Record;
    std::vector<DateTime> Rests;
  };
  WarLedger ReadWarLedger() {
    LockstepServer& server = driver_.Service<LockstepServer>();
    WarLedger ledger;
    server.GetRealm().Transact([&] {
      devserver::Account& player = server.Player();
      if (!devserver::GuildOfAccount(player)) return;
      ledger.Record = devserver::WarRecordOf(player);
      for (int deck = 0; deck < kGuildTeams; ++deck) {
        try {
          ledger.Rests.push_back(devserver::CoolingDeckOpenTime(player, CoolingDeckType::Guild, deck));
        } catch (const devserver::Refusal&) {
          ledger.Rests.emplace_back();  // A team that the player has not made.
        }
      }
    });
    return ledger;
  }

  // Where the server stood when the game was killed over a stronghold: in its battle, with its result held, or with it
  // uploaded.
  void CountWhereTheWarWasKilled() {
    const WarLedger now = ReadWarLedger();
    LockstepServer& server = driver_.Service<LockstepServer>();
    bool isInBattle = false;
    server.GetRealm().Transact([&] {
      devserver::Room* room = server.GetRealm().Memory<devserver::MatchServer>().RoomOf(server.Player().Id());
      isInBattle = room && !room->GetBattle().IsOver();
    });
    bool hasEnded = false;
    for (std::size_t deck = 0; deck < now.Rests.size() && deck < war_.Rests.size(); ++deck)
      hasEnded = hasEnded || now.Rests[deck] > war_.Rests[deck];
    if (isInBattle) {
      ++killedInStrongholdBattle_;
    } else if (hasEnded) {
      ++(now.Record.Battles == war_.Record.Battles ? killedWithResultHeld_ : killedAfterUpload_);
    }
  }

  // Whether the server still holds a stronghold battle's result, as the game would ask it.
  bool IsAResultHeld() {
    const auto held = std::make_shared<std::optional<bool>>();
    Get<GetStrongholdBattleResultCommand>().Send(
        {}, [held](const GetStrongholdBattleResultResultPackage& answer) { *held = answer.Result == 0; });
    EXPECT_TRUE(driver_.WaitUntil([held] { return held->has_value(); }, 10));
    return held->value_or(true);
  }

  // Each stronghold battle whose end the server recorded during the leg is uploaded once, and none is left held: its
  // damage counts once for the guild, and its award, paid with it, once. The record is the running season's, which
  // only the other legs' clock may change.
  void ExpectTheWarsRecord(const Leg& leg) {
    const WarLedger now = ReadWarLedger();
    if (now.Rests.empty()) return;
    EXPECT_FALSE(IsAResultHeld());
    if (&leg != &kGuildWar) return;
    int fought = 0;
    for (std::size_t deck = 0; deck < now.Rests.size(); ++deck) {
      if (deck < war_.Rests.size() && now.Rests[deck] > war_.Rests[deck]) ++fought;
    }
    EXPECT_EQ(now.Record.Battles - war_.Record.Battles, fought);
    if (fought == 0) {
      EXPECT_EQ(now.Record.Damage, war_.Record.Damage);
    }
    if (fought > 0) ++warBattles_;
  }

  // The player restores his purchases from the settings: each payment that a kill left undelivered, or whose receipt's
  // answer was lost besides, is delivered then, once, and none is left unsettled on the server's ledger. A fault that
  // the kill struck before is healed.
  void RestorePurchases() {
    RunBesideJourneys(driver_, "server heal\ntap menu/toggle\ntap menu/Setting\ntap restore\nwait 1");
    for (int claims = 0; !FindWidgets("record_purchased/claim").empty(); ++claims) {
      ASSERT_LT(claims, 2) << DescribeScreen();
      ++restored_;
      RunBesideJourneys(driver_, "tap record_purchased/claim\nwait 1\ninclude parts/play-awards.drive\nwait 1");
    }
    RunBesideJourneys(driver_, "tap close\ninclude parts/settle-in-lobby.drive\nserver unsettled-receipts 0");
  }

  // What the lobby holds against what the server has paid.
  void ExpectTheServersRecord() {
    LockstepServer& server = driver_.Service<LockstepServer>();
    server.GetRealm().Transact([&] {
      devserver::Account& player = server.Player();
      const AccountInfo& account = Get<AccountInfo>();
      for (const CurrencyType type : EnumValues<CurrencyType>()) {
        EXPECT_EQ(account.GetCurrentCurrency(type), player.State<devserver::Wallet>().Balance(type)) << EnumName(type);
      }
      const devserver::Profile& profile = player.State<devserver::Profile>();
      EXPECT_EQ(account.PlayerLv, profile.Lv);
      EXPECT_EQ(account.Exp, profile.Exp);
      EXPECT_EQ(Get<GetArenaRankProtocolModel>().GetTrophies(), player.State<devserver::ArenaStanding>().Trophies);

      std::vector<std::string> shownHeroes;
      for (const HeroState& hero : Get<GetPlayerAllHeroesInfoLocalModel>().GetAllHeroStates()) {
        if (hero.Owned) shownHeroes.push_back(ToJson(hero));
      }
      std::vector<std::string> ownedHeroes;
      for (const HeroState& hero : player.State<devserver::HeroCollection>().Heroes)
        ownedHeroes.push_back(ToJson(hero));
      std::ranges::sort(shownHeroes);
      std::ranges::sort(ownedHeroes);
      EXPECT_EQ(shownHeroes, ownedHeroes);

      std::vector<int> shownChests;
      for (const ChestSlotsInfo& slot : Get<GetChestSlotInfoModel>().GetChestSlotsList()) {
        shownChests.push_back(HoldsChest(slot) ? slot.ChestDefine.ChestID : 0);
      }
      EXPECT_EQ(shownChests, devserver::SlottedChests(player));
    });
  }

  void PrintTheWarsKills() const {
    std::printf(
        "WAR %d stronghold battles counted once, %d results shown at a new start; kills over a stronghold: %d in its "
        "battle, %d with its result held, %d after its upload\n",
        warBattles_, resultsShown_, killedInStrongholdBattle_, killedWithResultHeld_, killedAfterUpload_);
  }

  static constexpr int kGuildTeams = 4;
  std::mt19937 random_{GetParam()};
  WarLedger war_;
  int resultsShown_ = 0;
  int killedInStrongholdBattle_ = 0;
  int killedWithResultHeld_ = 0;
  int killedAfterUpload_ = 0;
  int warBattles_ = 0;
  int killsBetweenFrames_ = 0;
  int killsBeforeAnAnswer_ = 0;
  int restored_ = 0;
};

// Every other seed begins as a new player, in the tutorials; a kill there is checked, and the tutorials are then put
// behind them.
TEST_P(KillsTest, NextStartReachesTheLobbyWithNothingLostOrPaidTwice) {
  const int kills = SoakSize(1, 5);
  int done = 0;
  if (GetParam() % 2 == 0) {
    RunBesideJourneys(driver_, "server tutorial 0\ninclude parts/log-in.drive");
    if (PlayKilling(kTutorials)) {
      ++done;
      const auto canGoOn = [] { return !FindTappables().empty() || !FindWidgets("guide/hint").empty(); };
      ASSERT_TRUE(driver_.WaitUntil(canGoOn, 60)) << DescribeScreen();
      PutTutorialsBehind();
      ReachLobby();
    }
  } else {
    driver_.RunFile(JourneyPath("parts/reach-lobby.drive"));
  }
  // Enough to pay for what the legs buy, for as long as they run.
  RunBesideJourneys(driver_, R"(server balance Diamond 20000
server balance SkinCoin 20000
restart
include parts/settle-in-lobby.drive)");
  ExpectTheServersRecord();
  for (int leg = static_cast<int>(GetParam()); done < kills; ++leg) {
    SCOPED_TRACE(fmt::format("Leg {}, after {} kills", leg, done));
    const Leg& road = *kRoad[leg % std::size(kRoad)];
    if (!PlayKilling(road)) continue;
    ++done;
    ReachLobby();
    RestorePurchases();
    ExpectTheServersRecord();
    ExpectTheWarsRecord(road);
    if (HasFatalFailure()) return;
  }
  std::printf("%d kills between frames and %d before an answer, %d payments restored, in %.0f s of play\n",
              killsBetweenFrames_, killsBeforeAnAnswer_, restored_, driver_.Seconds());
  PrintTheWarsKills();
}

// The short form's kills over the guild war's result, two at random moments and one after the upload's work; the long
// form kills it among the road's legs.
TEST_P(KillsTest, AStrongholdBattlesResultIsUploadedOnceWhereverTheGameIsKilled) {
  if (SoakSize(0, 1) == 1) GTEST_SKIP() << "the road's legs kill it";
  driver_.RunFile(JourneyPath("parts/reach-lobby.drive"));
  for (int done = 0; done < 2;) {
    SCOPED_TRACE(fmt::format("After {} kills", done));
    if (!PlayKilling(kGuildWar)) continue;
    ++done;
    ReachLobby();
    ExpectTheServersRecord();
    ExpectTheWarsRecord(kGuildWar);
    if (HasFatalFailure()) return;
  }
  // And once the server has done the upload's work, before its answer: the next start finds nothing held, and the
  // game has not sent it again. The teams have rested first.
  RunBesideJourneys(driver_, "server clock 4h\ninclude parts/settle-in-lobby.drive");
  JoinTheWar(driver_);
  war_ = ReadWarLedger();
  FightToTheUpload(driver_);
  const auto uploads = [this] {
    return std::ranges::count(driver_.Service<LockstepServer>().RequestedPaths(), "UploadStrongholdBattleResult");
  };
  const auto uploadsBefore = uploads();
  driver_.KillAfter(1, KillMoment::BeforeAnAnswer);
  EXPECT_THROW(RunBesideJourneys(driver_, "tap @ButtonConfirm\nwait 10"), GameKilled);
  ++killsBeforeAnAnswer_;
  CountWhereTheWarWasKilled();
  EXPECT_EQ(killedAfterUpload_, 1);
  ReachLobby();
  ExpectTheServersRecord();
  ExpectTheWarsRecord(kGuildWar);
  EXPECT_EQ(uploads() - uploadsBefore, 1);
  std::printf("%d kills between frames and %d before an answer\n", killsBetweenFrames_, killsBeforeAnAnswer_);
  PrintTheWarsKills();
}

INSTANTIATE_TEST_SUITE_P(Seeds, KillsTest, SoakSeeds(1, 60), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace zandrel
