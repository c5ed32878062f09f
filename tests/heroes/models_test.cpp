// The hero models against the local server.
#include "app/model/game_clock.h"
#include "devserver/app/wallet.h"
#include "engine/text/markup.h"
#include "tests/heroes/hero_test.h"

namespace zandrel {
namespace {

using enum HeroTransState;
using Task = ClaimHeroAchievementIndex;

TEST_F(HeroTest, EveryBindingResolves) { kernel_->ResolveAll(); }

// The package is a partial list: a hero it does not name goes back to not owned at level 1, even
// one that was owned before, and an unknown id is logged and skipped. All 40 human heroes keep a
// state, although the package names just one of them.
TEST_F(HeroTest, HeroesThatTheServerLeavesOutHaveTheirDefaultState) {
  auto& heroes = Get<GetPlayerAllHeroesInfoLocalModel>();
  EXPECT_TRUE(heroes.CheckOwnedAllHeroes({devserver::kStartingHeroes.begin(), devserver::kStartingHeroes.end()}));
  EXPECT_TRUE(Get<GetHeroAchievementInfoLocalModel>().IsInfoExist(kBrannoch));

  heroes.SetPackage({.HeroStates = {{.HeroID = 77, .Owned = true}, {.HeroID = kMaren, .Owned = true, .Lv = 4}}});
  EXPECT_EQ(errors_.Lines(), std::vector<std::string>{"GetPlayerAllHeroesInfo protocol has unknown hero, id : 77"});
  EXPECT_FALSE(heroes.CheckOwnedHeroById(kBrannoch));
  EXPECT_EQ(heroes.GetHeroStateById(kBrannoch).Lv, 1);
  EXPECT_EQ(heroes.GetHeroStateById(kMaren).Lv, 4);
  EXPECT_EQ(heroes.GetAllHumanStates().size(), 40);
}

// Levels above and below the range and an id that no table has must give an empty result and a log
// line, not an exception, so that a screen can still be drawn.
TEST_F(HeroTest, AnUnknownHeroOrLevelIsLoggedAndGivesZeros) {
  const HeroParser& parser = Get<HeroParser>();
  EXPECT_EQ(parser.GetCharacterContentData(kBrannoch, 99, true).Attack, 0);
  EXPECT_EQ(parser.GetNormalTransStateHeroDetail(kBrannoch, -3).Heart, 0);
  EXPECT_EQ(parser.GetHeroDetail(77, Normal).HeroName, "");
  EXPECT_EQ(parser.GetCharacterContentData(77, Normal).Avatar, Get<HeroSkinParser>().GetUnknownHeadIcon());
  EXPECT_FALSE(errors_.Lines().empty());
}

TEST_F(HeroTest, SkillTextsFollowLevelFormAndBranch) {
  const HeroParser& parser = Get<HeroParser>();
  // The calls below that take no level read it from this client state, so level 2 is what makes
  // the level-up text start at ×1.3.
  OnClient(kBrannoch).Lv = 2;
  EXPECT_EQ(parser.GetHeroSkillData(kBrannoch).SkillConditions, "Win the row · Pair or better");
  // The markup is stripped because the new value is coloured; only the wording is compared.
  EXPECT_EQ(StripMarkup(parser.GetSkillLevelUpDescription(kBrannoch)), "Attack ×1.3→1.35");
  EXPECT_EQ(StripMarkup(parser.GetMaxLevelSkillDetailDescription(kBrannoch, Evolve).SkillDescription),
            "Attack ×1.85\nGain 180 shield");
  // This hero has an effect for each outcome, so the text puts the branch before each one and a
  // line break between them.
  EXPECT_EQ(parser.GetHeroSkillData(30041).SkillDescription,
            "On a win: The opponent's maximum life ×0.95\nOn a loss: Counter for (40 % × damage taken) damage");
  EXPECT_EQ(parser.GetSkillEffectDescriptionWithoutValue(30041), "Wither\nCounter\n");
  EXPECT_EQ(parser.GetSkillEffectDescriptionWithValue({100111}, 3), "Attack ×1.4\n");
}

// The scene is rebuilt inside the lambda so that nothing held in memory can answer for the file.
// The first call finds what the fixture's own load left in the folder; the second finds a
// well-formed file with an empty list, which must count as no cache, or the client would go on
// without skills.
TEST_F(HeroTest, AnEmptySkillCacheIsNotLoaded) {
  const auto isCached = [&] {
    NewScene();
    HeroModelModule(*kernel_);
    Get<GetHeroSkillDefineQueueCommand>().Load();
    return Get<GetHeroSkillDefineQueueCommand>().IsLoadValid();
  };
  EXPECT_TRUE(isCached());
  folder_.Write("AccountData/Protocol/HeroSkillDefine/EN/GetHeroSkillDefine.txt", R"({"Items":[]})");
  EXPECT_FALSE(isCached());
}

// The Normal form is asked for throughout, yet at level 10 a hero that can evolve goes on with the
// bar of its evolution: kBrannoch shows 4/10, where kMaren shows Max. The text keeps a surplus, as
// in 3/2, while the bar's fill stops at 1.
TEST_F(HeroTest, TheExperienceBarGoesOnWithTheEvolution) {
  const struct {
    int HeroId, Lv, EvoLv, Exp;
    const char* Message;
    ProgressState State;
  } cases[] = {
      {kMaren, 1, 0, 1, "1/2", ProgressState::Idle},           {kMaren, 1, 0, 3, "3/2", ProgressState::Full},
      {kMaren, 10, 0, 0, "Max", ProgressState::NormalMax},     {kBrannoch, 10, 0, 4, "4/10", ProgressState::EvoIdle},
      {kBrannoch, 10, 1, 20, "20/20", ProgressState::EvoFull}, {kBrannoch, 10, 5, 0, "Max", ProgressState::EvoMax},
  };
  for (const auto& [heroId, lv, evoLv, exp, message, state] : cases) {
    OnClient(heroId) = {.HeroID = heroId, .Lv = lv, .EvoLv = evoLv, .CurrentExp = exp};
    const ProgressData bar = Get<HeroParser>().GetCharacterContentData(heroId, Normal).ExpPreogressData;
    EXPECT_EQ(bar.Message, message);
    EXPECT_EQ(bar.ProgressState, state) << message;
    EXPECT_LE(bar.Progress, 1);
  }
}

// The obstacles are removed one at a time, in the order in which they are reported: level,
// experience, then currency. The currency depends on the form, so the same state lacks stones for
// Evolve and credits for Normal.
TEST_F(HeroTest, TheFirstObstacleToALevelUpIsItsReason) {
  const HeroLevelUpRegulator& levels = Get<HeroLevelUpRegulator>();
  EXPECT_EQ(levels.GetCannotLevelUpReasonKey(Evolve, kBrannoch), "HeroLevelNotEnough");
  OnClient(kBrannoch).Lv = 5;
  EXPECT_EQ(levels.GetCannotLevelUpReasonKey(Evolve, kBrannoch), "HeroExpNotEnoughInfo");
  OnClient(kBrannoch).CurrentExp = 40;
  EXPECT_EQ(levels.GetCannotLevelUpReasonKey(Evolve, kBrannoch), "EvolutionStoneNotEnough");
  EXPECT_EQ(levels.GetCannotLevelUpReasonKey(Normal, kBrannoch), "CreditNotEnoughInfo");
  Get<AccountInfo>().CurrentEvoCoins = 20;
  EXPECT_TRUE(levels.CanLevelUp(Evolve, kBrannoch));

  EXPECT_EQ(levels.GetClampPrevieLevel(Normal, kBrannoch, 7), 7);
  // Level 11 lies past the last one, 10, and gives the hero's present level, 5, rather than the
  // nearest valid one.
  EXPECT_EQ(levels.GetClampPrevieLevel(Normal, kBrannoch, 11), 5);
  EXPECT_EQ(levels.GetStartPreviewLevel(Evolve, kBrannoch), 1);
}

// The client works the state out for display and the server pays by its own rule, so both get the
// same state and must switch at the same point. For kMaren that is 320 at level 9. For kBrannoch
// at level 10 the 260 are for its evolution, since its normal levels are done.
TEST_F(HeroTest, ClientAndServerAgreeWhenCardsTurnIntoCredits) {
  const struct {
    int HeroId, Lv, Exp;
    HeroExpState State;
  } cases[] = {{kMaren, 9, 319, HeroExpState::NotEnoughExpToMaxLevel},
               {kMaren, 9, 320, HeroExpState::EnoughExpToMaxLevel},
               {kMaren, 10, 0, HeroExpState::MaxLevel},
               {kBrannoch, 10, 259, HeroExpState::NotEnoughExpToMaxLevel},
               {kBrannoch, 10, 260, HeroExpState::EnoughExpToMaxLevel}};
  for (const auto& [heroId, lv, exp, state] : cases) {
    OnClient(heroId) = OnServer(heroId) = {.HeroID = heroId, .Owned = true, .Lv = lv, .CurrentExp = exp};
    EXPECT_EQ(Get<HeroLevelUpRegulator>().GetHeroExpState(heroId), state);
    // The grant returns the credits paid: none while cards still count, 10 for two cards
    // afterwards. At 319 both cards still count, although one would be enough to reach 320.
    EXPECT_EQ(devserver::GrantHeroCards(player_, heroId, 2), state == HeroExpState::NotEnoughExpToMaxLevel ? 0 : 10);
  }
}

TEST_F(HeroTest, LevelsAndEvolutionsArePaidFor) {
  Get<GameDateTimeRegulator>().Sync(player_.GetRealm().Now());
  // The defaults make a matching code; the arguments let a test make one for another action or
  // another hero, while the request itself still names kBrannoch.
  const auto levelUp = [&](AuthCodeSystemType system = AuthCodeSystemType::LvUpHero, int codeHero = kBrannoch) {
    return Call<LevelUpHeroCommand>(
        {.HeroID = kBrannoch, .DK = Get<AuthCodeGenerator>().Generate(system, ToText(codeHero))});
  };
  player_.State<devserver::Wallet>() = {};
  // Both experience and credits are lacking here, and experience is reported first. Once it is
  // there, the credits are.
  EXPECT_EQ(levelUp().Result, -3);
  OnServer(kBrannoch).CurrentExp = 40;
  EXPECT_EQ(levelUp().Result, -4);
  player_.State<devserver::Wallet>().Credits = 20;
  // Experience and credits now suffice, so the code is all that can be wrong: absent, made for
  // another action, or made for another hero.
  EXPECT_EQ(Call<LevelUpHeroCommand>({.HeroID = kBrannoch}).Result, -8);
  EXPECT_EQ(levelUp(AuthCodeSystemType::LvUpEvoHero).Result, -8);
  EXPECT_EQ(levelUp(AuthCodeSystemType::LvUpHero, kMaren).Result, -8);
  // 40 less the step's price of 2 leaves 38, which also shows that the refused calls took nothing.
  EXPECT_EQ(levelUp().CurrentExp, 38);

  std::vector<int> results;
  const auto send = [&](auto& request) {
    request.RegisterOnReceiveProtocol([&](int result) { results.push_back(result); });
    request.Send(kBrannoch);
    // Lets the reply arrive before the next request, so that results keeps the order of the sends.
    server_.Settle();
  };
  send(Get<UnlockEvoHeroQueueCommand>());  // Too low a level.
  OnServer(kBrannoch).Lv = 7;
  send(Get<EvoLevelUpHeroQueueCommand>());  // Still locked.
  send(Get<UnlockEvoHeroQueueCommand>());   // No stones.
  // The unlocking and the first evolution step cost 60 together, which is why the wallet ends at
  // 0.
  player_.State<devserver::Wallet>().EvoCoins = 60;
  send(Get<UnlockEvoHeroQueueCommand>());
  send(Get<EvoLevelUpHeroQueueCommand>());
  EXPECT_EQ(results, (std::vector{-7, -6, -2, 0, 0}));
  EXPECT_EQ(player_.State<devserver::Wallet>().EvoCoins, 0);

  const devserver::BattleHero hero = devserver::GetBattleHero(player_, kBrannoch, Evolve);
  // Unlocking gives evolution level 1 and the step after it level 2. In this form the skill
  // follows that level, while attack still follows the normal level, 7.
  EXPECT_EQ(hero.SkillLevel(), 2);
  EXPECT_EQ(hero.Attack, Get<HeroParser>().GetNormalTransStateHeroDetail(kBrannoch, 7).Attack);
}

TEST_F(HeroTest, OnlyAnOwnedSkinCanBeWorn) {
  EXPECT_NE(Call<SwitchHeroSkinCommand>({.HeroID = kBrannoch, .SkinID = 1}).Result, 0);
  devserver::GrantHeroSkin(player_, kBrannoch, 1);
  EXPECT_EQ(Call<SwitchHeroSkinCommand>({.HeroID = kBrannoch, .SkinID = 1}).Result, 0);
  // The client's models show the new skin only after they are fetched again.
  RunSteps<GetPlayerHeroSkinQueueCommand, GetLobbyHeroQueueCommand>();
  // An avatar id is the hero's id followed by two digits for the skin: 10011 and 1 give 1001101.
  EXPECT_TRUE(Get<GetLobbyHeroProtocolModel>().IsLobbyHero(1001101));
  EXPECT_FALSE(Get<GetPlayerHeroSkinProtocolModel>().IsEquippingSkin(kBrannoch, 0));
  EXPECT_EQ(Get<HeroParser>().GetCharacterContentData(kBrannoch, Normal).Avatar.Key(), "heroes/head/10011_1");
}

TEST_F(HeroTest, AnAchievementIsClaimedOnce) {
  devserver::CountHeroDeed(player_, kMaren, HeroAchievementType::WinBattle, 1);
  RunSteps<GetHeroAchievementInfoQueueCommand>();
  EXPECT_TRUE(Get<HeroParser>().GetCharacterContentData(kMaren, Normal).IsNewHero);
  EXPECT_EQ(Call<ClaimHeroAchievementCommand>({.HeroID = kMaren}).AppliedAwards.size(), 1);
  EXPECT_NE(Call<ClaimHeroAchievementCommand>({.HeroID = kMaren}).Result, 0);
  // Fetched again because the hint is worked out from the client's copy, which still dates from
  // before the claim.
  RunSteps<GetHeroAchievementInfoQueueCommand>();
  EXPECT_FALSE(Get<HeroAchievementParser>().IsAnyHeroEnableClaim());
}

TEST_F(HeroTest, ALineNeedsTheStartTaskAndForItsCardTheLevel) {
  const HeroAchievementParser& parser = Get<HeroAchievementParser>();
  // Sets the client's state and returns two hints: whether any hero has something to claim, and
  // whether kMaren's own card says so. The first needs the start task, the second also level 4; so
  // level 3 gives true and false.
  const auto hints = [&](const HeroAchievementInfo& info, int level) {
    Get<GetHeroAchievementInfoLocalModel>().SetHeroCompleteAchievementState(info);
    OnClient(kMaren).Lv = level;
    return std::pair(parser.IsAnyHeroEnableClaim(), parser.IsHeroAchievementEnableClaimed(kMaren));
  };
  HeroAchievementInfo info{.HeroID = kMaren, .QuestStep2 = 1, .QuestProgress2 = 40};
  EXPECT_EQ(hints(info, 10), std::pair(false, false));
  info.StartQuestCompleted = true;
  EXPECT_EQ(hints(info, 3), std::pair(true, false));
  EXPECT_EQ(parser.GetBuildData(info).GetProcessState(Task::Achievement2), AchievementProcessState::None);
  EXPECT_EQ(hints(info, 4), std::pair(true, true));

  const HeroAchievementDefine define = parser.GetBuildData(info).Define;
  // The first advance moves the line from step 1 to step 2 and clears its progress. The second
  // finds no further step and marks the line as completed.
  AdvanceTask(define, info, Task::Achievement2);
  EXPECT_EQ((std::pair{info.QuestStep2, info.QuestProgress2}), std::pair(2, 0));
  AdvanceTask(define, info, Task::Achievement2);
  EXPECT_TRUE(info.QuestCompleted2);
  // With the second line completed, a step and progress of 99 on the first must not offer a claim
  // either.
  info.QuestStep1 = info.QuestProgress1 = 99;
  EXPECT_EQ(hints(info, 10), std::pair(false, false));
}

}  // namespace
}  // namespace zandrel
