#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "data/db/base_db.h"

// Turns a record, with all that it holds, into the bytes that are stored for it, and back. Only the record
// classes listed in serialization_tool.cpp can pass. Every failure is an nrbf::FormatError.
namespace tarnwick::SerializationTool {

std::vector<uint8_t> EnCode(const BaseDB& record);

// Builds the record without calling its setters, so nothing is queued. A root of another class is a failure.
std::shared_ptr<BaseDB> DeCode(std::span<const uint8_t> bytes, const std::type_info& recordClass);

template <class Record>
std::shared_ptr<Record> DeCode(std::span<const uint8_t> bytes) {
  return std::static_pointer_cast<Record>(DeCode(bytes, typeid(Record)));
}

// Every class that may be the root of a stream.
std::vector<const std::type_info*> RecordClasses();

}  // namespace tarnwick::SerializationTool
