/*
 * Translates between board types and their names: BoardText writes a name, and BoardTypeOfName
 * reads one back as a type alone, without a local board's area number.
 */
#include "net/protocols/modes/ranking_boards.h"

namespace zandrel {

std::string BoardText(BoardType type, int area) {
  switch (type) {
    case BoardType::Global:
      return "Elite";
    case BoardType::Rookie:
      return "Novice";
    case BoardType::Local:
      return "Area" + std::to_string(area);
  }
  return {};
}

BoardType BoardTypeOfName(std::string_view name) {
  if (name == "Elite") return BoardType::Global;
  if (name == "Novice") return BoardType::Rookie;
  return BoardType::Local;
}

}  // namespace zandrel
