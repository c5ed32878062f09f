// A deck's mastery set: one digit of points for each talent, the groups joined by "-", as in "11-200-00".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

class MasteryDefineTable;

// By group, then by talent.
using MasteryPoints = std::vector<std::vector<int>>;

// The empty set has no groups. A group that is not all digits is logged and reads as zeros.
MasteryPoints ParseMasterySet(std::string_view set);
std::string ToMasterySet(const MasteryPoints& points);
int CountMasteryPoints(const MasteryPoints& points);
// Drops from the end what goes over the budget.
MasteryPoints TrimMasteryPoints(MasteryPoints points, int budget);
// It has the table's groups, keeps their caps, and puts points into a group only when the one before is full.
bool IsValidMasterySet(const MasteryPoints& points, const MasteryDefineTable& table);

}  // namespace zandrel
