// Fills the values of a level into the description of a skill or an arcane.
//
// "{0}" stands for the first effect's value. A keyword after the digit says how to write it: "{0P0}" as a percentage,
// "{0A1}" plus one, "{0D0}" as the percentage that it falls short of one, "{0M1}" as the percentage that it exceeds
// one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

struct HeroSkillEffectDefine;

// How the next level shows: "10→12", "10(+2)", or not at all.
enum class SkillDesType { LevelUp, Detail, Battle };

enum class SkillDesFormatType {
  Empty,
  Normal,
  Percentage,
  Plus1Number,
  OneMinusValueAndPercentage,
  ValueMinusOneAndPercentage
};

struct DescriptionBase {
  static std::vector<SkillDesFormatType> ParseDesFormat(std::string_view description, int effectLength);
  static std::string BuildSkillEffect(float currentEffect, float nextEffect, SkillDesType desType,
                                      SkillDesFormatType formatType);
  static std::string BuildBattleSkillEffect(float currentEffect, SkillDesFormatType formatType);
  static std::string GetMaximumTextFormat(float maxValue, SkillDesFormatType formatType);
  static std::string BuildCompleteSkillDes(std::string_view description, const std::vector<std::string>& effects);
};

struct HeroSkillEncoder : DescriptionBase {
  using Effects = std::vector<HeroSkillEffectDefine>;

  // Compares `level` with the one after it, as `style` asks.
  static std::string BuildDescription(const std::string& description, const Effects& effects, int level,
                                      SkillDesType style);
  static std::string BuildMaximumDescription(const std::string& description, const Effects& effects, int maxLevel);
};

struct HeroStatusEncoder {
  // "(+20)"; empty without a gain, and "Max" from the last level on.
  static std::string BuildNextAbilityMessage(const std::vector<int>& ability, int levelIndex);
  static std::string BuildNextAbilityMessageWithColorTag(const std::vector<int>& ability, int levelIndex);
};

}  // namespace zandrel
