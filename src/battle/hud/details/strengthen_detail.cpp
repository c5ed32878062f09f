#include "battle/hud/details/strengthen_detail.h"

#include "battle/hud/details/strengthen_detail_facade.h"
#include "engine/assets/fields.h"

namespace zandrel {

REGISTER_VIEW(StrengthenDetailView)

void StrengthenDetailView::Open(PlayerType side, std::string_view name, bool hasRunes) {
  name_->SetLiteralText(name);
  name_->SetColor(ThemeColor(side == PlayerType::Self ? "good" : "bad"));
  tabs_->Tab(static_cast<int>(StrengthenDetailType::Rune)).SetVisible(hasRunes);
  tabs_->Select(static_cast<int>(StrengthenDetailType::Mastery));
  Show();
}

Object& StrengthenDetailView::ClearContent() {
  rows_->Content().DestroyChildren();
  rows_->SetOffset({});
  return rows_->Content();
}

void StrengthenDetailView::SetUpHook_() {
  close_->RegisterOnClick([this] { Hide(); });
  outside_->RegisterOnClick([this] { Hide(); });
  Hide();
}

}  // namespace zandrel
