// Which hero of the hand stands on which row. A hero goes by its index in the player's `HeroSlots`.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "battle/model/records/battle_state.h"
#include "framework/inject/inject.h"

namespace zandrel {

class PlayerInfoProtocolModel;

inline constexpr int kNoHeroIndex = -1;

enum class DispatchHeroCardStatus { Blank, Waiting, Used_Idle, Used_Selected };

struct DispatchHeroData {
  zandrel::HeroSlot HeroSlot;
  int HeroDeployIndex = kNoHeroIndex;
};

class DispatchHeroCardModel {
 public:
  static constexpr int kNoRow = -1;

  void ClearDispatchHero(int row) { At(rows_, row) = {}; }
  void SetHero(int row, DispatchHeroData hero) {
    At(rows_, row) = {std::move(hero), DispatchHeroCardStatus::Used_Idle};
  }
  const DispatchHeroData& GetHero(int row) const { return At(rows_, row).Hero; }
  void SetRowState(int row, DispatchHeroCardStatus status) { At(rows_, row).Status = status; }

  bool CheckRowIsBlank(int row) const { return GetHero(row).HeroDeployIndex == kNoHeroIndex; }
  bool CheckRowHeroIsMad(int row) const;
  bool CheckDispatchHeroIsFull() const { return GetTheTopBlankRow() == kNoRow; }
  bool CheckHasSelectedHero() const { return GetSelectedHeroRow() != kNoRow; }
  std::vector<HeroSlot> GetCurrentHeroSlots() const;
  std::vector<int> GetCurrentDispatchHeroIndexes() const;

  // These give kNoRow if there is none.
  int GetTheTopBlankRow() const { return GetDispatchRowByHeroDeployIndex(kNoHeroIndex); }
  int GetSelectedHeroRow() const;
  int GetDispatchRowByHeroDeployIndex(int heroDeployIndex) const;

 private:
  struct Row {
    DispatchHeroData Hero;
    DispatchHeroCardStatus Status = DispatchHeroCardStatus::Blank;
  };

  std::array<Row, kRowCount> rows_;
};

class DeployOnHandHeroParser {
 public:
  // The opponent's rows aren't known, so all of its heroes count.
  std::vector<HeroSlot> GetOnHandHeroes(PlayerType playerType) const;

 private:
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<DispatchHeroCardModel> rows_;
};

struct ForceFindHeroIndexTool {
  // Gives each empty row the first hero that is neither placed nor locked, while there is one.
  static std::vector<int> ForceGetHeroIndexes(std::vector<int> dispatchHeroIndexes, std::span<const int> lockedIndex);
  // The same for a real hand, whose mad heroes take their rows first and whose empty slots are passed over.
  static std::vector<int> CompleteRows(std::vector<int> dispatchHeroIndexes, std::span<const HeroSlot> hand);
};

bool HandHasHero(std::span<const HeroSlot> hand, int heroDeployIndex);

// A list from the server as one entry for each row. A hero that the hand lacks or that comes twice is logged and
// dropped.
std::vector<int> CheckedRowHeroes(std::span<const int> heroDeployIndexes, std::span<const HeroSlot> hand);

// For each row, the mad hero that must stand on it, or kNoHeroIndex. A row that doesn't exist or is taken is logged.
std::vector<int> MadRowHeroes(std::span<const HeroSlot> hand);
// Gives them those rows, where these are still empty.
std::vector<int> WithMadHeroes(std::vector<int> rowHeroes, std::span<const HeroSlot> hand);

}  // namespace zandrel
