// The player's state of every hero, and which new heroes the player has yet to look at.
#pragma once

#include <vector>

#include "framework/files/txt_model.h"
#include "net/protocols/heroes/heroes.h"
#include "net/steps.h"

namespace zandrel {

class GetHeroAchievementInfoLocalModel;
class HeroInformationTable;

// One state for each defined hero, in the table's order, whether the server named it or not.
class GetPlayerAllHeroesInfoLocalModel {
 public:
  void SetPackage(const GetPlayerAllHeroesInfoResultPackage& package);

  HeroState GetHeroStateById(int heroId) const;  // An unknown id is logged and gives a blank.
  // For the tutorials, which script what the player owns. Null for an unknown id.
  HeroState* FindHeroState(int heroId);
  bool CheckOwnedHeroById(int heroId) const { return GetHeroStateById(heroId).Owned; }
  bool CheckOwnedAllHeroes(const std::vector<int>& heroIds) const;

  const std::vector<HeroState>& GetAllHeroStates() const { return heroes_; }
  std::vector<HeroState> GetAllHumanStates() const;

 private:
  Inject<HeroInformationTable> table_;
  std::vector<HeroState> heroes_;
};

class GetPlayerAllHeroesInfoQueueCommand : public RequestStep<GetPlayerAllHeroesInfoCommand> {
  void Store_(const Result& result) override;

  Inject<GetPlayerAllHeroesInfoLocalModel> model_;
  Inject<GetHeroAchievementInfoLocalModel> achievements_;
};

struct HeroLookState {
  int HeroId = 0;
  bool IsLooked = false;
  RECORD(HeroId, IsLooked)
};

struct HintNewHeroData {
  std::vector<HeroLookState> Heroes;
  RECORD(Heroes)
};

class HintNewHeroLocalTxtModel {
 public:
  // Reads the file, or starts a new one.
  void WriteDefaultData();
  // In a new file the heroes that the player already owns count as seen.
  void CheckWriteDefaultHero(const std::vector<HeroState>& heroes);
  void DeleteFile() const { file_.DeleteFile(); }

  void WriteNewHeroData(int heroId);
  void SetHeroLooked(int heroId);
  bool IsHeroNew(int heroId) const;
  bool IsAnyHeroNew() const;

 private:
  TxtModel<HintNewHeroData> file_{"HeroHintNew.txt", FileForm::Bare};
  HintNewHeroData data_;
  bool isNewFile_ = false;
};

}  // namespace zandrel
