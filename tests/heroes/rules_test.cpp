// The rules that need no scene: ids, descriptions, tables, sorting, hints and effect families.
#include <gtest/gtest.h>

#include "battle/model/effect_kinds.h"
#include "framework/localization/language.h"
#include "framework/text/strings.h"
#include "heroes/model/description.h"
#include "heroes/model/hero_details.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/hero_tables.h"
#include "heroes/model/player_heroes.h"
#include "heroes/widgets/hero_portraits.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_folder.h"

namespace zandrel {
namespace {

// With the upgrade colour's tags as square brackets.
std::string Bracketed(const std::string& text) {
  return Replace(Replace(text, "<color=" + HeroUpgradeColorSetting::GetUpgradeColorString() + ">", "["), "</color>",
                 "]");
}

// Each inner list is one effect with its values by level; the number in a placeholder picks the
// effect.
HeroSkillEncoder::Effects EffectsOf(const std::vector<std::vector<float>>& values) {
  HeroSkillEncoder::Effects effects;
  for (const std::vector<float>& byLevel : values) effects.push_back({.EffectValues = byLevel});
  return effects;
}

TEST(Description, WritesEachFormatInEachStyle) {
  using enum SkillDesType;
  LanguageSetting::SetLanguage(Language::English);
  // All cases are written at level 1, whose value is the first of each list; the second is the
  // next level's. P0 writes a percentage, D0 the rest up to one (0.3 gives 70 %), and A1 adds one
  // (2 gives 3). Equal values, or a list that ends, show no gain. The last three pin down stray
  // braces: a closing brace too early costs the later placeholder its format, so 0.5 stays as it
  // is.
  const struct {
    const char* Template;
    std::vector<std::vector<float>> Values;
    SkillDesType Style;
    const char* Expected;
  } cases[] = {
      {"+{0} and {1P0}", {{10, 12}, {0.2f, 0.25f}}, LevelUp, "+10[→12] and 20 %[→25 %]"},
      {"+{0} and {1P0}", {{10, 12}, {0.2f, 0.25f}}, Detail, "+10[(+2)] and 20 %[(+5 %)]"},
      {"+{0} and {1P0}", {{10, 12}, {0.2f, 0.25f}}, Battle, "+10 and 20 %"},
      {"{0} {1}", {{10, 10}, {3}}, Detail, "10 3"},
      {"{0}", {{0.1f, 0.3f}}, Detail, "0.1[(+0.2)]"},
      {"{0}", {{0.85f, 0.83f}}, Detail, "0.85[(-0.02)]"},
      {"{0D0}", {{0.3f, 0.2f}}, Detail, "70 %[(+10 %)]"},
      {"{0D0}", {{0.3f, 0.2f}}, LevelUp, "70 %[→80 %]"},
      {"{0A1}", {{2, 3}}, LevelUp, "3[→4]"},
      {"{0A1P0}", {{2}}, Battle, "200 %"},
      {"{x} {1}\\c\\n", {{1}, {2}}, Battle, "{x 2,\n"},
      {"a} {0P0}", {{0.5f}}, Battle, "a 0.5"},
      {"}{", {{1}}, Battle, "{"},
  };
  for (const auto& [text, values, style, expected] : cases) {
    EXPECT_EQ(Bracketed(HeroSkillEncoder::BuildDescription(text, EffectsOf(values), 1, style)), expected) << text;
  }
  // M1 takes one away before writing the percentage: 1.5 at level 2 gives 50 %.
  EXPECT_EQ(Bracketed(HeroSkillEncoder::BuildMaximumDescription("{0M1}", EffectsOf({{1, 1.5f}}), 2)), "[50 %]");
}

// Level 0 leaves the template as it is, a level past the values writes 0, and a second placeholder
// beyond the count of one is not returned. The three calls log four lines between them.
TEST(Description, SurvivesBadLevelsAndTooManyPlaceholders) {
  const LogCapture log;
  EXPECT_EQ(HeroSkillEncoder::BuildDescription("{0}", EffectsOf({{5}}), 0, SkillDesType::LevelUp), "{0}");
  EXPECT_EQ(HeroSkillEncoder::BuildDescription("{0}", EffectsOf({{5}}), 2, SkillDesType::Detail), "0");
  EXPECT_EQ(DescriptionBase::ParseDesFormat("{0}{0}", 1), std::vector{SkillDesFormatType::Empty});
  EXPECT_EQ(log.Lines().size(), 4);
}

TEST(Description, KeepsJapaneseSpacesFromBreaking) {
  LanguageSetting::SetLanguage(Language::Japanese);
  // The space before the value becomes U+00A0, at which a line does not break. The language is
  // static, so it is set back afterwards.
  EXPECT_EQ(DescriptionBase::BuildCompleteSkillDes("a {0}", {"1"}), "a\u00a01");
  LanguageSetting::SetLanguage(Language::English);
}

TEST(Description, WritesTheGainOfAStat) {
  const std::vector<int> stat = {100, 120, 120};
  // The second argument is an index from 0, not a level: index 0 gains 20, index 1 goes from 120
  // to 120 and writes nothing, and index 2 is the last.
  EXPECT_EQ(HeroStatusEncoder::BuildNextAbilityMessage(stat, 0), "(+20)");
  EXPECT_EQ(HeroStatusEncoder::BuildNextAbilityMessage(stat, 1), "");
  EXPECT_EQ(Bracketed(HeroStatusEncoder::BuildNextAbilityMessageWithColorTag(stat, 2)), "[Max]");
}

TEST(AvatarIds, JoinAndSplit) {
  const LogCapture log;
  // The first entry for the hero wins: 10023 and skin 5 give 1002305, and the later skin 6 is
  // ignored.
  EXPECT_EQ(HeroSkinIDConverter::GetHeroAvatarID(10023, {{10011, 1}, {10023, 5}, {10023, 6}}), 1002305);
  // An id that already has six digits cannot take a skin, so it comes back unchanged and is
  // logged.
  EXPECT_EQ(HeroSkinIDConverter::ConverToAvatarID(123456, 1), 123456);
  EXPECT_EQ(log.Lines().size(), 1);
  EXPECT_EQ(HeroSkinIDConverter::ConvertToHeroID(-100), -100);
  EXPECT_EQ(HeroPortraitAssetRepository::TemplateKey(12345), "HeroPortrait_GameObject_12345");
  // Skin 0 shares the template of the plain hero id, so the two ids must give one key.
  EXPECT_EQ(HeroPortraitAssetRepository::TemplateKey(1234500), "HeroPortrait_GameObject_12345");
  EXPECT_EQ(HeroPortraitAssetRepository::SpriteKey(1234502), "HeroPortrait_Sprite_12345_02[Hero_12345_02]");
}

// Skin 0 is recorded nowhere and is added as the default look. Skin 1 has no way to be obtained
// and is left out, skins 2 and 3 come back in order although recorded the other way round, and the
// entry of hero 7 does not mix in.
TEST(HeroSkins, ListsTheDefaultLookAndThoseThatCanBeObtained) {
  GetHeroSkinDefineProtocolModel model;
  model.RecordDefines({{1001, 3, ObtainWayType::ToStore},
                       {1001, 2, ObtainWayType::ToStore},
                       {1001, 1},
                       {7, 1, ObtainWayType::ToStore}});
  std::vector<int> skins;
  for (const HeroSkinDefine& skin : model.GetDefines(1001)) skins.push_back(skin.SkinID);
  EXPECT_EQ(skins, (std::vector{0, 2, 3}));
}

TEST(HeroTables, AbilityFilesMustAgree) {
  const TempDataFolder folder;
  folder.Write("HeroAtkDefine.csv", "h\n1,10,20\n2,1,2\n");
  folder.Write("HeroHPDefine.csv", "h\n1,30,40\n2,3,4\n");
  HeroAbilityTable table;
  // In turn: hero 2 has no shields, hero 3 stands in its place, and hero 2 has one level too few.
  for (const char* shields : {"h\n1,5,6\n", "h\n1,5,6\n3,7,8\n", "h\n1,5,6\n2,7\n"}) {
    folder.Write("HeroShieldDefine.csv", shields);
    EXPECT_THROW(table.Load(folder.PathOf("")), std::invalid_argument) << shields;
  }
  folder.Write("HeroShieldDefine.csv", "h\n1,5,6\n2,7,8\n");
  // The same table loads once the files agree, so a failed load does not spoil it.
  table.Load(folder.PathOf(""));
  // At level 2 the attack is 20 + 2, the life 40 + 4 and the shield 6 + 8; the empty place adds
  // nothing.
  const TeamAbilityData team = table.CalculateTeamAbility({1, kNoHero, 2}, 2);
  EXPECT_EQ((std::vector{team.Atk, team.Hp, team.Shield}), (std::vector{22, 44, 14}));
}

TEST(HeroTables, KeywordsAppearOnceInOrder) {
  const TempDataFolder folder;
  folder.Write("LocalizationHeroSkillEffectDescription.csv", "h\n2,b,x\\cy\n3,c,\n7,g,\n9,i,\n");
  folder.Write("HeroSkillEffectDescriptionKey.csv", "h\n5,3_7\n5,7_9\n6,9_2\n");
  LocalizationHeroSkillEffectDescriptionTable table;
  table.Load(folder.PathOf(""), folder.PathOf(""));
  std::string found;
  // Effect 5 leads to keywords 3, 7, 7 and 9, effect 1 to none, and effect 6 to 9 and 2. Without
  // the repeats that is 3, 7, 9, 2, in the order of first mention and not of the ids.
  for (const auto& keyword : table.GetDescriptionDatas({EffectType{5}, EffectType{1}, EffectType{6}}))
    found += keyword.Name + keyword.Description;
  EXPECT_EQ(found, "cgibx,y");
}

TEST(HeroCards, SortByAbilityThenById) {
  const auto sorted = [](CharacterAbilityType by) {
    std::vector<int> ids;
    for (const auto& card : SortCharacterContentWithAbility(
             {{.HeroId = 5, .Attack = 10}, {.HeroId = 2, .Attack = 30}, {.HeroId = 7, .Attack = 30}}, by)) {
      ids.push_back(card.HeroId);
    }
    return ids;
  };
  // Heroes 2 and 7 tie at 30, and the higher id goes first. The two rank orders use the id alone,
  // RankDec from the lowest and RankAdd from the highest.
  EXPECT_EQ(sorted(CharacterAbilityType::Attack), (std::vector{7, 2, 5}));
  EXPECT_EQ(sorted(CharacterAbilityType::RankDec), (std::vector{2, 5, 7}));
  EXPECT_EQ(sorted(CharacterAbilityType::RankAdd), (std::vector{7, 5, 2}));
}

TEST(NewHeroHints, LastUntilTheHeroIsLookedAt) {
  const TempDataFolder folder;
  const LogCapture log;
  folder.Write("AccountData/HeroHintNew.txt", "damaged");
  HintNewHeroLocalTxtModel first;
  first.WriteDefaultData();
  // The damaged file counts as no record, so the owned hero 1 is entered as already looked at, and
  // reporting it as new afterwards changes nothing. Hero 2 is not owned and is not entered, so it
  // can become new.
  first.CheckWriteDefaultHero({{.HeroID = 1, .Owned = true}, {.HeroID = 2}});
  first.WriteNewHeroData(1);
  EXPECT_FALSE(first.IsAnyHeroNew());
  first.WriteNewHeroData(2);

  HintNewHeroLocalTxtModel later;
  later.WriteDefaultData();
  // Records now exist, so the defaults are not written again: hero 3 is missing from the file at
  // the end, and hero 2 keeps its hint in a second model.
  later.CheckWriteDefaultHero({{.HeroID = 3, .Owned = true}});
  EXPECT_TRUE(later.IsHeroNew(2));
  later.SetHeroLooked(2);
  EXPECT_EQ(Trim(folder.Read("AccountData/HeroHintNew.txt")),
            R"({"Heroes":[{"HeroId":1,"IsLooked":true},{"HeroId":2,"IsLooked":true}]})");
}

TEST(EffectKinds, FamiliesAreRangesOfAHundred) {
  using Tool = HeroSkillEffectTypeParseTool;
  // Both ends of the hundred belong to the family: 800 and 899 do, 900 does not. A negative value
  // belongs to none, even if its digits look right.
  EXPECT_TRUE(Tool::CheckIsAura(EffectType{800}) && Tool::CheckIsAura(EffectType{899}));
  EXPECT_FALSE(Tool::CheckIsAura(EffectType{900}) || Tool::CheckIsAura(EffectType{-850}));
  EXPECT_TRUE(Tool::CheckIsRevengeSkill(EffectType{699}) && Tool::CheckIsDrawEffect(EffectType{1000}));
  EXPECT_TRUE(Tool::CheckIsWinStartSkill(EffectType{1199}));
  const HeroSkillData skill{.SkillEffects = {{.EffectType = EffectType::IncAtk}, {.EffectType = EffectType{999}}}};
  EXPECT_TRUE(Tool::CheckHasAnyAppendHitEffect(skill));
  EXPECT_FALSE(Tool::CheckHasAnyAura(skill));
  EXPECT_EQ(BuffTypeConvertTool::GetBuffTypeByTeamType(TeamBuffType::TeamBuffFortifiedShield),
            BuffType::FortifiedShield);
  // A team buff without a counterpart gives NoBuff.
  EXPECT_EQ(BuffTypeConvertTool::GetBuffTypeByTeamType(TeamBuffType{10}), BuffType::NoBuff);
}

}  // namespace
}  // namespace zandrel
