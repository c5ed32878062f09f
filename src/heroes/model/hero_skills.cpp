/*
 * Keeps the defines of skills, skill effects and drawing packets, each set handed over as a whole
 * and then looked up by id. An id that is not found gives a blank define, so callers get no error
 * to handle.
 */
#include "heroes/model/hero_skills.h"

namespace zandrel {

void GetHeroSkillDefineProtocolModel::SetDefines(const std::vector<HeroSkillDefine>& defines) {
  defines_.SetRows(defines);
}

// The result is a reference; copy the define if it is needed beyond the next `SetDefines`.
const HeroSkillDefine& GetHeroSkillDefineProtocolModel::GetDefine(int skillId) const {
  return defines_.GetOrBlank(skillId, "Not found HeroSkillDefine by SkillId: {0}", LogLevelEnum::Fatal);
}

void GetHeroSkillEffectDefineProtocolModel::SetDefines(const std::vector<HeroSkillEffectDefine>& defines) {
  defines_.SetRows(defines);
}

const HeroSkillEffectDefine& GetHeroSkillEffectDefineProtocolModel::GetDefine(int skillEffectId) const {
  return defines_.GetOrBlank(skillEffectId, "Not found HeroSkillEffectDefine by skillEffectID: {0}",
                             LogLevelEnum::Fatal);
}

std::vector<HeroSkillEffectDefine> GetHeroSkillEffectDefineProtocolModel::GetDefines(
    const std::vector<int>& skillEffectIds) const {
  std::vector<HeroSkillEffectDefine> defines;
  // The result has one entry for each id, in the same order. Repeated ids repeat their define, and
  // unknown ones leave a blank in their place.
  for (const int id : skillEffectIds) defines.push_back(GetDefine(id));
  return defines;
}

void GetDrawingPacketDefineProtocolModel::SetPackage(const std::vector<DrawingPacketDefine>& defines) {
  defines_.SetRows(defines);
}

const DrawingPacketDefine& GetDrawingPacketDefineProtocolModel::GetDefine(int drawId) const {
  // No log level is passed, so the default of `GetOrBlank` applies, where the skill lookups ask
  // for `Fatal`.
  return defines_.GetOrBlank(drawId, "No drawing packet define exists for draw id {0}");
}

}  // namespace zandrel
