/*
 * Reads a row of default fonts and spacing, then a row for each language that overrides parts of
 * it, and styles labels from the result. The stylist turns a label's font into a FontStyle and
 * asks the table for that style's font. The table looks the language up on each call and keeps no
 * current row, so a later call follows a change of language.
 */
#include "ui/widgets/font_settings.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/base/checked.h"
#include "engine/text/text_language.h"
#include "framework/inject/kernel.h"
#include "framework/text/format.h"

namespace zandrel {

ENUM_NAMES(Font, Sans, SansBold, Serif, SerifBold)

namespace {

// Serif and SerifBold both become Special, so with no overrides a Serif label is drawn in
// SerifBold.
FontStyle StyleOf(Font font) {
  if (font == Font::Sans) return FontStyle::Normal;
  return font == Font::SansBold ? FontStyle::Bold : FontStyle::Special;
}

}  // namespace

// defaults_ is read before the rows, because each row starts as a copy of it and replaces only the
// fields it names.
FontSettingTable::FontSettingTable(const Fields& data) : defaults_(Read_(data, {})) {
  for (const Fields& row : data.List("settings")) {
    settings_.push_back(Read_(row, defaults_));
    settings_.back().Language = ParseEnum<Language>(row.String("language"));
  }
}

FontSettingTable::FontSetting FontSettingTable::Read_(const Fields& row, FontSetting setting) {
  const auto readFont = [&](std::string_view name, Font& font) {
    if (row.Has(name)) font = ParseEnum<Font>(row.String(name));
  };
  readFont("normalFont", setting.NormalFont);
  readFont("boldFont", setting.BoldFont);
  readFont("specialFont", setting.SpecialFont);
  setting.LineSpacingRatio = row.Float("lineSpacingRatio", setting.LineSpacingRatio);
  setting.VerticalOverflow = row.Bool("verticalOverflow", setting.VerticalOverflow);
  return setting;
}

// A language without a row of its own gets the defaults.
const FontSettingTable::FontSetting& FontSettingTable::Current_() const {
  const FontSetting* row = FindBy(settings_, &FontSetting::Language, LanguageSetting::GetLanguage());
  return row ? *row : defaults_;
}

Font FontSettingTable::GetFont(FontStyle style) const {
  switch (style) {
    case FontStyle::Normal:
      return Current_().NormalFont;
    case FontStyle::Bold:
      return Current_().BoldFont;
    case FontStyle::Special:
      return Current_().SpecialFont;
  }
  throw std::logic_error(Format("{0} : {1} Not Defined", "FontStyle", style));
}

void FontSettingGetter::SetFontSettingTable(const FontSettingTable& table) {
  // The lambda holds its own copy of the table, so the stylist doesn't depend on how long the
  // caller's table lives.
  TextLanguage::SetStylist([table](Font font) {
    return LanguageLook{table.GetFont(StyleOf(font)), table.GetLineSpacingRatio(), table.IsVerticalOverflow()};
  });
}

void TextModule(Kernel& kernel) {
  kernel.Bind<TextSetter>();
  kernel.BindConstant(FontSettingTable(DataAsset("ui/font_settings")));
}

}  // namespace zandrel
