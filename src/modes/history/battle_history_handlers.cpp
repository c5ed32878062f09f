/*
 * Turns the stored battles into rows, and a tapped row into a detail of both decks. BuildContent
 * runs the history command, and the panel opens from its end callback. Each row keeps its battle's
 * ID, with which BuildDetails looks the battle up again. From the detail, taps on heroes, arcane
 * and mastery go out through the registered callbacks, while the copy button hands the opponent's
 * deck to the copy observer.
 */
#include "modes/history/battle_history_handlers.h"

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "decks/copy_bag_hero_observer.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

std::string BattleModeNameBuilder::GetGameModeNameKey(GameMode gameMode) {
  switch (gameMode) {
    case GameMode::NormalGame:
      return "NormalGame";
    case GameMode::Playground:
      return "Playground";
    case GameMode::Tutorial:
      return "Tutorial";
    case GameMode::FriendInvitedGame:
      return "FriendInvitedGame";
    case GameMode::Training:
      return "Training";
    case GameMode::Challenge:
      return "Challenge";
    case GameMode::GuildWarMode:
      return "GuildWarMode";
    // This key and DebugMode's differ from the enumerator's name, so the keys can't be derived
    // from the names.
    case GameMode::ContestMode:
      return "RankedMatchTitle";
    case GameMode::DebugMode:
      return "DebugBattle";
    default:
      return {};
  }
}

// A kind without a name shows none, where the empty key is missing from the texts, and that is logged.
std::string BattleModeNameBuilder::GetBattleModeName(GameMode gameMode) const {
  return texts_->GetTextByKey(GetGameModeNameKey(gameMode));
}

void BattleHistoryContentBuilderHandler::SetUp() {
  view_->RegisterOnClickCloseBtn([this] { view_->ClosePanel(); });
}

void BattleHistoryContentBuilderHandler::BuildContent() {
  // Registered before Execute, because a command that ended within that call would otherwise
  // finish without opening the panel.
  getHistory_->RegisterOnEndOfExecuted({this, &BattleHistoryContentBuilderHandler::OpenPanel_});
  getHistory_->Execute();
}

void BattleHistoryContentBuilderHandler::OpenPanel_() {
  std::vector<BattleHistoryMainViewInfo> rows;
  for (const BattleHistoryMainInfo& battle : history_->GetBattleHistoryInfo()) {
    const int change = battle.Self.ChangeTrophies;
    // The age becomes a finished text in the row, so it is as of the opening of the panel.
    const int seconds = clock_->GetPassSecondWithServerTime(battle.InsertTime);
    // A gain gets its plus sign here, while a loss brings its own minus: 30 gives "+30", -12 gives
    // "-12" and 0 stays "0". The tap handler copies the ID and the room text, since it runs long
    // after the loop's variable is gone.
    rows.push_back(
        {.BattleRoomIDText = battle.BattleRoomIDText,
         .GameMode = battle.GameMode,
         .BattleRoomMode = battle.BattleRoomMode,
         .BattleModeName = modeNames_->GetBattleModeName(battle.GameMode),
         .Result = battle.Result,
         .SelfName = battle.Self.Name,
         .OpponentName = battle.Oppo.Name,
         .SelfTrophy = battle.Self.Trophies,
         .OppoTrophy = battle.Oppo.Trophies,
         .CurGameTrophy = change > 0 ? Format("+{0}", change) : Format("{0}", change),
         .InsertTime = timeUnits_->ParseDefaultTime(seconds) + " " + texts_->GetTextByKey("Before"),
         .OpenDetailInfo = [this, id = battle.ID, text = battle.BattleRoomIDText] { BuildDetails(id, text); }});
  }
  view_->OpenPanel(rows);
}

