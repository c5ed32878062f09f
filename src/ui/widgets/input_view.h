// Text entry: the view on a <TextField>, and the filters that keep names and short texts within their rules.
#pragma once

#include <string>
#include <string_view>

#include "framework/view/view.h"

namespace zandrel {

class TextField;

class UIInputView : public SceneObjectViewBase {
 public:
  void RegisterOnValueChanged(Callback<const std::string&> action) { onChanged_ = std::move(action); }
  // Limits what the callback gets, not what the field shows: the newest character takes the last place. 0 is no limit.
  void SetLimitCharCount(int count) { limitCharCount_ = count; }

  void SetText(std::string_view text);
  const std::string& GetText() const;
  void SetPlaceHolder(std::string_view text);

  TextField& GetField() const { return *inputField_; }

 private:
  void SetUpHook_() override;
  void OnValueChanged_(const std::string& text);

  Handle<TextField> inputField_;
  Callback<const std::string&> onChanged_;
  int limitCharCount_ = 0;
};

// <TextField view="InputFieldCharFilter"/> drops emoji, symbols and combining marks when editing ends.
class InputFieldCharFilter : public Component {
 private:
  void OnWake_() override;
};

// Does the same, and cuts the text to <Fields bytesLimit="16"/>, in which a character beyond Latin-1 counts twice.
// While the player types, a few more are let through, since input methods spell a character before they choose it.
class InputFieldBytesFilter : public Component {
 private:
  void OnWake_() override;
};

struct CalculateTextByteLengthTool {
  // The length that validators hold against their limits: 1 for ASCII, 2 for each other UTF-16 unit.
  static int GetByteAmount(std::string_view text);
};

}  // namespace zandrel
