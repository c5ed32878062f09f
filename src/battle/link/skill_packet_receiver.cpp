/*
 * Applies the results of card skills, arcanes and hero skills to the players' state, then raises
 * the matching command. Handlers whose packet carries CurrentMana write it through Pay_ before
 * they raise anything, so a listener finds the new state. Life changes run through ChangeLife_,
 * which records the values before and after them for the tweening. Mastery effects come as a list
 * without a mana total, so they are summed for each side and added to what the player has.
 */
#include <stdexcept>

#include "battle/link/packet_receivers.h"

namespace zandrel {
namespace {

using LifeData = DeployingLifeTweeningData;

// The amount goes through ToInt before it is added, so fractions don't build up from call to call.
// The sum is made in double because two large ints could overflow.
int Plus(int total, double amount) { return ToInt(total + static_cast<double>(ToInt(amount))); }

void Heal(PlayerInfoData& player, LifeData& data, int amount) {
  player.Heal(amount);
  // Under this buff the change is reported with its sign turned: a heal of 30 shows as -30.
  // Negating as a double also keeps the lowest int from overflowing.
  const bool hurts = player.HasTeamBuff(TeamBuffType::TeamBuffBloodMutation);
  data.HpChangedValue = hurts ? Plus(0, -static_cast<double>(amount)) : amount;
}

void AddShield(PlayerInfoData& player, LifeData& data, int amount) {
  player.AddShield(amount);
  // Reports the amount asked for; what the shield really went from and to is in DirtyShield and
  // FreshShield.
  data.ShieldChangedValue = amount;
}

}  // namespace

// What the mastery effects of one card switch add up to for one side.
struct SkillPacketReceiver::MasteryGain {
  void Add(const ActivatedEffect& effect) {
    if (effect.Category == Category::CategoryHP) Hp = Plus(Hp, effect.Value);
    if (effect.Category == Category::CategoryShield) Shield = Plus(Shield, effect.Value);
    if (effect.Category == Category::CategoryMana) Mana = Plus(Mana, effect.Value);
    if (effect.Category == Category::CategorySwitchCard) SwitchCards = Plus(SwitchCards, effect.Value);
    // Stays a float, since cutting each value to an int would lose a factor such as 0.25.
    if (effect.Category == Category::CategoryHeroAtk) HeroAtk += effect.Value;
  }

