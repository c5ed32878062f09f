/*
 * Fills the key's environment variable from a file, trimmed of surrounding whitespace; a variable
 * that exists, even an empty one, is left alone.
 */
#include "devserver/development_key.h"

#include <cstdlib>

#include "engine/base/paths.h"
#include "framework/files/encryption.h"
#include "framework/files/files.h"
#include "framework/text/strings.h"

namespace zandrel::devserver {

void UseDevelopmentKey() {
  if (std::getenv(EncryptionTool::kKeyVariable)) return;
  setenv(EncryptionTool::kKeyVariable, Trim(ReadWholeFile(ContentFolder() + "/../development.key")).c_str(), 1);
}

}  // namespace zandrel::devserver
