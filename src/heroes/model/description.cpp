/*
 * Turns a description with placeholders and a table of values per level into the text on screen.
 * ParseDesFormat finds how each effect is to be written, a callback from the caller writes each
 * value in that format, and BuildCompleteSkillDes puts the results in place and regulates the line
 * breaks. Formats and texts are both indexed by effect, not by position in the description, so a
 * translation may put its placeholders in any order. HeroStatusEncoder stands apart and only words
 * the gain of an ability.
 */
#include "heroes/model/description.h"

#include <utility>

#include "framework/localization/language.h"
#include "framework/localization/localization.h"
#include "framework/text/strings.h"
#include "framework/tools/numbers.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_tables.h"
#include "net/protocols/heroes/skills.h"

namespace zandrel {
namespace {

using enum SkillDesFormatType;

std::vector<int> PositionsOf(char wanted, std::string_view text) {
  std::vector<int> positions;
  for (int i = 0; i < Count(text); ++i) {
    if (At(text, i) == wanted) positions.push_back(i);
  }
  return positions;
}

// The effect that the placeholder opening at `brace` names, or -1.
int EffectIndexAt(std::string_view text, int brace) {
  // A brace at the very end of the text has no next character; the space stands in for it and
  // gives -1. Only one digit is read, so effects 0 to 9 can be named.
  const char digit = HasIndex(text, brace + 1) ? At(text, brace + 1) : ' ';
  return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

SkillDesFormatType FormatOf(std::string_view placeholder) {
  static constexpr std::pair<const char*, SkillDesFormatType> kKeywords[] = {
      {"P0", Percentage}, {"A1", Plus1Number}, {"D0", OneMinusValueAndPercentage}, {"M1", ValueMinusOneAndPercentage}};
  // The first keyword found anywhere in the placeholder wins, and a placeholder without one, such
  // as "{0}", is Normal.
  for (const auto& [keyword, format] : kKeywords) {
    if (ContainsText(placeholder, keyword)) return format;
  }
  return Normal;
}

// Decimal arithmetic keeps float noise such as 1.3399999 off the screen.
float ShownValue(float value, SkillDesFormatType format) {
  // For example, 0.2 as Plus1Number gives 1.2, 0.85 as OneMinusValueAndPercentage gives 0.15, and
  // 1.34 as ValueMinusOneAndPercentage gives 0.34. The percentage itself is left to NumberText.
  switch (format) {
    case Plus1Number:
      return ArithmeticCalculator::AccurateSumCalculate({value, 1});
    case OneMinusValueAndPercentage:
      return ArithmeticCalculator::AccurateDecCalculate(1, value);
    case ValueMinusOneAndPercentage:
      return ArithmeticCalculator::AccurateDecCalculate(value, 1);
    default:
      return value;
  }
}

std::string NumberText(float number, SkillDesFormatType format) {
  const bool isPlain = format == Empty || format == Normal || format == Plus1Number;
  return ToText(number, isPlain ? "" : "P0");
}

std::string GainText(float current, float next, SkillDesFormatType format) {
  // The raw values are enough here, since adding or subtracting one cancels out in a difference.
  // Under OneMinusValueAndPercentage a falling value is the improvement: from 0.85 to 0.8 the
  // difference is -0.05, which is turned round and shown as a gain of 5 percent. A loss brings its
  // own minus sign, so only the plus is added.
  float gain = ArithmeticCalculator::AccurateDecCalculate(next, current);
  if (format == OneMinusValueAndPercentage) gain = -gain;
  return Format("({0}{1})", gain > 0 ? "+" : "", NumberText(gain, format));
}

// These languages break lines anywhere, so their spaces only hold things together.
std::string Regulate(std::string_view text) {
  const Language language = LanguageSetting::GetLanguage();
  if (language == Language::Chinese || language == Language::SimpleChinese || language == Language::Japanese) {
    return LocalizationRegulator::ParseRegulateContent_NoBreakingSapce(text);
  }
  return LocalizationRegulator::ParseRegulateContent(text);
}

template <class WriteValue>
std::string Fill(const std::string& description, const HeroSkillEncoder::Effects& effects, WriteValue write) {
  const std::vector<SkillDesFormatType> formats = DescriptionBase::ParseDesFormat(description, Count(effects));
  std::vector<std::string> texts;
  // Each effect gets a text, even one that no placeholder names, so that the index in `texts`
  // stays the index of the effect.
  for (int i = 0; i < Count(effects); ++i) texts.push_back(write(At(effects, i).EffectValues, At(formats, i)));
  return DescriptionBase::BuildCompleteSkillDes(description, texts);
}

}  // namespace

std::vector<SkillDesFormatType> DescriptionBase::ParseDesFormat(std::string_view description, int effectLength) {
  // Effects that no placeholder names keep Empty, and so do all of them when the braces cannot be
  // paired or are too many.
  std::vector<SkillDesFormatType> formats(effectLength, Empty);
  const std::vector<int> opens = PositionsOf('{', description);
  const std::vector<int> closes = PositionsOf('}', description);
  if (opens.size() != closes.size()) return formats;
  // This counts placeholders, not different effects, so naming one effect twice takes up two
  // places.
  if (Count(opens) > effectLength) {
    LogWarn("Description count error. Please check effect and description logic correct.");
    LogWarn(Format("Description {0}, effect length {1}, left bracket index [{2}], right bracket index [{3}].",
                   description, effectLength, Join(opens, ", "), Join(closes, ", ")));
    return formats;
  }
  for (int i = 0; i < Count(opens); ++i) {
    const int open = At(opens, i);
    const int effect = EffectIndexAt(description, open);
    // The braces are paired by their order, so each must close before the next opens. If two
    // placeholders name the same effect, the later one sets the format for both: "{0} {0P0}" with
    // two effects writes both as percentages.
    if (HasIndex(formats, effect)) At(formats, effect) = FormatOf(description.substr(open, At(closes, i) - open));
  }
  return formats;
}

std::string DescriptionBase::BuildSkillEffect(float currentEffect, float nextEffect, SkillDesType desType,
                                              SkillDesFormatType formatType) {
  std::string now = BuildBattleSkillEffect(currentEffect, formatType);
  // This comes before the test for Empty, so a value that does not change is still written, as a
  // plain number. Equal values also mark the last level, where there is no change to show.
  if (desType == SkillDesType::Battle || currentEffect == nextEffect) return now;
  if (formatType == Empty) return {};
  // From 1.2 to 1.3 as ValueMinusOneAndPercentage, LevelUp shows 20 percent, an arrow and 30
  // percent, while Detail shows 20 percent and a gain of 10. Only the part after the current value
  // is coloured.
  const std::string change = desType == SkillDesType::LevelUp ? "→" + BuildBattleSkillEffect(nextEffect, formatType)
                                                              : GainText(currentEffect, nextEffect, formatType);
  return now + HeroUpgradeColorSetting::WithUpgradeColor(change);
}

std::string DescriptionBase::BuildBattleSkillEffect(float currentEffect, SkillDesFormatType formatType) {
  return NumberText(ShownValue(currentEffect, formatType), formatType);
}

std::string DescriptionBase::GetMaximumTextFormat(float maxValue, SkillDesFormatType formatType) {
  if (formatType == Empty) return {};
  return HeroUpgradeColorSetting::WithUpgradeColor(BuildBattleSkillEffect(maxValue, formatType));
}

std::string DescriptionBase::BuildCompleteSkillDes(std::string_view description,
                                                   const std::vector<std::string>& effects) {
  std::string text;
  bool isInPlaceholder = false;
  for (int i = 0; i < Count(description); ++i) {
    const char character = At(description, i);
    // The text replaces the whole placeholder: the flag drops the digit and keyword that follow
    // until the closing brace clears it.
    if (character == '{' && HasIndex(effects, EffectIndexAt(description, i))) {
      text += At(effects, EffectIndexAt(description, i));
      isInPlaceholder = true;
    } else if (character == '}') {
      isInPlaceholder = false;
    } else if (!isInPlaceholder) {
      text += character;
    }
  }
  return Regulate(text);
}

std::string HeroSkillEncoder::BuildDescription(const std::string& description, const Effects& effects, int level,
                                               SkillDesType style) {
  if (level < 1) Log(LogLevelEnum::Fatal, "Cannot build skill description : " + description);
  // Levels count from 1. Below that there is no value to look up, so the description is returned
  // with its placeholders unfilled.
  if (level < 1 || effects.empty()) return LocalizationRegulator::ParseRegulateContent(description);
  return Fill(description, effects, [&](const std::vector<float>& values, SkillDesFormatType format) {
    const float current = ValueAtLevel(values, level);
    // The end is tested for each effect, as their tables may differ in length. With five values,
    // level 5 is compared with itself and so shows no change.
    return BuildSkillEffect(current, level < Count(values) ? ValueAtLevel(values, level + 1) : current, style, format);
  });
}

std::string HeroSkillEncoder::BuildMaximumDescription(const std::string& description, const Effects& effects,
                                                      int maxLevel) {
  return Fill(description, effects, [&](const std::vector<float>& values, SkillDesFormatType format) {
    return GetMaximumTextFormat(ValueAtLevel(values, maxLevel), format);
  });
}

std::string HeroStatusEncoder::BuildNextAbilityMessage(const std::vector<int>& ability, int levelIndex) {
  // The index counts from 0, unlike the levels above. For {100, 120, 150}, index 0 gives "(+20)"
  // and index 2 gives "Max". Together with the next test, this keeps both lookups below inside the
  // table.
  if (levelIndex >= Count(ability) - 1) return "Max";
  if (levelIndex < 0) return {};
  const int gain = At(ability, levelIndex + 1) - At(ability, levelIndex);
  return gain < 1 ? "" : Format("(+{0})", gain);
}

std::string HeroStatusEncoder::BuildNextAbilityMessageWithColorTag(const std::vector<int>& ability, int levelIndex) {
  return HeroUpgradeColorSetting::WithUpgradeColor(BuildNextAbilityMessage(ability, levelIndex));
}

}  // namespace zandrel
