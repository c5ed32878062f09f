#include "heroes/model/hero_model_module.h"
#include "scenes/main/loading.h"
#include "scenes/scene_services.h"

namespace zandrel {

void GameDefineSetter::SetUp() {
  Get<HeroTablesLoader>().Load();
  // TODO(lobby): the player's levels
  // TODO(modes): the arena's tables
  // TODO(rewards): the quests' tables
  // TODO(boosts): the mastery's tables
  // TODO(boosts): the arcanes' tables
  // TODO(modes): the playground's texts
  // TODO(store): the chests' tables
  // TODO(boosts): the runes' tables
  // TODO(store): the names of the store's goods
  // TODO(battle): the texts of the poker rules
  // TODO(battle): the poker ranks' additions
  // TODO(battle): the poker ranks' win rates
  // TODO(lobby): the trivia
  // TODO(social): the battle chat's messages
  // TODO(store): the block list of chest probabilities
  // TODO(modes): the contest's rules
  // TODO(modes): the country event's rules
  // TODO(rewards): the event quests' texts and titles
  // TODO(modes): the box lottery's titles
  // TODO(lobby): the special signs
}

}  // namespace zandrel
