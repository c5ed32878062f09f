/*
 * Shows a number with one image per digit, and keeps a prefix or suffix image beside it. Every
 * setter stores its value and ends in UpdateDisplay_, which picks the sprites, places the images
 * and then has the affixes on the same object place themselves by the digits. The images run from
 * the highest place to the units, so the last one in use holds the units.
 */
#include "ui/widgets/digit_number.h"

#include <limits>

#include "engine/assets/fields.h"
#include "engine/widgets/image.h"
#include "framework/records/enum_names.h"

namespace zandrel {

using DigitAlignType = DigitNumber::AlignType;
ENUM_NAMES(DigitAlignType, CENTER, RIGHT, LEFT)

namespace {

constexpr float kDefaultSpacing = 50;

int LargestNumberOf(int digits) {
  // Two digits give 99. The second bound keeps the result below the largest int however many
  // images there are.
  return std::min(ToInt(std::pow(10, digits) - 1), std::numeric_limits<int>::max() - 1);
}

}  // namespace

REGISTER_VIEW(SpriteNumber)
REGISTER_VIEW(UINumber)
REGISTER_VIEW(SpriteNumberPrefix)
REGISTER_VIEW(UINumberPrefix)
REGISTER_VIEW(UINumberSuffix)

void DigitNumber::SetUpHook_() {
  for (Image* image : GetObject().GetAllInChildren<Image>()) {
    // Part of the name is enough, so numbered images such as a "digit1" would match "digit".
    if (image->GetObject().Name().find(digitName_) != std::string::npos) images_.emplace_back(image);
  }
  if (images_.empty()) throw TemplateError(GetObject().Path() + " has no " + std::string(digitName_));
  maxDigitLength_ = Count(images_);
  limitNumber_ = LargestNumberOf(maxDigitLength_);

  const Fields fields = Fields::Of(GetObject());
  numberSprites_ = fields.Sprites("digits");
  numberSpacing_ = std::max(0.f, fields.Float("spacing", kDefaultSpacing));
  if (fields.Has("align")) positionType_ = ParseEnum<AlignType>(fields.String("align"));
  SetNumber(fields.Int("number", 0));
}

void DigitNumber::SetNumber(int number) {
  // Limited by all the images, not by the current maximum length. UpdateDisplay_ caps only what is
  // shown, so a number cut by a short length comes back when the length grows.
  number_ = std::clamp(number, 0, limitNumber_);
  UpdateDisplay_();
}

void DigitNumber::SetNumberSprite(std::vector<Sprite> sprites) {
  numberSprites_ = std::move(sprites);
  UpdateDisplay_();
}

void DigitNumber::SetNumberSpacing(float spacing) {
  numberSpacing_ = std::max(0.f, spacing);
  UpdateDisplay_();
}

void DigitNumber::SetPositionType(AlignType alignType) {
  positionType_ = alignType;
  UpdateDisplay_();
}

void DigitNumber::SetMaxDigitLength(int length) {
  maxDigitLength_ = std::min(std::max(length, 1), Count(images_));
  UpdateDisplay_();
}

Object& DigitNumber::FirstVisibleDigit() const {
  // With a maximum of 5 places and 2 digits showing, this is image 3, the tens.
  return At(images_, maxDigitLength_ - currentDigitLength_)->GetObject();
}

Object& DigitNumber::UnitsDigit() const { return At(images_, maxDigitLength_ - 1)->GetObject(); }

float DigitNumber::UnitsPosition_() const {
  // With a spacing of 50, 5 places and 2 digits, the spans are 50 and 200. The units then lie at
  // 100 for RIGHT, -50 for LEFT and 25 for CENTER.
  const float visibleSpan = numberSpacing_ * (currentDigitLength_ - 1);
  const float wholeSpan = numberSpacing_ * (maxDigitLength_ - 1);
  if (positionType_ == AlignType::RIGHT) return wholeSpan / 2;
  return positionType_ == AlignType::LEFT ? visibleSpan - wholeSpan / 2 : visibleSpan / 2;
}

void DigitNumber::UpdateDisplay_() {
  const std::string digits = std::to_string(std::min(number_, LargestNumberOf(maxDigitLength_)));
  currentDigitLength_ = Count(digits);
  for (int i = 0; i < Count(images_); ++i) {
    Image& image = *images_[i];
    const int placesFromUnits = maxDigitLength_ - 1 - i;
    // For "42" in 5 places, image 3 is one place from the units and gets index 0, the "4". Image 2
    // gets -1 and is switched off, as are images past the maximum length, whose index runs beyond
    // the text.
    const int index = currentDigitLength_ - 1 - placesFromUnits;
    image.SetEnabled(HasIndex(digits, index));
    // A digit without a sprite of its own takes the last one in the list.
    if (image.IsEnabled())
      image.SetSprite(At(numberSprites_, std::min(digits[index] - '0', Count(numberSprites_) - 1)));
    RectTransform& rect = image.GetObject().Rect();
    rect.SetLocalPosition({UnitsPosition_() - numberSpacing_ * placesFromUnits, rect.LocalPosition().y});
  }
  // Done after the digits have moved, since the affixes read their positions.
  for (const auto& component : GetObject().Components()) {
    if (auto* affix = dynamic_cast<NumberAffix*>(component.get())) affix->Setup();
  }
}

void NumberAffix::OnWake_() { Setup(); }

DigitNumber& NumberAffix::Number_() const {
  auto* number = GetObject().Get<DigitNumber>();
  if (!number) throw TemplateError(GetObject().Path() + " needs a number component on the same object");
  return *number;
}

Image& NumberAffix::Image_() {
  // An existing child is used again, so repeated calls to Setup don't pile up images.
  if (Object* found = GetObject().Find(imageName_)) return found->GetOrAdd<Image>();
  return GetObject().CreateChild(imageName_).Add<Image>();
}

void NumberAffix::SetSprite(const Sprite& sprite) { Image_().SetSprite(sprite); }

void NumberAffix::SetScale(float scale) {
  scale_ = std::max(0.f, scale);
  Setup();
}

void NumberAffix::Setup() {
  const DigitNumber& number = Number_();
  if (number.GetMaxDigit() == 0) return;  // The number isn't set up yet, and will call again.
  const Object& digit = side_ == Side::Before ? number.FirstVisibleDigit() : number.UnitsDigit();
  // One spacing outwards from the end digit: around a centred "42" at -25 and 25, a prefix lies at
  // -75 and a suffix at 75.
  const float spacing = side_ == Side::Before ? -number.GetNumberSpacing() : number.GetNumberSpacing();
  Object& image = Image_().GetObject();
  image.MoveToFront();
  image.Rect().SetLocalPosition(digit.Rect().LocalPosition() + Vec2{spacing, 0});
  image.Rect().SetScale(scale_);
}

}  // namespace zandrel
