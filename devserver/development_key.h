// The cipher key of development runs. It lives in development.key, which ./play reads and the build copies beside the
// content, so that no program has a key compiled in.
#pragma once

namespace zandrel::devserver {

// Sets ZANDREL_DES_KEY for this process, unless it is set already. Call it before any thread starts.
void UseDevelopmentKey();

}  // namespace zandrel::devserver
