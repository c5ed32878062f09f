/*
 * Binds the localization services and the delayed event trigger as one instance per kernel;
 * binding builds nothing, since each is made on its first request.
 */
#include "framework/framework_modules.h"

#include "framework/inject/kernel.h"
#include "framework/localization/language.h"
#include "framework/localization/localization.h"
#include "framework/localization/number_words.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

void LocalizationModule(Kernel& kernel) {
  kernel.BindEach<LocalizationTextDefineModel, LocalizationNumberChanger, LanguageLocalTxtModel>();
}

void EventTriggerModule(Kernel& kernel) { kernel.Bind<DelayQueueEventTrigger>(); }

}  // namespace zandrel
