// What labels need to know of the player's language. The framework fills it in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/text/font.h"

namespace zandrel {

class WholeWords;

// How the language wants a label of some font to be set.
struct LanguageLook {
  zandrel::Font Font = zandrel::Font::SansBold;
  float LineSpacingRatio = 1;
  bool VerticalOverflow = false;
};

class TextLanguage {
 public:
  using Resolver = std::function<std::string(const std::string& key)>;
  using Stylist = std::function<LanguageLook(Font)>;

  // Hears of every change for as long as it lives.
  class Listener {
   public:
    explicit Listener(Callback<> onChanged);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    const Callback<> OnChanged;
  };

  // Call again whenever the texts behind the resolver change. Without a resolver a key shows as itself.
  static void SetResolver(Resolver resolver);
  static std::string Resolve(const std::string& key);

  // Without a stylist every label keeps its own look.
  static void SetStylist(Stylist stylist);
  static LanguageLook LookOf(Font font);

  static void SetHanStyle(HanStyle han);
  static HanStyle GetHanStyle();

  // The language's own words that no line breaks inside.
  static void SetWholeWords(const std::vector<std::string>& words);
  static const WholeWords& GetWholeWords();
};

}  // namespace zandrel
