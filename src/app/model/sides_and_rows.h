// The two sides and the three rows of a battle. The server numbers its players 0 and 1; the client's stores go by side.
#pragma once

#include <array>

#include "engine/base/checked.h"
#include "framework/records/enum_names.h"

namespace zandrel {

enum class PlayerType { Self, Opponent1 };
ENUM_NAMES(PlayerType, Self, Opponent1)

enum class RowType { FirstRow, SecondRow, FinalRow };
ENUM_NAMES(RowType, FirstRow, SecondRow, FinalRow)

inline constexpr int kPlayerCount = 2;
inline constexpr int kRowCount = 3;
inline constexpr int kHandHeroCount = 6;
inline constexpr std::array kPlayerTypes{PlayerType::Self, PlayerType::Opponent1};
inline constexpr std::array kRowTypes{RowType::FirstRow, RowType::SecondRow, RowType::FinalRow};

// One T for each side: `life[PlayerType::Self]`.
template <class T>
struct PerPlayer {
  T& operator[](PlayerType side) { return At(Sides, side); }
  const T& operator[](PlayerType side) const { return At(Sides, side); }
  auto begin() { return Sides.begin(); }
  auto end() { return Sides.end(); }

  std::array<T, kPlayerCount> Sides{};
};

struct PlayerTypeConverter {
  static constexpr bool IsSelf(PlayerType side) { return side == PlayerType::Self; }
  static constexpr PlayerType GetEnemy(PlayerType side) {
    return IsSelf(side) ? PlayerType::Opponent1 : PlayerType::Self;
  }
};

struct RowParser {
  // Any index but 0 and 1 is the final row.
  static constexpr RowType GetRowType(int rowBattleIndex) {
    return HasIndex(kRowTypes, rowBattleIndex) ? static_cast<RowType>(rowBattleIndex) : RowType::FinalRow;
  }
  static constexpr int GetRowBattleIndex(RowType row) { return static_cast<int>(row); }
};

}  // namespace zandrel
