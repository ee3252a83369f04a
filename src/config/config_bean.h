#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/error.h"

namespace cfg {

class TableBase;
using TablesByKey = std::map<std::string, const TableBase*>;
using Translator = std::function<std::string(const std::string& key, const std::string& text)>;

// A field is missing or of the wrong kind. The message names the table, the row and the key.
class ConfigParseError : public engine::FatalError {
 public:
  using FatalError::FatalError;
};

// The base of every table row, and of the records in a row's lists.
class ConfigBean {
 public:
  using RecordVisitor = std::function<void(const ConfigBean&)>;

  virtual ~ConfigBean() = default;

  virtual std::string ToString() const { return {}; }
  virtual int GetTypeId() const = 0;

  // Both pass on to the records in this one's lists. Rows refer to rows and texts by id alone, so no class
  // has more to do.
  virtual void Resolve(const TablesByKey& tables) const;
  virtual void TranslateText(const Translator& translator) const;

 protected:
  virtual void ForEachRecord(const RecordVisitor&) const {}
};

// The type id of a class, from its name below `cfg`, such as "item.reward".
constexpr int TypeIdOf(std::string_view name) {
  std::uint32_t hash = 0;
  for (const char letter : name) hash = hash * 31 + static_cast<unsigned char>(letter);
  return static_cast<int>(hash);
}

}  // namespace cfg