  int Hp = 0;
  int Shield = 0;
  int Mana = 0;
  int SwitchCards = 0;
  float HeroAtk = 0;
};

// Both branches are compiled for a command, so its two handlers must take the same arguments.
// Commands that hide the drawn cards from the opponent's side can't use this and choose for
// themselves.
void SkillPacketReceiver::RaiseForUser_(auto& command, int playerIndex, const auto&... args) const {
  IsSelf_(playerIndex) ? command.OnSelfUse(args...) : command.OnOpponentUse(args...);
}

// The Dirty values are read before the change runs and the Fresh ones after it, so change must
// write to the player it is given. It may also correct data, except for the Fresh values, which
// are overwritten afterwards.
LifeData SkillPacketReceiver::ChangeLife_(PlayerType side, const auto& change) {
  PlayerInfoData& player = playerInfo_->GetPlayerInfo(side);
  LifeData data{.PlayerType = side,
                .MaxHp = player.MaxHP,
                .CurrentMaxHp = player.CurrentMaxHP,
                .DirtyHp = player.CurrentHP,
                .MaxShield = player.MaxShield,
                .CurrentMaxShield = player.CurrentMaxShield,
                .DirtyShield = player.CurrentShield,
                .ManaLimit = limits_->ManaLimit,
                .DirtyMana = player.CurrentPokerMana};
  change(player, data);
  data.FreshHp = player.CurrentHP;
  data.FreshShield = player.CurrentShield;
  data.FreshMana = player.CurrentPokerMana;
  return data;
}

void SkillPacketReceiver::RegisterCommands() {
  RegisterCardSkills_();
  RegisterLifeArcanes_();
  RegisterHeroSkills_();
  // Like the lambdas, this holds a bare this, so the receiver must outlive its registrations.
  On_<SwitchCardMasteryEffectRecvCmd>(std::bind_front(&SkillPacketReceiver::OnMasteryEffects_, this));
}

void SkillPacketReceiver::RegisterCardSkills_() {
  const auto drawCards = [this](auto& command, auto& packet) {
    Pay_(packet.PlayerIndex, packet.CurrentMana);
    IsSelf_(packet.PlayerIndex) ? command.OnSelfUse(packet.DrawnCards) : command.OnOpponentUse();
  };
  On_<PokerSkillAdditionalPokerResultRecvCmd>(drawCards);
  On_<PokerSkillSwitchPokerHandRecvCmd>(drawCards);
  On_<PokerSkillPickPokerCardRecvCmd>(drawCards);
  On_<PokerSkillAddSwitchCardResultRecvCmd>([this](auto& command, auto& packet) {
    Pay_(packet.PlayerIndex, packet.CurrentMana).AddSwitchCards(packet.AddSwitchCard, limits_->SwitchPokerLimit);
    RaiseForUser_(command, packet.PlayerIndex);
  });
  On_<NormalSkillSwitchPokerResultRecvCmd>([this](auto& command, auto& packet) {
    // The packet brings the new count itself and no mana, so nothing is paid or added here.
    playerInfo_->GetPlayerInfo(SideOf_(packet.PlayerIndex)).SwitchPokerCount = packet.SwitchPokerCount;
    IsSelf_(packet.PlayerIndex) ? command.OnSelfUse(packet.DrawnCards) : command.OnOpponentUse();
  });
  On_<ReturnPokerCardResultRecvCmd>([](auto& command, auto&) { command.OnReceived(); });
}

void SkillPacketReceiver::RegisterLifeArcanes_() {
  const auto changeLife = [this](auto& command, auto& packet, auto change) {
    // Paying comes first, so ChangeLife_ already sees the mana that is left, and DirtyMana equals
    // FreshMana unless the change sets it otherwise.
    Pay_(packet.PlayerIndex, packet.CurrentMana);
    RaiseForUser_(command, packet.PlayerIndex, ChangeLife_(SideOf_(packet.PlayerIndex), change));
  };
  On_<PokerSkillHealResultRecvCmd>([=](auto& command, auto& packet) {
    changeLife(command, packet, [&](auto& player, auto& data) { Heal(player, data, packet.HealValue); });
  });
  On_<PokerSkillAddShieldResultRecvCmd>([=](auto& command, auto& packet) {
    changeLife(command, packet, [&](auto& player, auto& data) { AddShield(player, data, packet.AddShield); });
  });
  On_<ArcaneAppreciateManaRecvCmd>([=](auto& command, auto& packet) {
    changeLife(command, packet, [&](auto&, LifeData& data) {
      data.ManaChangedValue = packet.AppreciatedMana;
      // CurrentMana already includes the gain, so the starting point is worked back: 70 left with
      // 20 gained runs from 50 to 70.
      data.DirtyMana = Plus(packet.CurrentMana, -static_cast<double>(packet.AppreciatedMana));
    });
  });
}

void SkillPacketReceiver::RegisterHeroSkills_() {
  On_<PokerSkillIncAllHeroAtkRecvCmd>([this](auto& command, auto& packet) {
    Pay_(packet.PlayerIndex, packet.CurrentMana);
    atkBuffs_->SetBuffMulti(SideOf_(packet.PlayerIndex), packet.EffectValue);
    RaiseForUser_(command, packet.PlayerIndex, packet.EffectValue);
  });
  On_<PokerSkillDecAllHeroAtkRecvCmd>([this](auto& command, auto& packet) {
    const PlayerType victim = SideOf_(packet.PlayerIndex);
    // Here PlayerIndex names the victim, not the user as in the other skills: with victim 0,
    // player 1 pays and is reported as the user.
    const int userIndex = 1 - packet.PlayerIndex;
    Pay_(userIndex, packet.CurrentMana);
    // The ward stops the nerf alone; the mana is still paid and the command still raised.
    if (!playerInfo_->GetPlayerInfo(victim).HasTeamBuff(TeamBuffType::TeamBuffDeBuffWard)) {
      atkBuffs_->SetNerfMulti(victim, packet.EffectValue);
    }
    RaiseForUser_(command, userIndex, packet.EffectValue);
  });
  On_<HeaderArcaneAddPositionBuffRecvCmd>([this](auto& command, auto& packet) {
    Pay_(packet.PlayerIndex, packet.CurrentMana).AddPositionBuffs(packet.BuffResults);
    RaiseForUser_(command, packet.PlayerIndex);
  });
  On_<EvolveHeroResultRecvCmd>([](auto& command, auto& packet) { command.OnReceived(packet.Result); });
  On_<EvolvedHeroRecvCmd>([this](auto& command, auto& packet) {
    // Found before the result is recorded, so a bad index throws while the state is untouched.
    const PlayerType side = SideOf_(packet.PlayerIndex);
    playerInfo_->RecordEvolveHeroResult(packet);
    command.OnReceived(side, packet.SlotID);
  });
}

// Throws on an index outside kPlayerTypes. If the exception reaches CommandInvoker::RecvPacket,
// the message is logged and skipped, but changes made before the throw stay.
PlayerType SkillPacketReceiver::SideOf_(int playerIndex) const {
  if (!HasIndex(kPlayerTypes, playerIndex)) throw std::out_of_range("Cannot find playerType by playerIndex");
  return playerInfo_->GetPlayerTypeByPlayerIndex(playerIndex);
}

bool SkillPacketReceiver::IsSelf_(int playerIndex) const { return SideOf_(playerIndex) == PlayerType::Self; }

// Sets the mana to the total left instead of subtracting a cost, so a local count that has drifted
// is put right. Returns the user for further changes.
PlayerInfoData& SkillPacketReceiver::Pay_(int playerIndex, int manaLeft) {
  PlayerInfoData& user = playerInfo_->GetPlayerInfo(SideOf_(playerIndex));
  user.CurrentPokerMana = manaLeft;
  return user;
}

void SkillPacketReceiver::OnMasteryEffects_(SwitchCardMasteryEffectRecvCmd& command,
                                            const SwitchCardMasteryEffectSendPacket& packet) {
  if (mainState_->GetCurrentState() != BattleState::DeployCard) return;
  PerPlayer<MasteryGain> gains;
  // All effects are summed before any is applied, so a bad index changes nothing, and a side gets
  // at most one OnLifeChange however many effects it has.
  for (const auto& [playerIndex, effect] : packet.Effects) gains[SideOf_(playerIndex)].Add(effect);

  for (PlayerType side : kPlayerTypes) {
    const MasteryGain& gain = gains[side];
    // Sums that cancel out, such as 5 and -5, count as no change. Attack is left out here because
    // the second loop reports it.
    if (!gain.Hp && !gain.Shield && !gain.Mana && !gain.SwitchCards) continue;
    command.OnLifeChange(ChangeLife_(side, [&](PlayerInfoData& player, LifeData& data) {
      if (gain.Hp) Heal(player, data, gain.Hp);
      if (gain.Shield) AddShield(player, data, gain.Shield);
      if (gain.SwitchCards) player.AddSwitchCards(gain.SwitchCards, limits_->SwitchPokerLimit);
      // Added during the change, so DirtyMana keeps the old value: 40 with a gain of 15 runs from
      // 40 to 55.
      player.CurrentPokerMana = Plus(player.CurrentPokerMana, gain.Mana);
      data.ManaChangedValue = gain.Mana;
    }));
  }

  for (PlayerType side : kPlayerTypes) {
    const float factor = gains[side].HeroAtk;
    if (factor == 0) continue;
    // The sign decides: 0.25 is set as a buff, -0.25 as a nerf with its sign kept.
    factor > 0 ? atkBuffs_->SetBuffMulti(side, factor) : atkBuffs_->SetNerfMulti(side, factor);
    command.OnAtkChange(side, factor);
  }
}

}  // namespace zandrel
