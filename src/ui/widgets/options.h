// The rows of a settings panel: a choice among a few values, a tick, and a search field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct OptionInfo {
  int Value = 0;
  std::string Text;
};

enum class SwitchOptionState { PreOption, NextOption };

// A selection that wraps around at both ends.
class OptionModel {
 public:
  void Initialize(std::vector<OptionInfo> infos);
  // The first option if none has that value.
  void SelectCurrentOption(int value);
  void SelectNextOption() { Step_(1); }
  void SelectPreOption() { Step_(-1); }
  void Switch(SwitchOptionState state) { Step_(state == SwitchOptionState::NextOption ? 1 : -1); }
  OptionInfo GetCurrentInfo() const;

 private:
  void Step_(int step);

  std::vector<OptionInfo> infos_;
  int index_ = 0;
};

// Template: ui/option_row.
class OptionView : public UIViewBase {
 public:
  void RegisterOnSwitchOption(Callback<SwitchOptionState> action) { onSwitchOption_ = std::move(action); }
  void SetTitle(std::string_view text) { title_->SetText(text); }
  void SetContent(std::string_view text) { content_->SetText(text); }

 private:
  void SetUpHook_() override;

  Child<UITextView> title_{this, "title"};
  Child<UITextView> content_{this, "content"};
  Child<UIButtonView> preOptionButton_{this, "previous"};
  Child<UIButtonView> nextOptionButton_{this, "next"};
  Callback<SwitchOptionState> onSwitchOption_;
};

// Template: ui/tick_row.
class TickOptionView : public UIViewBase {
 public:
  void RegisterOnTickButtonClick(Callback<> action) { tickButton_->RegisterOnClick(std::move(action)); }
  void SetTitle(std::string_view text) { title_->SetText(text); }
  void SetTick(bool tick) { tickObj_->SetActive(tick); }

 private:
  Child<UIButtonView> tickButton_{this, "tickButton"};
  Child<Object> tickObj_{this, "tick"};
  Child<UITextView> title_{this, "title"};
};

// Template: ui/search_field.
class SearchFieldView : public UIViewBase {
 public:
  void RegisterOnSearchButtonClick(Callback<const std::string&> action) { onSearchButtonClick_ = std::move(action); }
  void RegisterOnClearSearchButtonClick(Callback<> action) { onClearSearchButtonClick_ = std::move(action); }
  void SetSearchText(std::string_view text) { inputSearch_->SetText(text); }
  void SetPleaseInputSearchText(std::string_view text) { inputSearch_->SetPlaceHolder(text); }
  // Greys the search button out while there is nothing to search for. The view also does so as the player types.
  void SwitchSearchButton() { searchButton_->SetButtonEnabled(CanSearch_()); }

 private:
  void SetUpHook_() override;
  bool CanSearch_() const { return alwaysCanSearch_ || !inputSearch_->GetText().empty(); }
  void OnSearch_();
  void OnClear_();

  Child<UIButtonView> clearSearchButton_{this, "clear"};
  Child<UIButtonView> searchButton_{this, "search"};
  Child<UIInputView> inputSearch_{this, "input"};
  bool alwaysCanSearch_ = false;
  Callback<const std::string&> onSearchButtonClick_;
  Callback<> onClearSearchButtonClick_;
};

}  // namespace zandrel
