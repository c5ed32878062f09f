/*
 * Keeps the language settings in variables that the whole program shares, and tells the listeners
 * whenever one is set, even to the same value. Each setter stores before it tells, so a listener
 * that asks back gets the new value.
 */
#include "engine/text/text_language.h"

#include <unordered_set>

#include "engine/text/unicode.h"

namespace zandrel {
namespace {

TextLanguage::Resolver currentResolver;
TextLanguage::Stylist currentStylist;
HanStyle currentHanStyle = HanStyle::TraditionalChinese;
WholeWords currentWholeWords;
std::unordered_set<const TextLanguage::Listener*> listeners;

// A callback must not create or destroy a Listener, since that would change the set during the
// walk. The order of the calls is unspecified.
void TellListeners() {
  for (const TextLanguage::Listener* listener : listeners) listener->OnChanged();
}

}  // namespace

TextLanguage::Listener::Listener(Callback<> onChanged) : OnChanged(std::move(onChanged)) { listeners.insert(this); }

TextLanguage::Listener::~Listener() { listeners.erase(this); }

void TextLanguage::SetResolver(Resolver resolver) {
  currentResolver = std::move(resolver);
  TellListeners();
}

std::string TextLanguage::Resolve(const std::string& key) { return currentResolver ? currentResolver(key) : key; }

void TextLanguage::SetStylist(Stylist stylist) {
  currentStylist = std::move(stylist);
  TellListeners();
}

LanguageLook TextLanguage::LookOf(Font font) { return currentStylist ? currentStylist(font) : LanguageLook{font}; }

void TextLanguage::SetHanStyle(HanStyle han) {
  currentHanStyle = han;
  TellListeners();
}

HanStyle TextLanguage::GetHanStyle() { return currentHanStyle; }

void TextLanguage::SetWholeWords(const std::vector<std::string>& words) {
  currentWholeWords = WholeWords(words);
  TellListeners();
}

// The reference stays valid, but the next SetWholeWords changes what it refers to.
const WholeWords& TextLanguage::GetWholeWords() { return currentWholeWords; }

}  // namespace zandrel
