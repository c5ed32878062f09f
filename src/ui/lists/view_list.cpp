/*
 * Lets a ViewList name a scroll view or a plain container alike when it binds.
 */
#include "ui/lists/view_list.h"

#include "engine/widgets/scroll_view.h"

namespace zandrel {

Object& detail::ListContainerOf(Object& object) {
  const auto* scrollView = object.Get<ScrollView>();
  return scrollView ? scrollView->Content() : object;
}

}  // namespace zandrel
