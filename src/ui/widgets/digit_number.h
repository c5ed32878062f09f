// Numbers drawn with one picture for each digit, and the signs that stand before or behind them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/sprites/sprite.h"
#include "framework/view/view.h"

namespace zandrel {

class Image;

// Its template gives the digit images, most significant first, and
// <Fields digits="ten sprites" spacing="50" align="CENTER|RIGHT|LEFT" number="0"/>.
class DigitNumber : public SceneObjectViewBase {
 public:
  // Where the visible digits stand in the room of all digits.
  enum class AlignType { CENTER, RIGHT, LEFT };

  // Held between 0 and what the digits can show.
  void SetNumber(int number);
  void Initialize() { SetNumber(0); }
  void SetNumberSprite(std::vector<Sprite> sprites);
  void SetNumberSpacing(float spacing);
  void SetPositionType(AlignType alignType);
  // Uses only the first `length` images.
  void SetMaxDigitLength(int length);

  int GetMaxDigit() const { return maxDigitLength_; }
  float GetNumberSpacing() const { return numberSpacing_; }
  Object& FirstVisibleDigit() const;
  Object& UnitsDigit() const;

 protected:
  // The digit images are those whose name contains `digitName`.
  explicit DigitNumber(std::string_view digitName) : digitName_(digitName) {}

 private:
  void SetUpHook_() override;
  void UpdateDisplay_();
  float UnitsPosition_() const;

  std::string_view digitName_;
  int number_ = 0;
  int limitNumber_ = 0;
  int maxDigitLength_ = 0;
  int currentDigitLength_ = 0;
  float numberSpacing_ = 0;
  AlignType positionType_ = AlignType::CENTER;
  std::vector<Sprite> numberSprites_;
  std::vector<Handle<Image>> images_;
};

class SpriteNumber : public DigitNumber {
 public:
  SpriteNumber() : DigitNumber("NumberSprite") {}
};

// Template: ui/digit_number.
class UINumber : public DigitNumber {
 public:
  UINumber() : DigitNumber("NumberImage") {}
};

// One more image, which follows the number on the same object. It is made if the template lacks it.
class NumberAffix : public Component {
 public:
  void SetSprite(const Sprite& sprite);
  void SetScale(float scale);
  // Puts the image in its place; the number calls it after each change.
  void Setup();

 protected:
  enum class Side { Before, Behind };

  NumberAffix(const char* imageName, Side side) : imageName_(imageName), side_(side) {}

 private:
  void OnWake_() override;
  DigitNumber& Number_() const;
  Image& Image_();

  const char* imageName_;
  Side side_;
  float scale_ = 1;
};

class SpriteNumberPrefix : public NumberAffix {
 public:
  SpriteNumberPrefix() : NumberAffix("prefixSprite", Side::Before) {}
};

class UINumberPrefix : public NumberAffix {
 public:
  UINumberPrefix() : NumberAffix("prefixImage", Side::Before) {}
};

class UINumberSuffix : public NumberAffix {
 public:
  UINumberSuffix() : NumberAffix("suffixImage", Side::Behind) {}
};

}  // namespace zandrel
