/*
 * Sets the announcement's text before showing the panel that carries it.
 */
#include "battle/room/surrender/surrender_views.h"

namespace zandrel {

REGISTER_VIEW(SurrenderView)

void SurrenderView::Open(std::string_view messageKey) {
  surrenderMsg_->SetTextByKey(messageKey);
  Show();
}

}  // namespace zandrel
