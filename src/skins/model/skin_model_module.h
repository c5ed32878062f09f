// The bindings of the skins' models.
#pragma once

namespace zandrel {

class Kernel;

// Binds the skins' models, tips files and lookups. The scene must also carry `TimeModule`.
void SkinModelModule(Kernel& kernel);

// Binds the skin store's models; the scene must also carry `SkinModelModule` and the heroes' models.
void SkinStoreModelModule(Kernel& kernel);

}  // namespace zandrel
