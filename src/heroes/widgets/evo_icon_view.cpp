/*
 * Switches on the one look whose address matches the argument; evolution level 2 also lights stars
 * 0 and 1.
 */
#include "heroes/widgets/evo_icon_view.h"

namespace zandrel {

REGISTER_VIEW(EvoIconView)

void EvoIconView::SetEvo(int evoLv) {
  for (int i = 0; i < Count(stars_); ++i) stars_[i].SetActive(i < evoLv);
  ShowOnly_(*evolved_);
}

void EvoIconView::ShowOnly_(const Object& look) {
  for (Object* each : {&*locked_, &*normal_, &*evolved_}) each->SetActive(each == &look);
  Show();
}

}  // namespace zandrel
