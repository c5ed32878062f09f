/*
 * Throws for OrderedMap's failed lookups, outside the header's templates.
 */
#include "framework/records/ordered_map.h"

#include <stdexcept>

namespace zandrel {

void ThrowMissingMapKey() { throw std::out_of_range("the key is not in the map"); }

}  // namespace zandrel
