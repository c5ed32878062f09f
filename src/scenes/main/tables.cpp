#include "scenes/define_tables.h"
#include "scenes/main/loading.h"

namespace zandrel {

void GameDefineSetter::SetUp() {
  LoadCoreTables();
  // TODO(rewards): quests: their tables
  // TODO(store): the names of the store's goods
  // TODO(store): the block list of chest probabilities
  // TODO(modes): the contest's rules
  // TODO(modes): the country event's rules
  // TODO(rewards): event quests: their texts and titles
  // TODO(modes): the box lottery's titles
}

}  // namespace zandrel
