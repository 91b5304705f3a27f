#pragma once
#include <algorithm>
#include <vector>

namespace eng {

/// Sorts entries by their `order`, ties by their `index` (the order they were gathered in): a
/// stable sort that, unlike std::stable_sort, takes no buffer, so a sort every frame allocates
/// nothing.
template <class Entry>
void SortByOrder(std::vector<Entry>& entries) {
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.order != b.order ? a.order < b.order : a.index < b.index; });
}

}  // namespace eng
