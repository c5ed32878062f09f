/*
 * Keeps the record that weak handles share with their object: it is made at the first handle or
 * expiry, and freed by the last release.
 */
#include "engine/base/handle.h"

#include <stdexcept>

namespace zandrel {

void detail::Release(Liveness* liveness) {
  if (liveness && --liveness->references == 0) delete liveness;
}

void detail::ThrowDeadHandle(bool wasEverSet) {
  throw std::logic_error(wasEverSet ? "A handle was used after its object had gone" : "An empty handle was used");
}

Trackable::~Trackable() {
  // The flag falls before the object's share is released, since that release may free the record.
  if (liveness_) liveness_->isAlive = false;
  detail::Release(liveness_);
}

void Trackable::ExpireHandles() {
  if (!liveness_) liveness_ = new detail::Liveness;
  liveness_->isAlive = false;
}

detail::Liveness* Trackable::Retain_() const {
  if (!liveness_) liveness_ = new detail::Liveness;
  ++liveness_->references;
  return liveness_;
}

}  // namespace zandrel
