// Local notifications: the reminders that features plan when the game goes to the background. Features plan them
// through the presenter, beside this header; the app's focus withdraws them all through the facade.
#pragma once

#include "app/lifecycle/alert_presenter.h"

namespace zandrel {

using ApplicationAlertFacade = ApplicationAlertPresenter;

}  // namespace zandrel
