// What labels need to know of the player's language. The framework fills it in; labels follow on their next use.
#pragma once

#include <functional>
#include <string>

#include "engine/text/font.h"

namespace zandrel {

class TextLanguage {
 public:
  using Resolver = std::function<std::string(const std::string& key)>;

  // Call again whenever the texts behind the resolver change. Without a resolver a key shows as itself.
  static void SetResolver(Resolver resolver);
  static std::string Resolve(const std::string& key);

  static void SetHanStyle(HanStyle han);
  static HanStyle GetHanStyle();

  // Differs after each change.
  static unsigned Revision();
};

}  // namespace zandrel
