// The panel that explains guilds.
#pragma once

#include "ui/widgets/button_view.h"

namespace zandrel {

class GuildIntroView : public UIViewBase {
  void SetUpHook_() override;

  Child<UIButtonView> close_{this, "close"};
};

}  // namespace zandrel
