#pragma once
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Random.h"

/// The first row with the identifier, or null.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int id) {
  const auto found = std::ranges::find(rows, id, &Row::identifier);
  return found != rows.end() ? &*found : nullptr;
}

/// The first row with the identifier among the regular rows, then the hidden ones; else the
/// first regular row, so an unknown id still gets something to show. Null only when there are
/// no regular rows.
template <class Row>
const Row* FindRowOrFirst(const std::vector<Row>& regular, const std::vector<Row>& hidden, int id) {
  if (const Row* row = FindRow(regular, id)) return row;
  if (const Row* row = FindRow(hidden, id)) return row;
  return regular.empty() ? nullptr : &regular.front();
}

/// One of the rows, each equally likely; none when there are none.
template <class Row>
std::optional<Row> RandomRow(const std::vector<Row>& rows) {
  if (rows.empty()) return std::nullopt;
  return rows[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(rows.size())))];
}
