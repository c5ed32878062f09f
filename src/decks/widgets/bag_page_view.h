// The tab strip that each page of the bag screen carries (template "decks/bag_tabs").
#pragma once

#include "ui/widgets/tabs.h"

namespace zandrel {

// In the order of the tabs. Poker is the skins' page.
enum class PlayerBagPageState { Hero, Emoticon, Poker };

using BagPageView = TabStripView;

}  // namespace zandrel
