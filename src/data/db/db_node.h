#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/db/serialization_tool.h"

namespace tarnwick {

// One row of the save: a record's key and its bytes.
struct DbNode {
  using ObjectId = std::array<uint8_t, 12>;

  void SetData(const BaseDB& record);

  // Throws nrbf::FormatError unless the bytes match their checksum, if they have one, and hold a record of
  // that class and of this node's name.
  std::shared_ptr<BaseDB> GetData(const std::type_info& recordClass) const;

  // Of the version, the name and the bytes.
  uint64_t Checksum() const;
  bool IsIntact() const { return !StoredChecksum || *StoredChecksum == Checksum(); }

  ObjectId ObjId{};  // Given by the database when the key is first written.
  std::string Name;
  int Version = 0;
  std::vector<uint8_t> Data;
  // The one written beside the row. Rows that another program wrote have none.
  std::optional<uint64_t> StoredChecksum;
};

}  // namespace tarnwick
