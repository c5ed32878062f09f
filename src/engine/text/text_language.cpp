#include "engine/text/text_language.h"

namespace zandrel {
namespace {

TextLanguage::Resolver currentResolver;
HanStyle currentHanStyle = HanStyle::TraditionalChinese;
unsigned revision = 1;

}  // namespace

void TextLanguage::SetResolver(Resolver resolver) {
  currentResolver = std::move(resolver);
  ++revision;
}

std::string TextLanguage::Resolve(const std::string& key) { return currentResolver ? currentResolver(key) : key; }

void TextLanguage::SetHanStyle(HanStyle han) {
  currentHanStyle = han;
  ++revision;
}

HanStyle TextLanguage::GetHanStyle() { return currentHanStyle; }

unsigned TextLanguage::Revision() { return revision; }

}  // namespace zandrel
