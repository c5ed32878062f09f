// The scene "heroes": every hero's card, a page at a time, and for a tapped one its portrait, story and skill. The
// models are filled without a request, as the tutorials do.
#include "app/account_modules.h"
#include "app/model/game_system_define.h"
#include "devserver/app/system_define.h"
#include "devserver/heroes/catalog.h"
#include "driver/extension.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/language.h"
#include "framework/localization/localization.h"
#include "framework/view/game_canvas.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_model_module.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skills.h"
#include "heroes/model/player_heroes.h"
#include "heroes/widgets/hero_card_views.h"
#include "heroes/widgets/hero_portraits.h"
#include "ui/lobby_canvases.h"

namespace zandrel {
namespace {

// Shows heroes from models that SetUp fills by hand: texts and tables first, then skills, system
// settings and player states, and only then the view that shows them. ShowNextPage_ walks the
// table of looks and hands a row to each cell through ShowCard_. That builds the card, the hero's
// details and its skill together and keeps them in the card's click handler, so a tap opens the
// sheet without asking the parser again. Only nextLook_ carries the place in the table from one
// page to the next.
constexpr std::string_view kScreen = R"(
<Box name="collection" style="backdrop">
  <Panel left="16" right="16" top="32" layout="grid" columns="4" cell="166 272" gap="8 10">
    <Repeat count="16">
      <Panel name="cell">
        <Use name="hero" template="heroes/card" top="0"/>
        <Text name="name" style="name" fontSize="22" left="0" right="0" bottom="4" height="34" wrap="false"/>
      </Panel>
    </Repeat>
  </Panel>
  <Button name="next" style="secondary" bottom="24" text="Next"/>
  <Box name="sheet" style="backdrop-stars">
    <Panel name="portrait_anchor" y="320" size="440"/>
    <Use name="face" template="heroes/avatar" left="16" top="16"/>
    <Image name="round" right="16" top="16" size="96"/>
    <Image name="flat" right="0" top="470" size="170"/>
    <Text name="title" style="title" y="40" height="60" width="400"/>
    <Box style="panel" left="16" right="16" top="650" layout="column" gap="12" padding="24">
      <Text name="story" style="paragraph" color="quiet"/>
      <Text name="skill_name" style="heading"/>
      <Text name="condition" style="quiet"/>
      <Text name="effect" style="paragraph"/>
    </Box>
    <Button name="close" style="secondary" bottom="24" text="Close"/>
  </Box>
</Box>)";

// One sheet serves the whole gallery: every Open overwrites the texts and pictures of the hero
// before. The portrait goes through the base class, the rest through the children below.
class HeroSheetView : public HeroPortraitViewBase {
 public:
  void Open(int avatarId, const CharacterContentData& card, const HeroStatusInformation& hero,
            const HeroSkillSimpleData& skill) {
    face_->SetAvatar(card.Avatar, card.CardRarityFrame);
    round_->SetSprite(RoundHeadIcon(card.Avatar));
    // This sprite arrives through a callback, while the round icon above is returned at once. Code
    // after this line must not count on the flat picture being set already.
    portraits_->LoadSprite(this, avatarId, [this](const Sprite& sprite) { flat_->SetSprite(sprite); });
    title_->SetText(hero.HeroName);
    story_->SetText(hero.Story);
    skillName_->SetText(skill.SkillName);
    condition_->SetText(skill.SkillConditions);
    effect_->SetText(skill.SkillDescription);
    // ShowWithPortrait takes no id, so the base class is told which avatar is meant before it is
    // asked to show it.
    SetPortraitAvatarID(avatarId);
    ShowWithPortrait();
  }

 private:
  void SetUpHook_() override {
    HeroPortraitViewBase::SetUpHook_();
    // The portrait that Open brought up is released before the sheet hides, so closing undoes both
    // halves of ShowWithPortrait.
    close_->RegisterOnClick([this] {
      ReleasePortrait();
      Hide();
    });
  }

