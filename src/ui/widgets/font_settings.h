// Each language's fonts and line spacing (content/data/ui/font_settings.xml). Once the table is installed it styles
// every label, on top of what the label's template says.
#pragma once

#include <vector>

#include "engine/text/font.h"
#include "framework/inject/inject.h"
#include "framework/localization/language.h"

namespace zandrel {

class Fields;

// A label's style is given by its template's font: the regular, the bold or the title one.
enum class FontStyle { Normal, Bold, Special };

class FontSettingTable {
 public:
  explicit FontSettingTable(const Fields& data);

  // For the current language.
  Font GetFont(FontStyle style) const;
  float GetLineSpacingRatio() const { return Current_().LineSpacingRatio; }
  bool IsVerticalOverflow() const { return Current_().VerticalOverflow; }

 private:
  struct FontSetting {
    zandrel::Language Language = zandrel::Language::None;
    Font NormalFont = Font::Sans;
    Font BoldFont = Font::SansBold;
    Font SpecialFont = Font::SerifBold;
    float LineSpacingRatio = 1;
    bool VerticalOverflow = false;
  };

  static FontSetting Read_(const Fields& row, FontSetting setting);
  const FontSetting& Current_() const;

  FontSetting defaults_;
  std::vector<FontSetting> settings_;
};

struct FontSettingGetter {
  // The table stays installed from scene to scene.
  static void SetFontSettingTable(const FontSettingTable& table);
};

class TextSetter {
 public:
  void SetUp() { FontSettingGetter::SetFontSettingTable(*fontSettingTable_); }

 private:
  Inject<FontSettingTable> fontSettingTable_;
};

void TextModule(Kernel& kernel);

}  // namespace zandrel
