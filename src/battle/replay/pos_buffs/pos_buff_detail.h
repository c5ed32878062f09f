// What one type of position buff comes to on one player's row.
#pragma once

#include <vector>

#include "battle/model/records/round_result.h"

namespace zandrel {

struct RowPosBuffActiveDetailData {
  bool IsActive = false;
  float Value = 0;
  float TotalEnhance = 1;
  std::vector<PosBuffType> NeedDisplayTypes;  // The type, then those that enhance it.
};

struct PosBuffActiveDetailDataBuilder {
  static RowPosBuffActiveDetailData GetPosBuffDetailData(RowType row, const RoundResult& result, PosBuffType type);
};

}  // namespace zandrel
