// Follows every reference of the shipped heroes.
#include <set>

#include "framework/localization/localization.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_looks.h"
#include "heroes/widgets/hero_portraits.h"
#include "tests/heroes/hero_test.h"

namespace zandrel {
namespace {

using enum HeroTransState;

bool IsDrawn(const Sprite& sprite) { return sprite && !sprite.IsMissing(); }

// CheckForm() and the tests record failures with EXPECT rather than stop at the first, so one run
// names as many broken heroes as it can. Lookups whose result is dropped still count, because
// whatever they log ends up in warnings_.
class HeroContentTest : public HeroTest {
 protected:
  const std::vector<HeroInformationData>& Heroes() { return Get<HeroInformationTable>().Rows(); }

  // Checks one hero in one form, in the language loaded last. The stats and the skill description
  // depend on the level and are read at each one from 1 to the maximum inclusive; the names, keys
  // and icon are read once, after the loop.
  void CheckForm(const HeroInformationData& hero, HeroTransState form) {
    const HeroParser& parser = Get<HeroParser>();
    for (int level = 1; level <= parser.GetHeroMaxLevel(); ++level) {
      const HeroStatusInformation detail =
          parser.GetHeroDetail({.HeroID = hero.HeroId, .NormalLevel = level, .HeroTransState = form});
      // The smallest of the three being above 0 means that all three are.
      EXPECT_GT(std::min({detail.Attack, detail.Heart, detail.Shield}), 0);
      // A brace left in the text is a placeholder that no value has filled.
      EXPECT_FALSE(ContainsText(detail.Skill.SkillDescription, "{")) << detail.Skill.SkillDescription;
    }
    const HeroStatusInformation detail = parser.GetHeroDetail(hero.HeroId, form);
    EXPECT_NE(detail.Skill.RankClassRuleMask, 0);
    EXPECT_TRUE(IsDrawn(detail.Skill.SkillIcon));
    // Rarity and country come as keys, not as finished texts, so the test asks whether the loaded
    // language has them.
    for (const std::string& key : {detail.RarityKey, detail.CountryKey})
      EXPECT_TRUE(Get<LocalizationTextDefineModel>().HasKey(key)) << key;
    for (const std::string& text :
         {detail.HeroName, detail.Story, detail.Skill.SkillName, detail.Skill.SkillConditions}) {
      // A backslash left over is an escape, such as the one for a line break, that was not turned
      // into its character.
      EXPECT_FALSE(text.empty() || ContainsText(text, "\\") || ContainsText(text, "{")) << text;
    }
    for (const HeroSkillEffectDefine& effect : detail.Skill.SkillEffects) {
      Get<LocalizationHeroSkillEffectDescriptionTable>().GetDescriptionDatas({effect.EffectType});
    }
  }

