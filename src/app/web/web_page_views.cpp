/*
 * Registers the page dialog's view with the view framework.
 */
#include "app/web/web_page_views.h"

namespace zandrel {

REGISTER_VIEW(WebPageDialogView)

}  // namespace zandrel
