/*
 * Writes the graph as a stream, starting from node 0. WriteNode writes a node's head and then its
 * values, and WriteUseOf decides what stands where a value points to a node: a string or struct is
 * written on the spot at its first use, while any other node leaves a reference and joins the
 * _waiting queue that Write works through. _isMet keeps a node from being written twice. The graph
 * needs at least one node, and nodes that node 0 does not lead to are left out.
 */
#include "data/db/nrbf/stream_writer.h"

#include <unordered_map>

namespace tarnwick::nrbf {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kGameLibraryId = 2;
constexpr int32_t kNoHeaders = -1;
constexpr size_t kUsualSize = 4096;

class StreamWriter {
 public:
  explicit StreamWriter(const Graph& graph) : _graph(graph), _isMet(graph.size()) {
    _out.reserve(kUsualSize);
  }

  std::vector<uint8_t> Write() {
    Tag(RecordType::StreamHeader);
    for (const int32_t field : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) Int32(field);
    Tag(RecordType::Library);
    Int32(kGameLibraryId);
    String(kGameLibrary);
    _isMet[0] = true;
    _waiting = {0};
    // WriteNode may append to the queue, which can move its storage, so the loop goes by index.
    for (size_t next = 0; next < _waiting.size(); ++next) WriteNode(_waiting[next]);
    Tag(RecordType::MessageEnd);
    return std::move(_out);
  }

 private:
  // Ids follow the nodes' order and leave one free for the library; a struct's is negative.
  int32_t IdOf(size_t index) const {
    // Node 0 gets 1, node 1 gets 3 and node 2 gets 4, or -4 if it is a struct.
    const int32_t id = index == 0 ? kRootId : kGameLibraryId + static_cast<int32_t>(index);
    return _graph[index].kind == Node::Kind::Struct ? -id : id;
  }

  void WriteNode(size_t index) {
    const Node& node = _graph[index];
    if (node.kind == Node::Kind::String) {
      Begin(RecordType::ObjectString, IdOf(index));
      String(node.text);
    } else if (node.kind == Node::Kind::Array) {
      WriteArrayShape(node, IdOf(index));
    } else {
      WriteLayout(*node.layout, IdOf(index));
    }
    for (const Value& value : node.values) WriteValue(value);
  }

  void WriteLayout(const ClassLayout& layout, int32_t id) {
    // The layout's address is the key. The first object of a class carries the full layout and
    // later ones name that object's id; equal layouts at two addresses are both written in full.
    const auto [first, isNew] = _firstInstances.try_emplace(&layout, id);
    if (!isNew) {
      Begin(RecordType::ClassWithId, id);
      Int32(first->second);
      return;
    }
    const bool isSystem = layout.library == Library::System;
    Begin(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
    String(layout.name);
    Int32(static_cast<int32_t>(layout.members.size()));
    for (const auto& member : layout.members) String(member.name);
    for (const auto& member : layout.members) Tag(member.type.kind);
    for (const auto& member : layout.members) WriteTypeDetails(member.type);
    if (!isSystem) Int32(kGameLibraryId);
  }

  void WriteArrayShape(const Node& node, int32_t id) {
    const auto rank = static_cast<int32_t>(node.lengths.size());
    if (rank == 1 && node.elementType.kind == BinaryType::Primitive) {
      Begin(RecordType::ArraySinglePrimitive, id);
      Int32(node.lengths.front());
    } else {
      Begin(RecordType::Array, id);
      Tag(rank == 1 ? ArrayType::Single : ArrayType::Rectangular);
      Int32(rank);
      for (const int32_t length : node.lengths) Int32(length);
      Tag(node.elementType.kind);
    }
    WriteTypeDetails(node.elementType);
  }

  void WriteTypeDetails(const DeclaredType& type) {
    // This goes by the fields that are set, whereas the reader goes by the kind, so a type may
    // have a primitive or class name only where its kind calls for one.
    if (type.primitive != PrimitiveType::None) Tag(type.primitive);
    if (!type.className.empty()) String(type.className);
    if (type.kind == BinaryType::Class) Int32(kGameLibraryId);
  }

  void WriteValue(const Value& value) {
    switch (value.kind) {
      case Value::Kind::Null: return Tag(RecordType::ObjectNull);
      // No tag goes before the bits, so the member or element must be declared as this same
      // primitive, or the reader loses its place.
      case Value::Kind::Primitive: return Number(value.bits, FixedSize(value.primitive));
      case Value::Kind::Node: return WriteUseOf(value.bits);
    }
  }

  void WriteUseOf(size_t index) {
    if (!_isMet[index]) {
      // Marked before its contents are written, so a struct that leads back to itself ends in a
      // reference.
      _isMet[index] = true;
      const Node::Kind kind = _graph[index].kind;
      if (kind == Node::Kind::String || kind == Node::Kind::Struct) return WriteNode(index);
      _waiting.push_back(index);
    }
    Begin(RecordType::MemberReference, IdOf(index));
  }

  void Begin(RecordType type, int32_t id) {
    Tag(type);
    Int32(id);
  }

  template <class Enum>
  void Tag(Enum tag) {
    _out.push_back(static_cast<uint8_t>(tag));
  }

  void Int32(int32_t number) { Number(static_cast<uint32_t>(number), sizeof number); }

  void Number(uint64_t bits, int size) {
    for (int i = 0; i < size; ++i, bits >>= 8) _out.push_back(static_cast<uint8_t>(bits));
  }

  void String(std::string_view text) {
    size_t length = text.size();
    // With seven bits to a byte, 300 becomes AC 02: the low seven bits with the flag, then 300 >>
    // 7 = 2. An empty text gives a single zero byte.
    for (; length >= kLengthContinues; length >>= kLengthBits) {
      _out.push_back(static_cast<uint8_t>(length | kLengthContinues));
    }
    _out.push_back(static_cast<uint8_t>(length));
    _out.insert(_out.end(), text.begin(), text.end());
  }

  const Graph& _graph;
  std::vector<uint8_t> _out;
  std::vector<bool> _isMet;
  std::vector<size_t> _waiting;
  std::unordered_map<const ClassLayout*, int32_t> _firstInstances;
};

}  // namespace

std::vector<uint8_t> WriteStream(const Graph& graph) { return StreamWriter(graph).Write(); }

}  // namespace tarnwick::nrbf
