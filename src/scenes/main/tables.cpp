#include "scenes/define_tables.h"
#include "scenes/main/loading.h"

namespace zandrel {

void GameDefineSetter::SetUp() { LoadCoreTables(); }

}  // namespace zandrel