  Child<HeroAvatarView> face_{this, "face"};
  Child<Image> round_{this, "round"};
  Child<Image> flat_{this, "flat"};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> story_{this, "story"};
  Child<UITextView> skillName_{this, "skill_name"};
  Child<UITextView> condition_{this, "condition"};
  Child<UITextView> effect_{this, "effect"};
  Child<UIButtonView> close_{this, "close"};
};

// Cards and Names gather the children of the repeated cells by name, so one index means the same
// cell in both. ShowNextPage_ relies on this: a cell that lacked either child would shift the
// pairs after it.
struct HeroGalleryView : UIViewBase {
  Children<CharacterContentView> Cards{this, "hero"};
  Children<UITextView> Names{this, "name"};
  Child<UIButtonView> Next{this, "next"};
  Child<HeroSheetView> Sheet{this, "sheet"};
};

class HeroesSceneLoop : public ISceneLoop {
 public:
  void SetUp() override {
    texts_->LoadLocalization();
    tables_->Load();
    const devserver::HeroCatalog catalog;
    // Skills and effects are described in the same language, the one the settings name, so that a
    // hero's texts do not mix two.
    skills_->SetDefines(catalog.DescribeSkills(LanguageSetting::GetLanguageAbbreviation()));
    effects_->SetDefines(catalog.DescribeEffects(LanguageSetting::GetLanguageAbbreviation()));
    systemDefine_->SetPackage({devserver::SystemDefine()});
    // A card in each state: ready to level up, evolved, ready to evolve further, and at either maximum.
    heroes_->SetPackage(
        {.HeroStates = {{.HeroID = 10011, .Owned = true, .Lv = 7, .EvoOwned = true, .EvoLv = 2, .CurrentExp = 9},
                        {.HeroID = 10013, .Owned = true, .Lv = 2, .CurrentExp = 5},
                        {.HeroID = 10014, .Owned = true, .Lv = 10},
                        {.HeroID = 10022, .Owned = true, .Lv = 4, .CurrentExp = 13},
                        {.HeroID = 30021, .Owned = true, .Lv = 8, .EvoOwned = true, .EvoLv = 1, .CurrentExp = 9},
                        {.HeroID = 41001, .Owned = true, .Lv = 10, .EvoOwned = true, .EvoLv = 5}}});
    // Hero 10012 has no entry in the package above, so the hint falls on a hero outside the six
    // prepared states. It is written before the first page is filled.
    hints_->WriteNewHeroData(10012);

    view_ = InstantiateXml(kScreen, &canvas_->GetObject()).Add<HeroGalleryView>();
    view_->SetUp();
    view_->Next->RegisterOnClick([this] { ShowNextPage_(); });
    // The first page takes the same path as a tap on Next, with nextLook_ still at 0.
    ShowNextPage_();
  }

  void OnUpdate(float) override {}

 private:
  // Refills the same cells instead of building new ones. nextLook_ moves on for every cell, with
  // or without a row: with 20 looks and 16 cells, the first call shows rows 0 to 15, and the
  // second shows rows 16 to 19, hides the other twelve cells and leaves nextLook_ at 32.
  void ShowNextPage_() {
    for (int i = 0; i < Count(view_->Cards); ++i, ++nextLook_) {
      const bool exists = HasIndex(looks_->Rows(), nextLook_);
      view_->Names[i].SetVisible(exists);
      view_->Cards[i].SetVisible(exists);
      if (exists) ShowCard_(i, At(looks_->Rows(), nextLook_));
    }
  }

  void ShowCard_(int slot, HeroArtistSetting look) {
    const HeroState state = heroes_->GetHeroStateById(look.HeroId);
    const int avatarId = HeroSkinIDConverter::ConverToAvatarID(look.HeroId, look.SkinId);
    // EvoOwned decides both the form and, below, which level the skill text is for. Hero 10011,
    // with Lv 7 and EvoLv 2, gives Evolve and level 2; hero 10014, with Lv 10 and no evolution,
    // gives Normal and level 10.
    const HeroTransState form = state.EvoOwned ? HeroTransState::Evolve : HeroTransState::Normal;
    CharacterContentData card = parser_->GetCharacterContentData({.HeroId = look.HeroId,
                                                                  .AvatarID = avatarId,
                                                                  .EvoLevel = state.EvoLv,
                                                                  .HeroTransState = form,
                                                                  .IsUnlockEvolve = state.EvoOwned});
    // Replaces the parser's choice for a hero that the player does not own, and has to come before
    // SetContent hands the card to its view.
    if (!state.Owned) card.OpenAbility = CharacterAbilityType::Attack;
    const HeroStatusInformation hero = parser_->GetHeroDetail(look.HeroId, form);
    const HeroSkillSimpleData skill =
        parser_->GetSkillDetailDescriptionWithNextLevelInfo(look.HeroId, state.EvoOwned ? state.EvoLv : state.Lv, form);
    // The handler copies the card, hero and skill, since these locals are gone by the time of a
    // tap. The card is copied before the assignment, so the copy does not contain this handler
    // itself.
    card.OnClickCardEvent = [=, this] { view_->Sheet->Open(avatarId, card, hero, skill); };
    view_->Cards[slot].SetContent(card);
    view_->Names[slot].SetText(hero.HeroName);
  }

  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameCanvas, LobbyStaticCanvasAttr> canvas_;
  Inject<HeroTablesLoader> tables_;
  Inject<HeroArtistSettingTable> looks_;
  Inject<GetHeroSkillDefineProtocolModel> skills_;
  Inject<GetHeroSkillEffectDefineProtocolModel> effects_;
  Inject<GetGameSystemDefineProtocolModel> systemDefine_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<HintNewHeroLocalTxtModel> hints_;
  Inject<HeroParser> parser_;
  Handle<HeroGalleryView> view_;
  // The row of the looks table that the next page starts with; it may lie past the end, which
  // HasIndex checks before each use.
  int nextLook_ = 0;
};

constexpr SceneInjectModule kModules[] = {LocalizationModule, LobbyCanvasModule, AccountDataModule, HeroModelModule};

const bool kIsRegistered = RegisterTestScene("heroes", [] { ComposeScene<HeroesSceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
