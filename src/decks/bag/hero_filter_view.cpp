/*
 * Lets the player edit a working copy of the filter options. Open stores the copy, and
 * ShowOptions_ draws four groups of tabs from it. A click on a tab changes the copy and draws the
 * groups again, so the tabs follow the data and not the other way round. Confirming passes the
 * copy to the caller, while closing just hides the dialog.
 */
#include "decks/bag/hero_filter_view.h"

namespace zandrel {

REGISTER_VIEW(HeroFilterView)

void HeroFilterView::SetUpHook_() {
  close_->RegisterOnClick({this, &HeroFilterView::Hide});
  reset_->RegisterOnClick([this] {
    // Empties the working copy only; the caller hears of it if the player then confirms.
    options_ = {};
    ShowOptions_();
  });
}

void HeroFilterView::Open(HeroFilterOptionsData options, Callback<const HeroFilterOptionsData&> onConfirmed) {
  options_ = std::move(options);
  // Registered at each opening, unlike the other two buttons, because it holds the callback of
  // this particular call.
  confirm_->RegisterOnClick([this, onConfirmed] {
    // The callback receives a reference to the view's own options, so a receiver that needs them
    // later has to copy them.
    onConfirmed(options_);
    Hide();
  });
  // Drawn before the dialog is shown, so that it does not appear with the choices of an earlier
  // opening.
  ShowOptions_();
  Show();
}

template <class Option>
void HeroFilterView::ShowGroup_(ViewList<UITabView>& group, std::vector<Option>& picked,
                                std::initializer_list<Choice<Option>> choices) {
  group.Show(choices, [&](UITabView& view, const Choice<Option>& choice) {
    view.SetTextByKey(choice.TextKey);
    Contains(picked, choice.Value) ? view.Select() : view.Deselect();
    // The list is held by reference, which works because it is a member of options_ and lives as
    // long as the view. The value is copied, since the list of choices is gone after the call.
    view.RegisterOnClick([this, &picked, value = choice.Value] {
      // Toggles the value: std::erase returns how many it removed, and 0 means that it was not
      // picked yet. From {Epic}, a click on Legend gives {Epic, Legend}, and a second click gives
      // {Epic} again.
      if (std::erase(picked, value) == 0) picked.push_back(value);
      ShowOptions_();
    });
  });
}

void HeroFilterView::ShowOptions_() {
  ShowGroup_(forms_, options_.HeroTransStates,
             {{HeroTransState::Normal, "BagSkillOrderByFilterInitial"},
              {HeroTransState::Evolve, "BagSkillOrderByFilterEvolution"}});
  ShowGroup_(rarities_, options_.HeroRarities,
             {{HeroRarity::Normal, "HeroRarityNormal"},
              {HeroRarity::Rarity, "HeroRarityRarity"},
              {HeroRarity::Epic, "HeroRarityEpic"},
              {HeroRarity::Legend, "HeroRarityLegend"}});
  using enum HeroSkillEffectFilterType;
  // The keys do not follow the enumerators' names: Reflect is labelled by the Counterattack key
  // and PosBuff by the Territory key. Look the key up instead of deriving it.
  ShowGroup_(roles_, options_.SkillEffectFilterTypes,
             {{Atk, "BagSkillOrderByFilterAttack"},
              {Shield, "BagSkillOrderByFilterShield"},
              {Heal, "BagSkillOrderByFilterRestoreHP"},
              {Sup, "BagSkillOrderByFilterSupport"},
              {Control, "BagSkillOrderByFilterControl"},
              {Reflect, "BagSkillOrderByFilterCounterattack"},
              {SpecialAbility, "BagSkillOrderByFilterSpecial"},
              {LifeSteal, "BagSkillOrderByFilterAttackSupport"},
              {Curse, "BagSkillOrderByFilterCurse"},
              {Burn, "BagSkillOrderByFilterBurn"},
              {PosBuff, "BagSkillOrderByFilterTerritory"},
              {Aura, "BagSkillOrderByFilterAura"},
              {BattleCry, "BagSkillOrderByFilterBattlecry"},
              {Weapon, "BagSkillOrderByFilterWeapon"},
              {Time, "BagSkillOrderByFilterTime"},
              {WinStar, "BagSkillOrderByFilterVictoryStars"},
              {Monster, "BagSkillOrderByFilterDemonArmy"}});
  ShowGroup_(countries_, options_.HeroCountries,
             {{HeroCountry::Zeus, "HeroCountryZeus"},
              {HeroCountry::Xuantian, "HeroCountryXuantian"},
              {HeroCountry::Arthur, "HeroCountryArthur"},
              {HeroCountry::Odin, "HeroCountryOdin"}});
}

}  // namespace zandrel
