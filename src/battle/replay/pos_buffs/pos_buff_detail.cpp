/*
 * Sums up one type of position buff on one row from a round's result, and for burning adds the
 * multiplier and the extra icon type.
 */
#include "battle/replay/pos_buffs/pos_buff_detail.h"

#include "battle/model/rules/buff_rules.h"

namespace zandrel {

RowPosBuffActiveDetailData PosBuffActiveDetailDataBuilder::GetPosBuffDetailData(RowType row, const RoundResult& result,
                                                                                PosBuffType type) {
  RowPosBuffActiveDetailData detail{
      .IsActive = PosBuffParser::CheckRowHasPositionBuffsByType(result.PosBuffInfo, row, type),
      .Value = PosBuffParser::GetRowPositionBuffTotalValueByType(result.PosBuffInfo, row, type),
      .NeedDisplayTypes = {type}};
  if (type == PosBuffType::Burn) {
    // Other types keep the default multiplier of 1, so a caller can multiply Value by TotalEnhance
    // whatever the type.
    detail.TotalEnhance = result.Row(row).SkillEnhance.BurnDamageMulti;
    detail.NeedDisplayTypes.push_back(PosBuffType::BurnEnhance);
  }
  return detail;
}

}  // namespace zandrel
