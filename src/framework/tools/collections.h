// Sorting by a key, and indexing by two. A key is a member pointer or a function of the element.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace zandrel {

// Both sorts are stable.
template <class T, class Key>
[[nodiscard]] std::vector<T> SortListFromSmallToBig(std::vector<T> list, Key key) {
  std::stable_sort(list.begin(), list.end(),
                   [&](const T& left, const T& right) { return std::invoke(key, left) < std::invoke(key, right); });
  return list;
}

template <class T, class Key>
[[nodiscard]] std::vector<T> SortListFromBigToSmall(std::vector<T> list, Key key) {
  std::stable_sort(list.begin(), list.end(),
                   [&](const T& left, const T& right) { return std::invoke(key, right) < std::invoke(key, left); });
  return list;
}

// A map from the pair of keys to the last value that has them.
template <class T, class Key1, class Key2>
auto ToDoubleKeysDictionary(const std::vector<T>& values, Key1 key1, Key2 key2) {
  const auto keysOf = [&](const T& value) { return std::pair(std::invoke(key1, value), std::invoke(key2, value)); };
  std::map<std::invoke_result_t<decltype(keysOf), const T&>, T> dictionary;
  for (const T& value : values) dictionary.insert_or_assign(keysOf(value), value);
  return dictionary;
}

}  // namespace zandrel
