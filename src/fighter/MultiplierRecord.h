#pragma once
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"

/// What the three buff records share: a factor and a one-character id. A fighter keeps at most
/// one record per id in each of its lists.
class MultiplierRecordBase {
 public:
  MultiplierRecordBase() = default;
  MultiplierRecordBase(float multiplier, char16_t id) : multiplier_(multiplier), id_(id) {}

  float Multiplier() const { return multiplier_; }
  char16_t Id() const { return id_; }
  bool SameID(const MultiplierRecordBase& other) const { return id_ == other.id_; }
  bool SameID(char16_t id) const { return id_ == id; }

  /// Takes the other record's factor (the lists call it when a record with the same id comes in).
  void Change(const MultiplierRecordBase& other) { multiplier_ = other.multiplier_; }

 private:
  float multiplier_ = 1;
  char16_t id_ = 0;
};

/// Puts a record into a list: an existing record with the same id takes the new factor (true);
/// otherwise the record is appended (false).
template <class Record>
bool AddMultiplier(std::vector<Record>& list, const Record& record) {
  for (Record& existing : list)
    if (existing.SameID(record)) {
      existing.Change(record);
      return true;
    }
  list.push_back(record);
  return false;
}

/// Removes the last record with that id; nothing when none has it.
template <class Record>
void RemoveMultiplier(std::vector<Record>& list, char16_t id) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->SameID(id)) {
      list.erase(std::next(it).base());
      return;
    }
}

/// The product of every factor in the list; 1 for an empty list.
template <class Record>
float MultiplierProduct(const std::vector<Record>& list) {
  float product = 1;
  for (const Record& record : list) product *= record.Multiplier();
  return product;
}

/// Records show as {"id": "G", "multiplier": 1}.
template <class Record>
struct eng::FieldCodec<Record, std::enable_if_t<std::is_base_of_v<MultiplierRecordBase, Record>>> {
  static Json ToJson(const Record& r) {
    return {{"id", std::string(1, static_cast<char>(r.Id()))}, {"multiplier", r.Multiplier()}};
  }
  static void FromJson(const Json& j, Record& r, FieldContext&) {
    if (!j.is_object() || !j.contains("id") || !j["id"].is_string() || j["id"].get<std::string>().size() != 1 ||
        !j.contains("multiplier") || !j["multiplier"].is_number())
      throw FieldError(R"(expected {"id": "one character", "multiplier": number}, got )" + j.dump());
    r = Record(j["multiplier"].get<float>(), static_cast<char16_t>(j["id"].get<std::string>()[0]));
  }
};
