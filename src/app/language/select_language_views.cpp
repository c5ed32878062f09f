/*
 * Registers the language panel's view, whose code is in the header.
 */
#include "app/language/select_language_views.h"

namespace zandrel {

REGISTER_VIEW(PlayerGameSettingSelectLanguageView)

}  // namespace zandrel
