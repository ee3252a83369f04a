#include "data/db/db_node.h"

#include "data/db/nrbf/graph.h"

namespace tarnwick {

void DbNode::SetData(const BaseDB& record) {
  Data = SerializationTool::EnCode(record);
  Name = record.Name;
  Version = record.Version;
}

std::shared_ptr<BaseDB> DbNode::GetData(const std::type_info& recordClass) const {
  auto record = SerializationTool::DeCode(Data, recordClass);
  if (record->Name != Name) throw nrbf::FormatError("the record stored as " + Name + " has another name");
  return record;
}

}  // namespace tarnwick
