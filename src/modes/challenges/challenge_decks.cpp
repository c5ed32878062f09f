/*
 * Expands a challenge's deck rules into plain lists of allowed heroes and arcanes, keeps them by
 * challenge, and checks decks against them. SetProtocol has the analyzer read an answer and stores
 * the outcome, GetDeckDefine hands out a copy, and CheckDeckIsLegal then only tests membership.
 * What the player owns is read when the answer arrives, so a hero gained later isn't in the list
 * until SetProtocol runs again for that challenge.
 */
#include "modes/challenges/challenge_decks.h"

#include "boosts/model/arcane_parser.h"
#include "boosts/model/arcane_tables.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_tables.h"

namespace zandrel {

ChallengeDeck ChallengeDeckLocalAnalyzer::AnalyzeDeckInfo(const GetChallengeDeckDefineResultPackage& answer) const {
  const ChallengeDeckDefine& define = answer.Define;
  ChallengeDeck deck{.ChallengeId = define.ChallengeID,
                     .StandardHeroId = define.StandardHeroID,
                     .StandardArcaneId = define.StandardArcaneID,
                     .UseOwnedHeroLv = define.UseOwnedHeroLv,
                     .UseOwnedArcaneLv = define.UseOwnedArcaneLv,
                     .HeroLv = define.HeroLv,
                     .EvoLv = define.EvoLv,
                     .ArcaneLv = define.ArcaneLv,
                     .IsHeroBlock = define.IsHeroBlock,
                     .IsArcaneBlock = define.IsArcaneBlock,
                     .MasteryAmount = define.MasteryAmount,
                     .Runes = define.Runes};
  for (const HeroInformationData& hero : heroTable_->GetHeroesInformation()) {
    const int id = hero.HeroId;
    if (HeroJudgeSetting::CheckIsClone(id)) continue;
    // Monsters are dropped only when the list blocks. A list that allows can name a monster and
    // let it in.
    if (define.IsHeroBlock && HeroJudgeSetting::CheckIsMonster(id)) continue;
    if (define.UseOwnedHeroLv && !heroes_->CheckHeroOwned(id)) continue;
    // HeroList is read either way round. With 5 and 9 in it, blocking keeps every remaining hero
    // except those two, and allowing keeps only those two. An empty list therefore blocks nothing,
    // or allows nothing.
    if (Contains(define.HeroList, id) != define.IsHeroBlock) deck.HeroList.push_back(id);
  }
  for (const ArcaneIDType arcane : arcaneTable_->GetAllIDs()) {
    if (define.UseOwnedArcaneLv && !arcanes_->CheckHaveTargetArcane(arcane)) continue;
    if (Contains(define.ArcaneList, arcane) != define.IsArcaneBlock) deck.ArcaneList.push_back(arcane);
  }
  return deck;
}

void ChallengeDeckLocalModel::SetProtocol(const GetChallengeDeckDefineResultPackage& answer) {
  // Removing the earlier entry first keeps one deck for each challenge, so the lookup by id can't
  // find an outdated one.
  std::erase_if(decks_, [&](const ChallengeDeck& deck) { return deck.ChallengeId == answer.Define.ChallengeID; });
  decks_.push_back(analyzer_->AnalyzeDeckInfo(answer));
}

ChallengeDeck ChallengeDeckLocalModel::GetDeckDefine(int challengeId) const {
  if (const ChallengeDeck* deck = FindBy(decks_, &ChallengeDeck::ChallengeId, challengeId)) return *deck;
  Log(LogLevelEnum::Fatal, "Cannot find challenge deck info : challenge id : " + std::to_string(challengeId));
  // This deck's lists are empty, so CheckDeckIsLegal refuses whatever is checked against it.
  return {};
}

bool DeckIsLegalWithChallengeTool::CheckDeckIsLegal(const std::vector<int>& deck, ArcaneIDType arcane,
                                                    const ChallengeDeck& define) {
  // Both kNoHero and 0 count as an empty slot, so a deck without heroes passes this half. The
  // arcane has no such exemption and must be in ArcaneList.
  const bool heroesAllowed = std::ranges::all_of(
      deck, [&](int hero) { return hero == kNoHero || hero == 0 || Contains(define.HeroList, hero); });
  return heroesAllowed && Contains(define.ArcaneList, arcane);
}

}  // namespace zandrel
