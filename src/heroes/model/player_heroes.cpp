/*
 * Keeps the player's hero states and the record of which owned heroes have been looked at. Hero
 * states are rebuilt from the hero table on each answer, then overlaid with what the server sent.
 * The record lives in a local text file: WriteDefaultData must run first, then
 * CheckWriteDefaultHero with the hero states, and later changes are saved as they happen.
 */
#include "heroes/model/player_heroes.h"

#include <algorithm>

#include "framework/files/files.h"
#include "heroes/model/hero_achievements.h"
#include "heroes/model/hero_tables.h"

namespace zandrel {

void GetPlayerAllHeroesInfoLocalModel::SetPackage(const GetPlayerAllHeroesInfoResultPackage& package) {
  heroes_.clear();
  for (const HeroInformationData& hero : table_->GetHeroesInformation()) {
    // A hero that the server doesn't name keeps these defaults: its rarity as the rank, and the
    // table's starting level.
    heroes_.push_back({.HeroID = hero.HeroId, .Rank = static_cast<int>(hero.HeroRarity), .Lv = hero.DefaultHeroLevel});
  }
  for (const HeroState& state : package.HeroStates) {
    // Overwrites the entry in place, which keeps the table's order. A state for a hero outside the
    // table is logged and dropped.
    if (HeroState* known = FindHeroState(state.HeroID)) {
      *known = state;
    } else {
      LogError(Format("GetPlayerAllHeroesInfo protocol has unknown hero, id : {0}", state.HeroID));
    }
  }
}

HeroState GetPlayerAllHeroesInfoLocalModel::GetHeroStateById(int heroId) const {
  if (const HeroState* state = FindBy(heroes_, &HeroState::HeroID, heroId)) return *state;
  Log(LogLevelEnum::Fatal, Format("Not found HeroState. ID : {0}", heroId));
  return {};
}

HeroState* GetPlayerAllHeroesInfoLocalModel::FindHeroState(int heroId) {
  return FindBy(heroes_, &HeroState::HeroID, heroId);
}

bool GetPlayerAllHeroesInfoLocalModel::CheckOwnedAllHeroes(const std::vector<int>& heroIds) const {
  // An empty list counts as owned.
  return std::ranges::all_of(heroIds, [this](int heroId) { return CheckOwnedHeroById(heroId); });
}

std::vector<HeroState> GetPlayerAllHeroesInfoLocalModel::GetAllHumanStates() const {
  std::vector<HeroState> states = heroes_;
  // Ids from kCloneJudge upwards aren't human, so the test is on the id's range alone.
  std::erase_if(states, [](const HeroState& state) { return state.HeroID >= HeroJudgeSetting::kCloneJudge; });
  return states;
}

void GetPlayerAllHeroesInfoQueueCommand::Store_(const Result& result) {
  model_->SetPackage(result);
  for (const HeroState& state : result.HeroStates) {
    // Goes through the server's states, not the model's, so heroes filled in from the table are
    // never reported here.
    if (state.Owned) achievements_->AppendNewHeroFromClaimAwardProtocol(state.HeroID);
  }
}

namespace {

// Where the file can't be made anew, as another user's damaged one, which is left as it is, Can't Save tells it, and
// what is recorded is read all the same.
void SaveTold(const TxtModel<HintNewHeroData>& file, const HintNewHeroData& data) {
  try {
    file.Save(data);
  } catch (const SaveError&) {
  }
}

}  // namespace

void HintNewHeroLocalTxtModel::WriteDefaultData() {
  if (std::optional<HintNewHeroData> saved = file_.TryLoad()) {
    data_ = std::move(*saved);
    return;
  }
  // CheckWriteDefaultHero acts only on this flag, so a file that could be read keeps its record
  // unchanged.
  isNewFile_ = true;
  SaveTold(file_, data_);
}

// Call it once, after WriteDefaultData: entries are appended without a look for earlier ones.
void HintNewHeroLocalTxtModel::CheckWriteDefaultHero(const std::vector<HeroState>& heroes) {
  if (!isNewFile_) return;
  for (const HeroState& hero : heroes) {
    if (hero.Owned) data_.Heroes.push_back({hero.HeroID, true});
  }
  SaveTold(file_, data_);
}

void HintNewHeroLocalTxtModel::WriteNewHeroData(int heroId) {
  // A hero already on record keeps its state, so one that was looked at doesn't become new again.
  if (FindBy(data_.Heroes, &HeroLookState::HeroId, heroId)) return;
  data_.Heroes.push_back({heroId, false});
  // Saved directly and not through SaveTold, so here a SaveError reaches the caller.
  file_.Save(data_);
}

void HintNewHeroLocalTxtModel::SetHeroLooked(int heroId) {
  HeroLookState* hero = FindBy(data_.Heroes, &HeroLookState::HeroId, heroId);
  if (!hero) return;
  hero->IsLooked = true;
  file_.Save(data_);
}

// A hero without an entry isn't new; only WriteNewHeroData makes one so.
bool HintNewHeroLocalTxtModel::IsHeroNew(int heroId) const {
  const HeroLookState* hero = FindBy(data_.Heroes, &HeroLookState::HeroId, heroId);
  return hero && !hero->IsLooked;
}

bool HintNewHeroLocalTxtModel::IsAnyHeroNew() const { return FindBy(data_.Heroes, &HeroLookState::IsLooked, false); }

}  // namespace zandrel
