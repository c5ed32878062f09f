/*
 * Registers the lock view, whose methods are inline in its class.
 */
#include "modes/challenges/dialogs/locked_view.h"

namespace zandrel {

REGISTER_VIEW(ChallengeLockedView)

}  // namespace zandrel
