/*
 * Derives a table's file name from its key, and logs and throws the errors for bad rows.
 */
#include "config/table.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/log.h"

namespace cfg {
namespace {

template <class Error>
[[noreturn]] void LogAndThrow(const std::string& message) {
  engine::LogError(message);
  throw Error(message);
}

}  // namespace

std::string FileNameOf(std::string_view key) {
  std::string name;
  // Unsigned, because std::tolower is undefined for the negative values a plain char can hold.
  for (const unsigned char letter : key)
    name += letter == '.' ? '_' : static_cast<char>(std::tolower(letter));
  return name;
}

TableBase::TableBase(std::string_view key) : _fileName(FileNameOf(key)) {}

void TableBase::FailToRead(size_t position, const engine::Json& row, const ConfigParseError& error) const {
  const std::string id = row["ID"].IsNumber() ? fmt::format(" (ID {})", row["ID"].Int()) : "";
  LogAndThrow<ConfigParseError>(
      fmt::format("table {}, row {}{}: {}", _fileName, position + 1, id, error.what()));
}

void TableBase::FailOnDuplicate(size_t position, int id) const {
  // The position is the number of ids indexed before the repeat: 2 when the third row repeats one,
  // reported as row 3.
  LogAndThrow<DuplicateIdError>(
      fmt::format("table {}, row {}: key \"ID\" repeats {}", _fileName, position + 1, id));
}

}  // namespace cfg