  // As a member of the derived class it is built after the base constructor has loaded English, so
  // what that first load logs is not in it. The tests load again or look up afterwards, and that
  // is what they judge.
  LogCapture warnings_;
};

TEST_F(HeroContentTest, EveryHeroHasItsStatsSkillsAndTextsInEveryLanguage) {
  std::set<std::string> stories, skills;
  for (const Language language : EnumValues<Language>()) {
    if (language == Language::None) continue;
    Load(language);
    // CheckForm() looks its keys up in this model, and Load() does not make this call itself. It
    // has to be repeated for each language, after Load().
    Get<LocalizationTextDefineModel>().LoadLocalization();
    const CsvTable names =
        CsvTableLoader::Load(LanguageSetting::GetLocalizationRootPath() + "/Hero/LocalizationHeroDefinition.csv");
    for (int i = 0; i < Count(Heroes()); ++i) {
      const HeroInformationData& hero = At(Heroes(), i);
      SCOPED_TRACE(Format("{0} in {1}", hero.HeroId, language));
      EXPECT_EQ(names.GetRow(i).Int(0), hero.HeroId);  // The files are joined by position.
      CheckForm(hero, Normal);
      if (hero.CanEvolve()) CheckForm(hero, Evolve);
    }
    // Goes through looks rather than heroes, so that each skin of a hero needs its own lines.
    for (const HeroArtistSetting& look : Get<HeroArtistSettingTable>().Rows()) {
      EXPECT_NE(
          Get<HeroSkinLinesTable>().GetHeroSkinLines(HeroSkinIDConverter::ConverToAvatarID(look.HeroId, look.SkinId)),
          "");
    }
    // One story and one skill name are kept for each language. A set drops duplicates, so a
    // language that showed another's text would leave fewer than eight entries.
    stories.insert(Heroes().front().Story);
    skills.insert(Get<HeroParser>().GetHeroSkillData(kBrannoch).SkillName);
  }
  EXPECT_EQ(stories.size(), 8);
  EXPECT_EQ(skills.size(), 8);
  EXPECT_EQ(Join(warnings_.Lines(), "\n"), "");
}

// The live stream's host only tells stories: the lookups name it in every language, while the lists that make the
// collection, the chests' pools and the decks' choices leave it out.
TEST_F(HeroContentTest, AStorytellerIsNamedInEveryLanguageAndOwnedByNoOne) {
  constexpr int kLiveHost = 30044;
  std::set<std::string> names;
  for (const Language language : EnumValues<Language>()) {
    if (language == Language::None) continue;
    Load(language);
    SCOPED_TRACE(Format("{0}", language));
    const HeroInformationTable& table = Get<HeroInformationTable>();
    const HeroInformationData& host = table.GetInformationDataByHeroId(kLiveHost);
    // The lookup gives no null to test, so the id shows that the right row came back.
    EXPECT_EQ(host.HeroId, kLiveHost);
    EXPECT_FALSE(host.HeroName.empty() || host.Story.empty() || ContainsText(host.Story, "\\"));
    EXPECT_EQ(table.GetHeroName(kLiveHost), host.HeroName);
    names.insert(host.HeroName);
    EXPECT_EQ(table.Find(kLiveHost), nullptr);
    // The pool of the host's own rarity is the one it would be in if it could be drawn.
    const std::vector<HeroInformationData> pool = table.GetInformationDataByRarity(host.HeroRarity);
    EXPECT_EQ(FindBy(pool, &HeroInformationData::HeroId, kLiveHost), nullptr);
    EXPECT_EQ(Get<GetPlayerAllHeroesInfoLocalModel>().FindHeroState(kLiveHost), nullptr);
  }
  // Fewer names than languages, since several languages share a spelling and the set keeps it
  // once.
  EXPECT_EQ(names, (std::set<std::string>{"Sella", "瑟菈", "セラ", "เซลล่า"}));
  EXPECT_EQ(Join(warnings_.Lines(), "\n"), "");
}

// Attack and life must rise at each level, while a shield may stay level but not fall. With
// greater_equal, adjacent_find stops at the first pair that does not rise: 100, 120, 120 would
// stop at the second value and fail, yet pass is_sorted.
TEST_F(HeroContentTest, EveryLevelMakesAHeroStronger) {
  for (const HeroAbility& hero : Get<HeroAbilityTable>().Rows()) {
    for (const std::vector<int>& stat : {hero.Attack, hero.Hp}) {
      EXPECT_EQ(std::ranges::adjacent_find(stat, std::greater_equal()), stat.end()) << hero.HeroId;
    }
    EXPECT_TRUE(std::ranges::is_sorted(hero.Shield)) << hero.HeroId;
  }
}

TEST_F(HeroContentTest, EveryLookAndRarityIsDrawn) {
  for (const HeroInformationData& hero : Heroes()) {
    for (const HeroSkinDefine& skin : Get<GetHeroSkinDefineProtocolModel>().GetDefines(hero.HeroId)) {
      const int avatarId = HeroSkinIDConverter::ConverToAvatarID(skin.HeroID, skin.SkinID);
      const Sprite head = Get<HeroSkinParser>().GetHeroHeadIconByAvatarID(avatarId);
      // The round icon is made from the head icon, so both are checked for the same avatar.
      EXPECT_TRUE(IsDrawn(head) && IsDrawn(RoundHeadIcon(head))) << avatarId;
      EXPECT_TRUE(IsDrawn(Sprite(HeroPortraitAssetRepository::SpriteKey(avatarId)))) << avatarId;
      EXPECT_TRUE(HasTemplate(HeroPortraitAssetRepository::TemplateKey(avatarId))) << avatarId;
    }
  }
  for (const HeroRarity rarity : EnumValues<HeroRarity>()) {
    const HeroRaritySetting set = Get<HeroRaritySettingTable>().GetHeroRaritySetting(rarity);
    for (const Sprite& sprite : {set.ArenaHintIcon, set.FrameIcon, set.BattleFrameIcon, set.CloneFrameIcon,
                                 set.TransStateFrameIcon, set.CloneTransStateFrameIcon, set.NotOwnedIcon}) {
      EXPECT_TRUE(IsDrawn(sprite)) << sprite.Key();
    }
    // Called for what it may log; the last check of the test reads it.
    HeroRarityColorSetting::GetColor(rarity);
  }
  for (const HeroCountry country : EnumValues<HeroCountry>()) HeroCountryColorSetting::GetColor(country);
  EXPECT_EQ(Join(warnings_.Lines(), "\n"), "");
}

TEST_F(HeroContentTest, EveryHeroCanGrowToTheLimitsAndEveryFamilyOfEffectIsUsed) {
  std::set<HeroSkillEffectFilterType> categories;
  std::set<int> hundreds;
  for (const HeroInformationData& hero : Heroes()) {
    Get<HeroLevelUpRegulator>().GetHeroExpState(hero.HeroId);  // Walks every step; a missing one is logged.
    if (HeroJudgeSetting::CheckIsHuman(hero.HeroId))
      Get<GetHeroAchievementDefineProtocolModel>().GetDefine(hero.HeroId);
    for (const HeroSkillEffectDefine& effect : Get<HeroParser>().GetHeroSkillData(hero.HeroId).SkillEffects) {
      categories.insert(effect.Category);
      // Dividing by 100 gives the family: 800 to 899 all become 8. One effect of a family in use
      // is enough for its other types to pass below.
      hundreds.insert(static_cast<int>(effect.EffectType) / 100);
    }
  }
  // The sizes match only if the heroes' skills use as many categories as the enum lists.
  EXPECT_EQ(categories.size(), EnumValues<HeroSkillEffectFilterType>().size());
  for (const EffectType type : EnumValues<EffectType>()) EXPECT_TRUE(hundreds.contains(static_cast<int>(type) / 100));
  EXPECT_TRUE(HeroJudgeSetting::CheckIsHuman(Get<HeroRandomDisplayTable>().GetRandomHeroId()));
  EXPECT_EQ(Join(warnings_.Lines(), "\n"), "");
}

}  // namespace
}  // namespace zandrel
