/*
 * Connects a text field to its listener and sets the filters that clean its text. UIInputView
 * passes each change on, shortened if a character limit is set, and leaves the field's own text
 * alone. The two filter components instead give the field functions that rewrite its text. Both
 * filters and the length tool count or test whole code points, so a character is never split.
 */
#include "ui/widgets/input_view.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/text/unicode.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"

namespace zandrel {
namespace {

constexpr int kDefaultBytesLimit = 16;
constexpr int kExtraCharactersWhileTyping = 4;
constexpr int kWideCharacterBytes = 2;
constexpr char32_t kLastAscii = 0x7f;
constexpr char32_t kLastLatin1 = 0xff;

// Characters up to lastNarrow weigh 1, the rest of the basic plane 2, and those beyond it 4, as
// they take two UTF-16 units.
int WeightOf(char32_t character, char32_t lastNarrow) {
  if (character <= lastNarrow) return 1;
  return character <= kLastBasicPlaneCharacter ? kWideCharacterBytes : 2 * kWideCharacterBytes;
}

bool IsValidChar(char32_t character) {
  using enum UnicodeCategory;
  const UnicodeCategory category = CategoryOf(character);
  // The plane test drops everything above the basic plane whatever its category, rare ideographs
  // as well as emoji.
  return character <= kLastBasicPlaneCharacter && category != NonSpacingMark && category != ModifierSymbol &&
         category != OtherSymbol;
}

std::string KeepValidChars(const std::string& text) {
  std::u32string characters = ToUtf32(text);
  std::erase_if(characters, std::not_fn(IsValidChar));
  return ToUtf8(characters);
}

// Stops at the first character that doesn't fit, even if a narrower one follows. With limit 16,
// fifteen ASCII letters and then a Chinese character leave 1 - 2 = -1, so only the letters are
// kept.
std::string LimitBytes(const std::string& text, int limit) {
  std::string kept;
  for (char32_t character : ToUtf32(text)) {
    limit -= WeightOf(character, kLastLatin1);
    if (limit < 0) break;
    AppendUtf8(kept, character);
  }
  return kept;
}

}  // namespace

REGISTER_VIEW(UIInputView)
REGISTER_VIEW(InputFieldCharFilter)
REGISTER_VIEW(InputFieldBytesFilter)

void UIInputView::SetUpHook_() {
  inputField_ = detail::Adopt<TextField>(GetObject());
  inputField_->OnChanged = {this, &UIInputView::OnValueChanged_};
}

void UIInputView::SetText(std::string_view text) { inputField_->SetText(text); }

const std::string& UIInputView::GetText() const { return inputField_->GetText(); }

void UIInputView::SetPlaceHolder(std::string_view text) { inputField_->Placeholder().SetText(text); }

void UIInputView::OnValueChanged_(const std::string& text) {
  const int length = CharacterCount(text);
  const bool isTooLong = limitCharCount_ >= 1 && length > limitCharCount_;
  // With a limit of 5, "abcdef" is passed on as "abcd" + "f".
  onChanged_(isTooLong ? Substring(text, 0, limitCharCount_ - 1) + Substring(text, length - 1) : text);
}

void InputFieldCharFilter::OnWake_() {
  if (auto* field = GetObject().Get<TextField>()) {
    field->SetFilters(nullptr, KeepValidChars);
  } else {
    LogError("[m_inputField] can't find:" + GetObject().Name());
  }
}

void InputFieldBytesFilter::OnWake_() {
  auto* field = GetObject().Get<TextField>();
  if (!field) return;
  const Fields fields = Fields::Of(GetObject());
  if (!fields.Bool("useBytesLimit", true)) return field->SetFilters(nullptr, KeepValidChars);

  const int limit = fields.Int("bytesLimit", kDefaultBytesLimit);
  // The slack is in weight units: by default 4 * 2 = 8, so up to 24 is let through while typing
  // and 16 at the end.
  const int slack = fields.Int("extraCharacters", kExtraCharactersWhileTyping) * kWideCharacterBytes;
  field->SetFilters([=](const std::string& text) { return LimitBytes(text, limit + slack); },
                    [=](const std::string& text) { return LimitBytes(KeepValidChars(text), limit); });
}

// Only ASCII is narrow here, whereas LimitBytes takes Latin-1 as narrow: "é" counts 2 here and 1
// there.
int CalculateTextByteLengthTool::GetByteAmount(std::string_view text) {
  int amount = 0;
  for (char32_t character : ToUtf32(text)) amount += WeightOf(character, kLastAscii);
  return amount;
}

}  // namespace zandrel
