/*
 * Carries out `server battle ...` orders, either by acting at once on the newest room or by
 * leaving changes in the realm's BattleScript for later. RunOrder looks up the first word in
 * kOrders and hands that entry an Order, a cursor over the remaining words. Setup changes wait for
 * the next battle; changes in BeforeOpening and BeforeShowing wait until they are run once with a
 * battle and the player's seat. Those lambdas outlive the Order and its words, so they capture
 * parsed values and never the Order itself.
 */
#include "devserver/battle/battle_script.h"

#include <map>

#include "devserver/battle/match_server.h"
#include "devserver/battle/rules/lasting_effects.h"
#include "devserver/boosts/arcanes.h"
#include "devserver/core/routes.h"
#include "framework/text/strings.h"

namespace zandrel::devserver {
namespace {

using Contenders = BattleScript::Contenders;

// Given to both `buff` and `row-buff`; `hero-buff` and `hit` pass no number of rounds.
constexpr int kBuffRounds = 3;

// The words after `server battle NAME`, read from left to right. They throw for a word that is missing or wrong.
class Order {
 public:
  Order(Realm& realm, const Words& words) : World(realm), words_(words) {}

  bool AtEnd() const { return next_ == Count(words_); }
  // Each call uses up a word, so the order of calls is the grammar. Two reads must not be
  // arguments of one function call, where C++ leaves their order open; use separate statements or
  // a braced list, which runs left to right.
  const std::string& Text() { return At(words_, next_++); }
  int Int() { return ParseInt(Text()); }
  int IntOr(int otherwise) { return AtEnd() ? otherwise : Int(); }
  float Float() { return ParseFloat(Text()); }
  RowType Row() { return At(kRowTypes, Int()); }

  template <class Enum>
  Enum Name() {
    return ParseEnum<Enum>(Text());
  }

  // The word's place in the list.
  int OneOf(const Words& choices) {
    const std::string& word = Text();
    // The error lists the choices, which makes a mistyped word its own help text.
    if (!Contains(choices, word)) throw std::invalid_argument(word + " is none of: " + Join(choices, " "));
    return static_cast<int>(std::ranges::find(choices, word) - choices.begin());
  }
  // 0 is the player and 1 the opponent, the same order as in Contenders, so the result can index
  // that array directly. For a Battle it must go through IndexOf first.
  int Who() { return OneOf({"player", "opponent"}); }

  // Takes every word that is left, so it has to be the last read of an order.
  std::vector<PokerCard> Cards() {
    Words texts;
    while (!AtEnd()) texts.push_back(Text());
    std::vector<PokerCard> cards = PokerCardTool::ParseCards(Join(texts, " "));
    // A mask holds a card once at most, so a repeated card makes the counts differ: the same card
    // given twice comes back from the mask as 1 card, not 2.
    if (Count(PokerCardTool::MaskToCards(PokerCardTool::ToMask(cards))) != Count(cards) ||
        Count(cards) > kDeckCardCount) {
      throw std::invalid_argument("At most 13 cards, each once");
    }
    return cards;
  }

  // World must stay declared before Script and Matches: members are initialized in order of
  // declaration, and both are fetched through it.
  Realm& World;
  BattleScript& Script = World.Memory<BattleScript>();
  MatchServer& Matches = World.Memory<MatchServer>();

