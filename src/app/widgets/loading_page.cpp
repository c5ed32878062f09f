/*
 * Registers the loading page's view with the view framework.
 */
#include "app/widgets/loading_page.h"

namespace zandrel {

REGISTER_VIEW(CheckLoginDataPageView)

}  // namespace zandrel
