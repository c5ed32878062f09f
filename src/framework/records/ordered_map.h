// A small map that keeps its entries in the order of insertion, which is the order they have on the wire.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace zandrel {

[[noreturn]] void ThrowMissingMapKey();

// Lookups are linear. The members are spelled like std::map's so that generic code takes either.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) (*this)[entry.first] = entry.second;
  }

  auto begin() { return entries_.begin(); }
  auto begin() const { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

  auto find(const Key& key) { return begin() + static_cast<std::ptrdiff_t>(IndexOf_(key)); }
  auto find(const Key& key) const { return begin() + static_cast<std::ptrdiff_t>(IndexOf_(key)); }
  bool contains(const Key& key) const { return IndexOf_(key) < size(); }

  // Throws std::out_of_range for a missing key.
  const Value& at(const Key& key) const {
    const auto entry = find(key);
    if (entry == end()) ThrowMissingMapKey();
    return entry->second;
  }
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

  Value& operator[](const Key& key) {
    const auto entry = find(key);
    return entry != end() ? entry->second : entries_.emplace_back(key, Value{}).second;
  }

  bool erase(const Key& key) {
    const auto entry = find(key);
    if (entry == end()) return false;
    entries_.erase(entry);
    return true;
  }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::size_t IndexOf_(const Key& key) const {
    std::size_t index = 0;
    while (index < entries_.size() && !(entries_[index].first == key)) ++index;
    return index;
  }

  std::vector<value_type> entries_;
};

}  // namespace zandrel