 private:
  // Only a reference, so the caller's words must outlive the Order.
  const Words& words_;
  int next_ = 0;
};

// Turns "player or opponent" into a seat in the battle. If the player sits in seat 1, who 0 gives
// 1 and who 1 gives 0.
int IndexOf(int who, int playerIndex) { return who == 0 ? playerIndex : OtherIndex(playerIndex); }

// The next battle.

void ChangeContender(Order& order, int who, std::function<void(Contender&)> change) {
  // Contenders are listed player first whatever the seats, so `who` is used here without IndexOf.
  order.Script.SetupChanges.push_back([=](BattleSetup&, Contenders& contenders) { change(At(contenders, who)); });
}

// The number is parsed when the order is given, so a bad one fails in the script's own line and
// not when the next battle opens.
void SetSetupValue(Order& order, int BattleSetup::*field) {
  order.Script.SetupChanges.push_back(
      [field, value = order.Int()](BattleSetup& setup, Contenders&) { setup.*field = value; });
}

void SetBoss(Order& order) {
  BattleStrongholdState stronghold = MonsterStronghold();
  // Total and remainder get the same number, so the monster starts at full strength: `boss 500`
  // gives 500 of 500, and a bare `boss` keeps the default.
  stronghold.StrongholdOccupancy = stronghold.StrongholdRemainOccupancy = order.IntOr(stronghold.StrongholdOccupancy);
  order.Script.SetupChanges.push_back(
      [stronghold, monster = MakeMonster(order.World)](BattleSetup& setup, Contenders& sides) {
        setup.GameMode = GameMode::GuildWarMode;
        setup.Stronghold = stronghold;
        // Replaces the opponent's whole loadout, so a deck, arcane or name set on it by a change
        // that ran earlier is lost.
        sides.back().Loadout = monster.Loadout;
      });
}

// Each hero is ID, ID:LV, or ID:LV:EVO_LV; a final ":evolved" starts it in its second form.
void StackDeck(Order& order) {
  const int who = order.Who();
  std::vector<BattleHero> heroes;
  while (!order.AtEnd()) {
    const Words parts = Split(order.Text(), ':');
    // Missing parts fall back to a default: "7:3" makes hero 7 at level 3 with evolution level 0,
    // and a bare "7" makes it at level 1.
    const auto number = [&](int index, int otherwise) {
      return HasIndex(parts, index) ? ParseInt(parts[index]) : otherwise;
    };
    const auto form = parts.back() == "evolved" ? HeroTransState::Evolve : HeroTransState::Normal;
    heroes.push_back(order.World.Memory<HeroCatalog>().MakeBattleHero(number(0, 0), number(1, 1), number(2, 0), form));
  }
  // The named heroes go first and the contender's own follow, without those already named. With a
  // deck of A B C, naming C gives C A B.
  ChangeContender(order, who, [heroes](Contender& contender) {
    std::vector<BattleHero> deck = heroes;
    for (const BattleHero& hero : contender.Loadout.Deck.Heroes) {
      if (!FindBy(heroes, &BattleHero::HeroID, hero.HeroID)) deck.push_back(hero);
    }
    // The deck keeps its size. Naming X before A B C gives four heroes, and C is cut. If the old
    // deck held a named hero twice, the list comes out short and its last hero is repeated.
    deck.resize(contender.Loadout.Deck.Heroes.size(), deck.back());
    contender.Loadout.Deck.Heroes = deck;
    contender.Loadout.IsDrawnInOrder = true;
  });
}

void SetArcane(Order& order) {
  const int who = order.Who();
  const auto id = order.Name<ArcaneIDType>();
  // The id was read in its own statement above because the optional level, 1 if left out, is read
  // inside this call.
  const ArcaneEffectDefine arcane = order.World.Memory<BoostCatalog>().ArcaneEffect(id, order.IntOr(1));
  ChangeContender(order, who, [arcane](Contender& contender) { contender.Loadout.Deck.Arcane = arcane; });
}

void SetMastery(Order& order) {
  const int who = order.Who();
  const std::string set = order.Text();
  // The totals are worked out when the order is given and stored along with the set's name, so
  // that the two agree.
  ChangeContender(order, who, [set, totals = TotalMastery(order.World, set)](Contender& contender) {
    contender.Loadout.Deck.MasterySet = set;
    contender.Loadout.Deck.Mastery = totals;
  });
}

void SetName(Order& order) {
  const int who = order.Who();
  ChangeContender(order, who,
                  [name = order.Text()](Contender& contender) { contender.Loadout.Info.PlayerName = name; });
}

// The next round or result.

void ChangeSide(BattleChanges& when, int who, std::function<void(Battle&, Side&)> change) {
  // The seat is resolved when the change runs, because it may not be settled when the order is
  // given.
  when.Add([=](Battle& battle, int playerIndex) { change(battle, battle[IndexOf(who, playerIndex)]); });
}

void FixCards(Order& order, BattleChanges& when, std::vector<PokerCard> Fixes::*field) {
  // Must come before Cards, which would swallow this word too.
  const int who = order.Who();
  ChangeSide(when, who, [field, cards = order.Cards()](Battle&, Side& side) { side.Fixed.*field = cards; });
}

void SetStateValue(Order& order, int PlayerBattleState::*field) {
  const int who = order.Who();
  ChangeSide(order.Script.BeforeShowing, who, [field, value = order.Int()](Battle&, Side& side) {
    PlayerBattleState& state = side.State;
    state.*field = value;
    // The maximums rise with the value but don't fall with it: with both at 600, `life 900` lifts
    // them to 900, while `life 10` leaves them at 600.
    state.CurrentMaxHP = std::max(state.CurrentMaxHP, state.CurrentHP);
    state.MaxHP = std::max(state.MaxHP, state.CurrentHP);
    state.MaxShield = state.CurrentMaxShield = std::max(state.CurrentMaxShield, state.CurrentShield);
  });
}

void GiveBuff(Order& order) {
  const int who = order.Who();
  const Grant grant{order.Name<BuffType>(), order.Float(), Aim::Strongest, kBuffRounds};
  // Blind cards are picked by the deal.
  BattleChanges& when = grant.Type == BuffType::BlindPoker ? order.Script.BeforeOpening : order.Script.BeforeShowing;
  ChangeSide(when, who, [grant](Battle& battle, Side& side) { ApplyGrant(battle, side, grant); });
}

void GiveHeroBuff(Order& order) {
  const int who = order.Who();
  const int slot = order.Int();
  const HeroSlotBuff buff{order.Name<SlotBuffType>(), order.Float()};
  // The slot number is checked only when the change runs, since the side's slots aren't at hand
  // before; a row number, by contrast, is checked as it is read.
  ChangeSide(order.Script.BeforeShowing, who,
             [=](Battle&, Side& side) { At(side.State.HeroSlots, slot).Buffs.push_back(buff); });
}

void GiveRowBuff(Order& order) {
  const int who = order.Who();
  const RowType row = order.Row();
  const PositionBuff buff{kBuffRounds, order.Name<PosBuffType>(), order.Float()};
  ChangeSide(order.Script.BeforeShowing, who,
             [=](Battle&, Side& side) { side.State.PosBuffInfo.RowState(row).push_back(buff); });
}

void GiveHit(Order& order) {
  const int who = order.Who();
  const HitEffectSet hit{0, order.Name<HitEffectType>(), order.Float()};
  ChangeSide(order.Script.BeforeOpening, who, [hit](Battle&, Side& side) {
    side.State.HitEffects.push_back(hit);
    // The leader is known only once there is a side, so the hero's ID is filled in here and not in
    // the captured hit.
    side.State.HitEffects.back().HeroID = side.Info.LeaderHeroID;
  });
}

void FixOutcomes(Order& order) {
  std::array<std::optional<BattleResult>, kRowCount> outcomes;
  // The word's place is cast straight to BattleResult, so this list must keep the order of that
  // enum's values. One word is required for each row, and the results are stored on the player's
  // side.
  for (auto& outcome : outcomes) outcome = static_cast<BattleResult>(order.OneOf({"lose", "win", "draw"}));
  ChangeSide(order.Script.BeforeShowing, 0, [outcomes](Battle&, Side& side) { side.Fixed.Outcomes = outcomes; });
}

void FixEffect(Order& order) {
  const int who = order.Who();
  const RowType row = order.Row();
  // The last word is optional and means "self" if left out; the test for the end comes first so
  // that no missing word is read. Effects add up over several orders, whereas fixed outcomes and
  // cards replace earlier ones.
  const SkillEffect effect{order.Name<EffectType>(), order.Float(),
                           order.AtEnd() || order.OneOf({"self", "enemy"}) == 0};
  ChangeSide(order.Script.BeforeShowing, who,
             [=](Battle&, Side& side) { At(side.Fixed.Effects, row).push_back(effect); });
}

// The battle that is running.

Room& RunningRoom(Order& order) {
  Room* room = order.Matches.NewestRoom();
  if (!room) throw std::logic_error("No battle is running");
  return *room;
}

void Chat(Order& order) {
  Room& room = RunningRoom(order);
  const int who = order.OneOf({"player", "opponent", "spectator"});
  // "spectator" comes after the two players in the list, so its place equals kPlayerCount. A
  // spectator then chats with the index of the player's side.
  const bool isSpectator = who == kPlayerCount;
  const auto type = order.Name<BattleChatType>();
  room.Chat(IndexOf(isSpectator ? 0 : who, room.ScriptedIndex()), isSpectator, type, order.Int());
}

void AddSpectator(Order& order) {
  Room& room = RunningRoom(order);
  const std::string name = order.Text();
  room.AddSpectator({.Name = name, .Index = IndexOf(order.AtEnd() ? 0 : order.Who(), room.ScriptedIndex())});
}

void FixDraws(Order& order) {
  Room& room = RunningRoom(order);
  Side& side = room.GetBattle()[IndexOf(order.Who(), room.ScriptedIndex())];
  // Works on the running battle at once, unlike `deal`, which waits in BeforeOpening.
  side.Fixed.Draws = order.Cards();
}

void HostBattle(Order& order) {
  const std::int64_t id = order.Int();
  // Set before the room opens, so it overrides an earlier `seat`.
  order.Script.PlayerIndex = 0;
  order.Matches.OpenRoom({}, {MakeSparringPartner(order.World), MakeSparringPartner(order.World)}, {}, id);
}

void SendFrame(Order& order) {
  // Keeps the low eight bits: 300 goes out as 44.
  const auto header = static_cast<uint8_t>(order.Int());
  RunningRoom(order).TellAll({header, order.Text()});
}

void Expect(Order& order) {
  Room& room = RunningRoom(order);
  const std::string what = order.Text();
  const Battle& battle = room.GetBattle();
  const Side& player = battle[room.ScriptedIndex()];
  // Facts are compared as text, so the script must write them exactly as built here. In round 3,
  // `expect round 2` fails with "The battle's round is 3". ResultOf is asked only once the battle
  // is over; until then the result is "none".
  const std::map<std::string, std::string> facts{
      {"state", EnumName(room.State())},
      {"round", ToText(battle.Round)},
      {"ready", player.State.ReadyForRound ? "yes" : "no"},
      {"arcane", EnumName(player.Round.Arcane.SkillType)},
      {"cards", ToText(Count(player.Round.Cards))},
      {"result", battle.IsOver() ? EnumName(battle.ResultOf(room.ScriptedIndex())) : "none"}};
  if (!facts.contains(what)) throw std::invalid_argument("A battle has no " + what);
  if (facts.at(what) != order.Text()) throw std::runtime_error(Format("The battle's {0} is {1}", what, facts.at(what)));
}

// The values are plain function pointers, so a lambda in this table can't capture anything.
const std::map<std::string, void (*)(Order&)> kOrders{
    {"search", [](Order& order) { order.Script.SearchSeconds = order.Float(); }},
    {"refuse", [](Order& order) { order.Script.JoinRefusal = order.Int(); }},
    {"seat", [](Order& order) { order.Script.PlayerIndex = At(kPlayerIndexes, order.Int()); }},
    {"rounds", [](Order& order) { SetSetupValue(order, &BattleSetup::MaxRound); }},
    {"seconds", [](Order& order) { SetSetupValue(order, &BattleSetup::RoundSeconds); }},
    {"boss", SetBoss},
    {"deck", StackDeck},
    {"arcane", SetArcane},
    {"mastery", SetMastery},
    {"name", SetName},
    {"calm", [](Order& order) { ChangeContender(order, 1, [](Contender& it) { it.Computer.UsesTricks = false; }); }},

    {"deal", [](Order& order) { FixCards(order, order.Script.BeforeOpening, &Fixes::Deal); }},
    {"hit", GiveHit},
    {"life", [](Order& order) { SetStateValue(order, &PlayerBattleState::CurrentHP); }},
    {"shield", [](Order& order) { SetStateValue(order, &PlayerBattleState::CurrentShield); }},
    {"mana", [](Order& order) { SetStateValue(order, &PlayerBattleState::CurrentPokerMana); }},
    {"switches", [](Order& order) { SetStateValue(order, &PlayerBattleState::SwitchPokerCount); }},
    {"stars", [](Order& order) { SetStateValue(order, &PlayerBattleState::WinStar); }},
    {"buff", GiveBuff},
    {"hero-buff", GiveHeroBuff},
    {"row-buff", GiveRowBuff},
    {"rows", FixOutcomes},
    {"effect", FixEffect},

    {"host", HostBattle},
    {"draws", FixDraws},
    {"chat", Chat},
    {"spectator", AddSpectator},
    {"surrender",
     [](Order& order) { RunningRoom(order).Surrender(IndexOf(order.Who(), RunningRoom(order).ScriptedIndex())); }},
    {"resolve", [](Order& order) { RunningRoom(order).EndArranging(); }},
    {"send", SendFrame},
    {"expect", Expect},
};

void RunOrder(Realm& realm, const Words& words) {
  Order order(realm, words);
  Words names;
  for (const auto& entry : kOrders) names.push_back(entry.first);
  kOrders.at(At(names, order.OneOf(names)))(order);
  // Only the order's own function knows how many words it takes, so this check has to follow it;
  // what the order did stays done.
  if (!order.AtEnd()) throw std::invalid_argument("One word too many: " + order.Text());
}

const Feature kBattleScript([](Routes& routes) { routes.ScriptCommand("battle", RunOrder); });

}  // namespace
}  // namespace zandrel::devserver
