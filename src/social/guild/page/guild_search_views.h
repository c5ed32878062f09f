// The Community page's search for a guild: the recommended guilds and their cards, and the search form. Guild names
// are other players' text: drawn literally.
#pragma once

#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/options.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// What one card needs. The member count and policy arrive already worded, while the trophies are a
// number that SetData turns into digits. GuildTag is not drawn: it is what a click on the card
// passes on.
struct GuildCardData {
  std::string GuildTag;
  Sprite Badge;
  std::string Name;
  std::string MemberCount;
  int Trophies = 0;
  std::string Policy;
};

class GuildCardContentView : public UIViewBase {
 public:
  void SetData(const GuildCardData& data);
  // The click sits on the detail button, so the listener gets no argument; SetGuilds binds the tag
  // into the action.
  void RegisterOnClick(Callback<> action) { detail_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> detail_{this, "detail"};
  Child<Image> badge_{this, "badge"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> members_{this, "members"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<UITextView> policy_{this, "policy"};
};

// Without a guild: the recommended or searched guilds, the search, the refresh and the founding.
class GuildRecommendedView : public UIViewBase {
 public:
  // An empty list turns on the no-guild object, and a filled one turns it off again.
  void SetGuilds(const std::vector<GuildCardData>& guilds, Callback<const std::string&> onOpen);
  void SetCoolDownBar(float share) { coolDown_->SetFillAmount(share); }
  const std::string& KeyWord() const { return keyWord_->GetText(); }
  void RegisterOnClickSearch(Callback<> action) { search_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickRefresh(Callback<> action) { refresh_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickCreate(Callback<> action) { create_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickIntro(Callback<> action) { intro_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickFilter(Callback<> action) { filter_->RegisterOnClick(std::move(action)); }

 private:
  // The view starts hidden and nothing in this class shows it, so its owner must.
  void SetUpHook_() override { Hide(); }
  Child<UIInputView> keyWord_{this, "keyword"};
  Child<UIButtonView> search_{this, "search"};
  Child<UIButtonView> refresh_{this, "refresh"};
  Child<Box> coolDown_{this, "refresh/cool_down"};
  Child<UIButtonView> create_{this, "create"};
  Child<UIButtonView> intro_{this, "intro"};
  Child<UIButtonView> filter_{this, "filter"};
  ViewList<GuildCardContentView> guilds_{this, "guilds", "social/guild/card"};
  Child<Object> noGuild_{this, "no_guild"};
};

// The search's conditions: policy, join type, member count and language, and only the guilds the player can join.
class GuildSearchConditionView : public UIViewBase {
 public:
  // The values index rows_, so their order has to match the order of the option children: Policy
  // is 0 and Language is 3.
  enum Row { Policy, JoinType, MemberCount, Language };
  void SetRow(Row row, const std::string& text) { rows_[row].SetContent(text); }
  // Draws the tick and nothing more. The class keeps no tick of its own, so the listener of the
  // tick button holds the state and sets it back here.
  void SetOnlyJoinable(bool tick) { onlyJoinable_->SetTick(tick); }
  // Stored in onSwitch_ and read when an arrow is pressed, so a later registration replaces the
  // listener for all rows without touching the handlers made in SetUpHook_.
  void RegisterOnSwitch(Callback<Row, SwitchOptionState> action) { onSwitch_ = std::move(action); }
  void RegisterOnClickOnlyJoinable(Callback<> action) { onlyJoinable_->RegisterOnTickButtonClick(std::move(action)); }
  // The search leaves the form open; only the close button hides it from inside.
  void RegisterOnClickSearch(Callback<> action) { search_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;
  Children<OptionView> rows_{this, "option"};
  Child<TickOptionView> onlyJoinable_{this, "only_joinable"};
  Child<UIButtonView> search_{this, "search"};
  Child<UIButtonView> close_{this, "close"};
  Callback<Row, SwitchOptionState> onSwitch_;
};

}  // namespace zandrel
