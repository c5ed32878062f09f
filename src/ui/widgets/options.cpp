/*
 * Keeps the chosen option of a settings row and connects the buttons of the option and search rows
 * to their callbacks. OptionView only reports which way the player stepped; it holds no
 * OptionModel, so its owner steps the model and sets the new content. SearchFieldView handles the
 * search button and the field's submit in one method.
 */
#include "ui/widgets/options.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/widgets/text_field.h"

namespace zandrel {

REGISTER_VIEW(OptionView)
REGISTER_VIEW(TickOptionView)
REGISTER_VIEW(SearchFieldView)

void OptionModel::Initialize(std::vector<OptionInfo> infos) {
  infos_ = std::move(infos);
  index_ = 0;
}

void OptionModel::SelectCurrentOption(int value) {
  const OptionInfo* found = FindBy(infos_, &OptionInfo::Value, value);
  index_ = found ? static_cast<int>(found - infos_.data()) : 0;
}

void OptionModel::Step_(int step) {
  // Adding the count keeps the left side from going negative, since % keeps the sign: from 0 of 3,
  // a step of -1 gives (0 - 1 + 3) % 3 = 2. The test for empty also prevents a division by zero.
  if (!infos_.empty()) index_ = (index_ + step + Count(infos_)) % Count(infos_);
}

OptionInfo OptionModel::GetCurrentInfo() const {
  if (!infos_.empty()) return At(infos_, index_);
  LogWarn("Option Length is 0 ");
  return {};
}

void OptionView::SetUpHook_() {
  preOptionButton_->RegisterOnClick([this] { onSwitchOption_(SwitchOptionState::PreOption); });
  nextOptionButton_->RegisterOnClick([this] { onSwitchOption_(SwitchOptionState::NextOption); });
}

void SearchFieldView::SetUpHook_() {
  // Read before SwitchSearchButton below, which depends on it.
  alwaysCanSearch_ = Fields::Of(GetObject()).Bool("alwaysCanSearch", false);
  clearSearchButton_->RegisterOnClick({this, &SearchFieldView::OnClear_});
  searchButton_->RegisterOnClick({this, &SearchFieldView::OnSearch_});
  inputSearch_->RegisterOnValueChanged([this](const std::string&) { SwitchSearchButton(); });
  inputSearch_->GetField().OnSubmit = [this](const std::string&) { OnSearch_(); };
  SwitchSearchButton();
}

void SearchFieldView::OnSearch_() {
  // Submitting from the field doesn't go through the button, so the condition is tested again
  // here. The callback gets a copy, which stays intact if it changes the field.
  if (CanSearch_()) onSearchButtonClick_(std::string(inputSearch_->GetText()));
}

void SearchFieldView::OnClear_() {
  inputSearch_->SetText("");
  onClearSearchButtonClick_();
}

}  // namespace zandrel
