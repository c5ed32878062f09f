/*
 * Registers the renewal notice, whose methods are inline in its class.
 */
#include "modes/challenges/dialogs/expired_view.h"

namespace zandrel {

REGISTER_VIEW(ChallengeExpiredDialogView)

}  // namespace zandrel
