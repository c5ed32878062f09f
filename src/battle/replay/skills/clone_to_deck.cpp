/*
 * Totals the heroes that a row's skills copy into the decks and shows them as cards with amounts,
 * on one panel for each player. PlayCloneHeroToDeckAnim first schedules the closing, then gathers
 * each player's lines and opens the panel if there are some. ForceQuit serves both as that closing
 * and as the early stop.
 */
#include "battle/replay/skills/clone_to_deck.h"

#include "battle/model/state/player_info.h"
#include "framework/text/format.h"
#include "heroes/model/hero_skins.h"

namespace zandrel {
namespace {

constexpr float kShowTime = 2.2f;

}  // namespace

REGISTER_VIEW(CloneHeroToDeckView)

void CloneHeroCardView::SetData(const CloneData& data) {
  avatar_->SetSprite(data.Avatar);
  amount_->SetText(Format("x{0}", data.Amount));
}

void CloneSectionView::SetLines(std::span<const CloneData> lines) {
  SetVisible(!lines.empty());
  for (int i = 0; i < Count(cards_); ++i) {
    // Spare cards are hidden each time, so that none from a longer earlier list stays up.
    cards_[i].SetVisible(HasIndex(lines, i));
    if (HasIndex(lines, i)) cards_[i].SetData(lines[i]);
  }
}

void CloneHeroToDeckView::SetActiveCloneData(const ActiveCloneData& data) {
  toSelf_->SetLines(data.ToSelf);
  toEnemy_->SetLines(data.ToEnemy);
}

void CloneHeroToDeckHandler::ForceQuit() {
  eventInvoker_.CancelAllInvoke();
  selfView_->Hide();
  opponentView_->Hide();
}

void CloneHeroToDeckHandler::PlayCloneHeroToDeckAnim() {
  eventInvoker_.Invoke(this, &CloneHeroToDeckHandler::ForceQuit, kShowTime);
  for (const PlayerType player : kPlayerTypes) {
    // What the enemy plants is recorded in the enemy's own row, so a player's panel draws on both
    // rows.
    const ActiveCloneData data{LinesOf_(player, CloneFromType::FromSelf),
                               LinesOf_(PlayerTypeConverter::GetEnemy(player), CloneFromType::FromEnemy)};
    if (data.ToSelf.empty() && data.ToEnemy.empty()) continue;
    CloneHeroToDeckView& view = player == PlayerType::Self ? *selfView_ : *opponentView_;
    view.SetActiveCloneData(data);
    view.Show();
  }
}

std::vector<CloneData> CloneHeroToDeckHandler::LinesOf_(PlayerType caster, CloneFromType from) const {
  // The caster's skins are used, so a planted hero looks as it does for the player who planted it.
  const std::vector<HeroSkinState>& skins = playerInfo_->GetPlayerInfo(caster).HeroSkins;
  std::vector<CloneData> lines;
  for (const CloneHero& clone : GetRowResult_(caster).HeroesToDeck) {
    if (clone.CloneFrom != from) continue;
    // Repeats raise the amount, and the order is that of first appearance: IDs 7, 9, 7 give 7 with
    // x2, then 9 with x1.
    if (CloneData* line = FindBy(lines, &CloneData::HeroID, clone.ID)) {
      ++line->Amount;
    } else {
      lines.push_back({clone.ID, 1, skins_->GetHeroHeadIcon(clone.ID, skins)});
    }
  }
  return lines;
}

}  // namespace zandrel
