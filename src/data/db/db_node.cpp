/*
 * Packs a record into a stored row and unpacks it, checking the bytes first.
 */
#include "data/db/db_node.h"

#include <xxhash.h>

#include "data/db/nrbf/graph.h"

namespace tarnwick {

void DbNode::SetData(const BaseDB& record) {
  Data = SerializationTool::EnCode(record);
  Name = record.Name;
  Version = record.Version;
}

std::shared_ptr<BaseDB> DbNode::GetData(const std::type_info& recordClass) const {
  if (!IsIntact()) throw nrbf::FormatError("the bytes stored as " + Name + " do not match their checksum");
  auto record = SerializationTool::DeCode(Data, recordClass);
  // This also covers rows without a checksum, which pass the test above.
  if (record->Name != Name) throw nrbf::FormatError("the record stored as " + Name + " has another name");
  return record;
}

uint64_t DbNode::Checksum() const {
  // The name's hash seeds that of the bytes, so moving the same bytes to another name or version
  // changes the checksum.
  const uint64_t name = XXH3_64bits_withSeed(Name.data(), Name.size(), static_cast<uint32_t>(Version));
  return XXH3_64bits_withSeed(Data.data(), Data.size(), name);
}

}  // namespace tarnwick
