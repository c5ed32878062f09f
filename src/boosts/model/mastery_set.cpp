/*
 * Converts mastery sets between text and points, and counts, trims and checks them. Parsing knows
 * nothing of groups or caps in the table; IsValidMasterySet compares the points with those. Text
 * holds one digit for each talent, so points must stay within 0 to 9 to be read back unchanged.
 */
#include "boosts/model/mastery_set.h"

#include <algorithm>
#include <numeric>

#include "boosts/model/mastery_tables.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

int Sum(const std::vector<int>& group) { return std::accumulate(group.begin(), group.end(), 0); }

std::vector<int> ParseGroup(const std::string& text) {
  if (text.find_first_not_of("0123456789") != std::string::npos) {
    Log(LogLevelEnum::Fatal, "Input MasterySetGroupText : " + text + " Error : not a run of digits");
    // One zero for each character keeps the group's length, so "1x2" reads as 0, 0, 0.
    return std::vector<int>(text.size());
  }
  std::vector<int> group;
  for (const char digit : text) group.push_back(digit - '0');
  return group;
}

}  // namespace

MasteryPoints ParseMasterySet(std::string_view set) {
  // No groups at all, which IsValidMasterySet refuses.
  if (set.empty()) return {};
  MasteryPoints points;
  for (const std::string& group : Split(set, '-')) points.push_back(ParseGroup(group));
  return points;
}

std::string ToMasterySet(const MasteryPoints& points) {
  std::vector<std::string> groups;
  for (const std::vector<int>& group : points) groups.push_back(Join(group, ""));
  return Join(groups, "-");
}

int CountMasteryPoints(const MasteryPoints& points) {
  int count = 0;
  for (const std::vector<int>& group : points) count += Sum(group);
  return count;
}

MasteryPoints TrimMasteryPoints(MasteryPoints points, int budget) {
  budget = std::max(budget, 0);
  for (std::vector<int>& group : points) {
    for (int& point : group) {
      // Once the budget is used up, every later talent is cut to 0.
      point = std::clamp(point, 0, budget);
      budget -= point;
    }
  }
  return points;
}

bool IsValidMasterySet(const MasteryPoints& points, const MasteryDefineTable& table) {
  if (points.empty() || Count(points) != table.GetGroupCount()) return false;
  bool isOpen = true;
  for (int groupId = 0; groupId < Count(points); ++groupId) {
    const std::vector<int>& group = At(points, groupId);
    const int total = Sum(group);
    if (total > 0 && !isOpen) return false;
    // Carries over to the next group, and stays true only if this one has talents and its total
    // equals the cap of each. With caps of 5, totals of 5 and 2 pass, while 4 and 2 fail at the
    // second group.
    isOpen = !group.empty();
    for (int index = 0; index < Count(group); ++index) {
      const int cap = table.GetMasteryDefine(groupId, index).MaxLv;
      if (total > cap) return false;
      if (total < cap) isOpen = false;
    }
  }
  return true;
}

}  // namespace zandrel
