/*
 * Loads, stores and converts the value behind a type-erased reference, choosing by the kind and
 * byte count in its ValueType. Integers and enums of each width go through one pair of helpers
 * that copy bytes, so the text and number methods need no case per width. As<T>() casts without a
 * check, so each switch must name the T that belongs to the kind.
 */
#include "framework/records/value_ref.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "framework/text/format.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

// Calls `use` with a zero of the integer type that has the value's size and sign.
template <class Use>
auto WithIntegerType(const ValueType& type, Use use) {
  const bool isSigned = type.Kind == ValueKind::Signed;
  // The return type is deduced once, so `use` must return the same type for every width; hence the
  // cast inside LoadInteger's lambda.
  switch (type.Bytes) {
    case 1:
      return isSigned ? use(int8_t{}) : use(uint8_t{});
    case 2:
      return isSigned ? use(int16_t{}) : use(uint16_t{});
    case 4:
      return isSigned ? use(int32_t{}) : use(uint32_t{});
    default:
      return isSigned ? use(int64_t{}) : use(uint64_t{});
  }
}

// Integers are copied as bytes: an enum may not be accessed through its underlying type.
int64_t LoadInteger(const ValueRef& value) {
  return WithIntegerType(*value.Type, [&](auto number) {
    std::memcpy(&number, value.Address, sizeof number);
    // A uint64_t above the int64_t maximum turns negative here, and IntegerText casts it back.
    return static_cast<int64_t>(number);
  });
}

template <class Number>
bool StoreInteger(const ValueRef& value, Number number) {
  return WithIntegerType(*value.Type, [&]<class Stored>(Stored stored) {
    // Refuses before writing, so a failure leaves the value as it was: 300 doesn't fit a uint8_t,
    // nor -1 an unsigned type.
    if (!std::in_range<Stored>(number)) return false;
    stored = static_cast<Stored>(number);
    std::memcpy(value.Address, &stored, sizeof stored);
    return true;
  });
}

[[noreturn]] void ThrowNotScalar() { throw std::invalid_argument("only a scalar has a plain text"); }

}  // namespace

// Depends on the order of ValueKind: a new kind placed before Text counts as a scalar, one after
// it doesn't.
bool ValueRef::IsScalar() const { return Type->Kind <= ValueKind::Text; }

std::string ValueRef::ToPlainText() const {
  switch (Type->Kind) {
    case ValueKind::Bool:
      return ToText(As<bool>());
    case ValueKind::Signed:
    case ValueKind::Unsigned:
      return Type->Names ? Type->Names().NameOf(LoadInteger(*this)) : IntegerText();
    case ValueKind::Float:
      return ToText(As<float>());
    case ValueKind::Double:
      return ToText(As<double>());
    case ValueKind::Text:
      return As<std::string>();
    default:
      ThrowNotScalar();
  }
}

void ValueRef::ParsePlainText(std::string_view text) const {
  switch (Type->Kind) {
    case ValueKind::Bool:
      As<bool>() = ParseBool(text);
      return;
    case ValueKind::Float:
      As<float>() = ParseFloat(text);
      return;
    case ValueKind::Double:
      As<double>() = ParseDouble(text);
      return;
    case ValueKind::Text:
      As<std::string>() = text;
      return;
    case ValueKind::Signed:
    case ValueKind::Unsigned:
      if (TryParseInteger(text)) return;
      if (Type->Names) Type->Names().ThrowUnknown(text);
      throw std::invalid_argument(Format("\"{0}\" is not an integer in range", text));
    default:
      ThrowNotScalar();
  }
}

std::string ValueRef::IntegerText() const {
  const int64_t number = LoadInteger(*this);
  return Type->Kind == ValueKind::Signed ? std::to_string(number) : std::to_string(static_cast<uint64_t>(number));
}

bool ValueRef::TryStoreInteger(int64_t number) const { return StoreInteger(*this, number); }
bool ValueRef::TryStoreInteger(uint64_t number) const { return StoreInteger(*this, number); }

bool ValueRef::TryParseInteger(std::string_view numberOrName) const {
  const auto number = Type->Names ? Type->Names().TryParse(numberOrName) : TryParseLong(numberOrName);
  if (number) return TryStoreInteger(*number);
  // For a uint64_t above the int64_t maximum, such as 18446744073709551615, which a signed parse
  // can't return.
  const std::optional<uint64_t> large = TryParseULong(numberOrName);
  return large && TryStoreInteger(*large);
}

}  // namespace zandrel
