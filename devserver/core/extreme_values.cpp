/*
 * Walks a value by its runtime type and overwrites it in place. Make stores numbers, flags and
 * texts directly and hands records, optionals and containers to their type's Visit, which calls
 * back into the Visit methods here; these call Make again for each part, so nesting of any depth
 * is covered.
 */
#include "devserver/core/extreme_values.h"

#include <limits>
#include <string>

namespace zandrel::devserver {
namespace {

constexpr std::size_t kLongText = 4000;

class ExtremeMaker final : public ValueVisitor {
 public:
  explicit ExtremeMaker(Extreme extreme) : extreme_(extreme) {}

  void Make(ValueRef value) {
    switch (value.Type->Kind) {
      case ValueKind::Bool:
        return void(value.As<bool>() = extreme_ == Extreme::Huge);
      case ValueKind::Signed:
        return StoreSigned_(value);
      case ValueKind::Unsigned:
        // Negative leaves unsigned numbers as they are, and texts too, while it clears flags just
        // as Zero does.
        if (extreme_ != Extreme::Negative) value.TryStoreInteger(extreme_ == Extreme::Huge ? Largest_(value) : 0);
        return;
      case ValueKind::Float:
        return void(value.As<float>() = Edge_<float>());
      case ValueKind::Double:
        return void(value.As<double>() = Edge_<double>());
      case ValueKind::Text:
        if (extreme_ == Extreme::Huge) value.As<std::string>().assign(kLongText, 'W');
        if (extreme_ == Extreme::Zero) value.As<std::string>().clear();
        return;
      case ValueKind::TextForm:
        return;
      case ValueKind::List:
      case ValueKind::Map:
        // Zero empties the container. The other extremes change only the elements already there,
        // so an empty list stays empty.
        if (extreme_ == Extreme::Zero) return value.Type->Clear(value.Address);
        return value.Type->Visit(value.Address, *this);
      case ValueKind::Record:
      case ValueKind::Optional:
        return value.Type->Visit(value.Address, *this);
    }
  }

  void VisitFields(const char*, std::initializer_list<ValueRef> fields) override {
    for (const ValueRef& field : fields) Make(field);
  }
  void VisitElement(ValueRef element) override { Make(element); }
  // Keys stay untouched: pushed to one extreme, they would all become equal.
  void VisitEntry(ValueRef, ValueRef value) override { Make(value); }

 private:
  static uint64_t Largest_(const ValueRef& value) {
    // One byte gives (1 << 8) - 1 = 255. Eight bytes are handled apart, since shifting by 64 is
    // undefined.
    return value.Type->Bytes >= 8 ? std::numeric_limits<uint64_t>::max() : (uint64_t{1} << value.Type->Bytes * 8) - 1;
  }

  void StoreSigned_(const ValueRef& value) const {
    const int bits = value.Type->Bytes * 8 - 1;
    const int64_t largest = bits >= 63 ? std::numeric_limits<int64_t>::max() : (int64_t{1} << bits) - 1;
    // In the order of Extreme, whose value is the index. One byte has bits = 7, so 127, -128 and
    // 0.
    const int64_t numbers[] = {largest, -largest - 1, 0};
    value.TryStoreInteger(numbers[static_cast<int>(extreme_)]);
  }

  template <class Number>
  Number Edge_() const {
    // lowest() is the most negative number; min() would be the smallest positive one.
    const Number numbers[] = {std::numeric_limits<Number>::max(), std::numeric_limits<Number>::lowest(), 0};
    return numbers[static_cast<int>(extreme_)];
  }

  Extreme extreme_;
};

}  // namespace

void MakeExtreme(ValueRef value, Extreme extreme) { ExtremeMaker(extreme).Make(value); }

}  // namespace zandrel::devserver
