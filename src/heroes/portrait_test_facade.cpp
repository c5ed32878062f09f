/*
 * Turns a developer's key presses into loading or releasing all hero portraits, with this object
 * as the owner in both calls.
 */
#include "heroes/portrait_test_facade.h"

#include "engine/input/input.h"
#include "engine/render/atlas.h"
#include "framework/launch_options.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_tables.h"

namespace zandrel {

void HeroPortraitTestFacade::OnUpdate() {
  const Input& input = Input::Current();
  // H is the trigger and must be pressed while L or R is already held.
  if (!LaunchOptions::Current().Developer || !input.WasKeyPressed(Key::H)) return;
  if (input.IsKeyHeld(Key::L)) Test_LoadAllPortraits();
  if (input.IsKeyHeld(Key::R)) {
    Test_ReleaseAllPortraits();
    Atlas::Shared().Clear();
  }
}

void HeroPortraitTestFacade::Test_LoadAllPortraits() {
  for (const HeroInformationData& hero : table_->GetHeroesInformation()) {
    // Skin 0 asks for the default look.
    portraits_->LoadSceneObject(this, HeroSkinIDConverter::ConverToAvatarID(hero.HeroId, 0), {});
  }
}

}  // namespace zandrel
