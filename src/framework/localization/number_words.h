// Numbers as words, counted the Chinese way: by tens, ten-thousands and hundred-millions.
#pragma once

#include <cstdint>
#include <string>

#include "framework/inject/inject.h"

namespace zandrel {

class LocalizationTextDefineModel;

class LocalizationNumberChanger {
 public:
  std::string GetLocalizationUnit(int64_t number) const;  // Above 10,000, what lies below ten thousand is dropped.
  std::string GetNumberFromUnitsDigit(int number) const;  // 0 to 10.
  std::string GetUnderTwoNumber(int number) const;        // 0 to 99; beyond them the nearest, with "-" or "+".

 private:
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
