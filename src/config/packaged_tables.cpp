/*
 * Looks a table up before reading it, so that its absence is an ordinary result.
 */
#include "config/packaged_tables.h"

#include "engine/assets/assets.h"

namespace cfg {

std::optional<engine::Json> ReadPackagedTable(const std::string& fileName) {
  const std::string path = "Tables/" + fileName;
  if (!engine::Assets().Contains(path)) return std::nullopt;
  return engine::Assets().ReadJson(path);
}

}  // namespace cfg
