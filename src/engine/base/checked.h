// Access and conversions that stay defined whatever a server or a file says.
#pragma once

#include <cstdint>
#include <iterator>
#include <source_location>
#include <type_traits>

namespace zandrel {

namespace detail {
[[noreturn]] void ThrowOutOfRange(std::int64_t index, std::size_t size, std::source_location where);
}

template <class Container>
constexpr int Count(const Container& container) {
  return static_cast<int>(std::size(container));
}

// The index may be an integer or an enum.
template <class Container, class Index>
constexpr bool HasIndex(const Container& container, Index index) {
  return static_cast<std::int64_t>(index) >= 0 && static_cast<std::size_t>(index) < std::size(container);
}

// Throws std::out_of_range, naming the caller, to the frame's or the file's guard.
template <class Container, class Index>
constexpr decltype(auto) At(Container&& container, Index index,
                            std::source_location where = std::source_location::current()) {
  if (!HasIndex(container, index)) {
    detail::ThrowOutOfRange(static_cast<std::int64_t>(index), std::size(container), where);
  }
  return container[static_cast<std::size_t>(index)];
}

// The first element whose `member` equals `value`, or null: `FindBy(instantiateItems_, &InstantiateItem::Row, row)`.
template <class Container, class Member, class Value>
constexpr auto FindBy(Container& container, Member member, const Value& value) -> decltype(&*std::begin(container)) {
  for (auto& element : container) {
    if (element.*member == value) return &element;
  }
  return nullptr;
}

template <class Container, class Value>
constexpr bool Contains(const Container& container, const Value& value) {
  for (const auto& element : container) {
    if (element == value) return true;
  }
  return false;
}

// Float to int. All saturate at the type's limits and give 0 for NaN.
int ToInt(double value);  // Towards zero.
std::int64_t ToInt64(double value);
int RoundToInt(double value);  // Half to even.
int FloorToInt(double value);
int CeilToInt(double value);

}  // namespace zandrel