void BattleHistoryContentBuilderHandler::BuildDetails(std::int64_t id, const std::string& battleRoomIDText) {
  const std::optional<BattleHistoryDetail> detail = history_->GetBattleHistoryDetailById(id);
  // An ID that the history doesn't know leaves the detail view as it was.
  if (!detail) return;
  // The copy handler takes the whole detail by value, because the local one ends with this call
  // and the tap comes later. Whether copying is possible is settled now, from the same data that
  // the tap will copy.
  detailView_->SetContent({.Id = id,
                           .BattleRoomIdText = battleRoomIDText,
                           .Self = GetContentDatas_(detail->Self),
                           .Oppo = GetContentDatas_(detail->Oppo),
                           .OnCopyDeckEvent = [this, copy = *detail] { CopyDeck_(copy); },
                           .CanCopyDeck = CopyBagHeroObserver::CanCopy(GetCopyData_(*detail))});
}

BattleHistoryDetailInfo BattleHistoryContentBuilderHandler::GetContentDatas_(const BattleHistoryDetailData& data) {
  const DeckData& deck = data.DeckDatas;
  // The handlers copy what they need from the deck but reach the registered callbacks through
  // this, so a callback registered after the detail was built is still the one called.
  BattleHistoryDetailInfo info{
      .Name = data.PlayerName,
      .Lv = data.Lv,
      .Hero = GetHeroesContentDatas_(deck.Heroes),
      .Arcane = awards_->GetItemLevelContentData({CommonAwardType::Arcane, deck.Arcane.ID, deck.Arcane.Lv}),
      .OnClickArcane = [this, arcane = deck.Arcane] { onArcaneButtonClick_(arcane.ID, arcane.Lv); },
      .OnClickMastery = [this, level = data.Lv, set = deck.Mastery] { onMasteryButtonClick_(level, set); }};
  // Follows the same order as the Hero list, so the handler at an index belongs to the hero at
  // that index.
  for (const HeroIdLvData& hero : deck.Heroes) {
    info.OnClickHero.push_back([this, hero] {
      onHeroButtonClick_(HeroSkinIDConverter::ConvertToHeroID(hero.AvatarID), hero.Lv, hero.AvatarID);
    });
  }
  return info;
}

std::vector<BattleHistoryHeroContent> BattleHistoryContentBuilderHandler::GetHeroesContentDatas_(
    const std::vector<HeroIdLvData>& heroes) const {
  std::vector<BattleHistoryHeroContent> contents;
  for (const HeroIdLvData& hero : heroes) {
    // The deck stores avatars, not heroes. The head icon needs the avatar, to show the skin that
    // was worn, while frame, rarity and message go by the hero's own ID.
    const int heroId = HeroSkinIDConverter::ConvertToHeroID(hero.AvatarID);
    const AwardContentData award = awards_->GetItemLevelContentData({CommonAwardType::Hero, heroId, hero.Lv});
    contents.push_back(
        {.AwardIcon = skins_->GetHeroHeadIconByAvatarID(hero.AvatarID),
         .FrameIcon = award.FrameIcon,
         .TransStateFrame = rarities_->GetHeroRaritySetting(heroes_->GetHeroRarity(heroId)).TransStateFrameIcon,
         .AwardMessage = award.AwardMessage,
         .EvoLv = hero.EvoLv,
         .TransState = hero.TransState});
  }
  return contents;
}

// Takes over the IDs of the heroes and the arcane and the mastery set. Levels and skins stay
// behind, as each avatar is turned back into its hero. An empty deck gives an empty hero list.
CopyBagHeroData BattleHistoryContentBuilderHandler::GetCopyData_(const BattleHistoryDetail& detail) {
  const DeckData& deck = detail.Oppo.DeckDatas;
  CopyBagHeroData copy{.ArcaneID = static_cast<ArcaneIDType>(deck.Arcane.ID), .MasterySet = deck.Mastery};
  for (const HeroIdLvData& hero : deck.Heroes)
    copy.HeroIDs.push_back(HeroSkinIDConverter::ConvertToHeroID(hero.AvatarID));
  return copy;
}

// Builds the copy from the detail kept in the tap handler, so it doesn't depend on the history
// still holding that battle.
void BattleHistoryContentBuilderHandler::CopyDeck_(const BattleHistoryDetail& detail) {
  copiedDeck_->Copy(GetCopyData_(detail));
}

}  // namespace zandrel
