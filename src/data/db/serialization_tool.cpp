/*
 * Turns records into stream bytes and back, choosing the code for a record class at run time by
 * its type_info. kRecordClasses pairs each class with a write and a read function, and ClassOf
 * finds the entry. EnCode lets that entry fill an encoder's graph, which then becomes a stream;
 * DeCode parses the stream into a graph and has the entry build the record from node 0.
 */
#include "data/db/serialization_tool.h"

#include "data/db/class_codec.h"
#include "data/db/nrbf/stream_reader.h"
#include "data/db/nrbf/stream_writer.h"
#include "data/records/equip_pack_data.h"
#include "data/records/game_guide_data.h"
#include "data/records/garage_data.h"
#include "data/records/level_data.h"
#include "data/records/level_progress_data.h"
#include "data/records/login_data.h"
#include "data/records/online_data.h"
#include "data/records/prize_wheel_data.h"
#include "data/records/setting_data.h"
#include "data/records/shop_data.h"
#include "data/records/task_data.h"
#include "data/records/time_data.h"
#include "data/records/user_data.h"

namespace tarnwick {

// A specialization has to be declared before the first use that would instantiate the general
// template.
template <>
struct nrbf::Codec<TaskEventType> : EnumCodec<TaskEventType> {
  static TypeName Name() { return {"TaskEventType", Library::Game}; }
};

namespace {

struct RecordClass {
  const std::type_info* type;
  void (*write)(nrbf::Encoder&, const BaseDB&);
  std::shared_ptr<BaseDB> (*read)(nrbf::Decoder&);
};

// The downcast in the write function relies on EnCode, which picks the entry by the record's own
// type.
template <class... Records>
constexpr std::array<RecordClass, sizeof...(Records)> Describe() {
  return {RecordClass{
      &typeid(Records),
      [](nrbf::Encoder& out, const BaseDB& root) { out.Write(static_cast<const Records&>(root)); },
      [](nrbf::Decoder& in) -> std::shared_ptr<BaseDB> {
        return in.Shared<Records>(nrbf::Value::OfNode(0));
      }}...};
}

// A record class missing from this list can be neither written nor read, because ClassOf throws
// for it.
constexpr auto kRecordClasses =
    Describe<UserData, TimeData, LevelProgressData, GarageData, CarData, EquipPackData, EquipData, LevelData,
             LoginData, OnlineData, PrizeWheelData, SettingData, ShopData, GoodsData, TaskData,
             GameGuideData>();

const RecordClass& ClassOf(const std::type_info& type) {
  for (const RecordClass& candidate : kRecordClasses) {
    // The type_info objects are compared, not their addresses, which may differ for one type. The
    // match is exact, so a class derived from a listed one is not found.
    if (*candidate.type == type) return candidate;
  }
  throw nrbf::FormatError(std::string(type.name()) + " is not a record class");
}

}  // namespace

std::vector<uint8_t> SerializationTool::EnCode(const BaseDB& record) {
  nrbf::Encoder encoder;
  ClassOf(typeid(record)).write(encoder, record);
  return nrbf::WriteStream(encoder.graph);
}

std::shared_ptr<BaseDB> SerializationTool::DeCode(std::span<const uint8_t> bytes,
                                                  const std::type_info& recordClass) {
  const nrbf::Graph graph = nrbf::ReadStream(bytes);
  nrbf::Decoder decoder(graph, bytes.size());
  return ClassOf(recordClass).read(decoder);
}

std::vector<const std::type_info*> SerializationTool::RecordClasses() {
  std::vector<const std::type_info*> types;
  types.reserve(std::size(kRecordClasses));
  for (const RecordClass& recordClass : kRecordClasses) types.push_back(recordClass.type);
  return types;
}

}  // namespace tarnwick
