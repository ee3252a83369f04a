/*
 * Parses a stream in one forward pass into a Graph, whose nodes refer to each other by index.
 * After the header, StreamReader takes record after record from ByteReader until the end record. A
 * record's values may be records themselves, so ReadNode and ReadValue call each other through
 * ReadMembers or ReadElements, passing a depth down. Ids, class layouts and libraries stay in
 * maps, since later records name them by number. Input that does not fit raises FormatError, and
 * no partial graph is returned.
 */
#include "data/db/nrbf/stream_reader.h"

#include <bit>
#include <map>

namespace tarnwick::nrbf {
namespace {

constexpr int kMaxDepth = 32;
constexpr int kMaxRank = 32;
constexpr int kMaxLengthBytes = 5;

void Require(bool condition, const char* problem) {
  if (!condition) throw FormatError(problem);
}

// Takes little-endian numbers and strings off the front of the input.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : _rest(bytes) {}

  // Bytes are consumed only here, so this one check guards every read. Comparing the count with
  // what is left avoids a sum that could overflow.
  std::span<const uint8_t> Take(size_t count) {
    Require(count <= _rest.size(), "the stream ends early");
    const auto taken = _rest.first(count);
    _rest = _rest.subspan(count);
    return taken;
  }

  // The first byte is the lowest: 2C 01 gives 0x2C | 0x01 << 8 = 300. More than 8 bytes would not
  // fit.
  uint64_t Number(int size) {
    uint64_t bits = 0;
    int shift = 0;
    for (const uint8_t byte : Take(size)) {
      bits |= uint64_t{byte} << shift;
      shift += 8;
    }
    return bits;
  }

  uint8_t Byte() { return Take(1).front(); }
  int32_t Int32() { return static_cast<int32_t>(Number(sizeof(int32_t))); }

  int32_t Count() {
    const int32_t count = Int32();
    // Lengths are later turned into unsigned numbers, where -1 would become an enormous one.
    Require(count >= 0, "a negative length");
    return count;
  }

  std::string String() {
    const auto text = Take(StringLength());
    return {text.begin(), text.end()};
  }

 private:
  size_t StringLength() {
    uint64_t length = 0;
    // Each byte adds kLengthBits bits, lowest group first, and a flag says whether another
    // follows. The limit stops an endless run of flagged bytes.
    for (int i = 0; i < kMaxLengthBytes; ++i) {
      const uint8_t byte = Byte();
      length |= static_cast<uint64_t>(byte & ~kLengthContinues) << (kLengthBits * i);
      if ((byte & kLengthContinues) == 0) return length;
    }
    throw FormatError("a string's length does not end");
  }

  std::span<const uint8_t> _rest;
};

class StreamReader {
 public:
  explicit StreamReader(std::span<const uint8_t> bytes) : _in(bytes), _elementsLeft(bytes.size()) {}

  Graph Read() {
    ReadHeader();
    for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord())
      ReadNode(type, 0);
    // A forward reference reserves an Undefined node, and only the end of the stream shows whether
    // its record ever came. The root, reserved by the header, is checked the same way.
    for (const Node& node : _graph) Require(node.kind != Node::Kind::Undefined, "a reference to nothing");
    return std::move(_graph);
  }

 private:
  void ReadHeader() {
    Require(RecordType{_in.Byte()} == RecordType::StreamHeader, "the stream has no header");
    IndexOf(_in.Int32());  // The root is the first id met, and so the first node.
    _in.Int32();           // The id of the message headers, which no record has.
    Require(_in.Int32() == kMajorVersion && _in.Int32() == kMinorVersion, "an unknown version of the format");
  }

  // The type of the next record that is not a library's.
  RecordType NextRecord() {
    RecordType type{_in.Byte()};
    for (; type == RecordType::Library; type = RecordType{_in.Byte()}) {
      const int32_t id = _in.Int32();
      _libraries[id] = _in.String() == kGameLibrary ? Library::Game : Library::Other;
    }
    return type;
  }

  // An object may be referred to before it appears, so whichever comes first reserves its node.
  size_t IndexOf(int32_t id) {
    const auto [entry, isNew] = _indexes.try_emplace(id, _graph.size());
    if (isNew) _graph.emplace_back();
    return entry->second;
  }

  Value ReadNode(RecordType type, int depth) {
    // Each level of nesting is a level of recursion, so the limit bounds the use of the call
    // stack. Top-level records have depth 0, which leaves 31 levels inside them.
    Require(depth < kMaxDepth, "objects are nested too deeply");
    const int32_t id = _in.Int32();
    const size_t index = IndexOf(id);
    Node& node = _graph[index];
    // A node reserved by a reference is still Undefined and gets filled in. Its kind is set before
    // any nested value is read, so a record inside this one with the same id is refused too.
    Require(node.kind == Node::Kind::Undefined, "two objects have one id");
    if (type == RecordType::ObjectString) {
      node.kind = Node::Kind::String;
      node.text = _in.String();
    } else if (type <= RecordType::ClassWithMembersAndTypes) {
      node.kind = id < 0 ? Node::Kind::Struct : Node::Kind::Instance;
      // The right side of an assignment is evaluated first, so a ClassWithId that names its own id
      // finds no layout yet and is refused.
      node.layout = _layouts[id] = ReadLayout(type);
      ReadMembers(node, depth);
    } else {
      node.kind = Node::Kind::Array;
      ReadArrayShape(type, node);
      ReadElements(node, depth);
    }
    return Value::OfNode(index);
  }

  std::shared_ptr<const ClassLayout> ReadLayout(RecordType type) {
    // The record names an earlier object of the same class. Their nodes then share one layout, and
    // StreamWriter relies on that shared address to write it only once.
    if (type == RecordType::ClassWithId) return Known(_layouts, _in.Int32());
    const bool isSystem = type == RecordType::SystemClassWithMembersAndTypes;
    Require(isSystem || type == RecordType::ClassWithMembersAndTypes, "an unexpected record");
    auto layout = std::make_shared<ClassLayout>();
    layout->name = _in.String();
    // Nothing is reserved for the claimed count. Each name takes at least a byte, so an excessive
    // count runs into the end of the stream.
    for (int32_t left = _in.Count(); left > 0; --left) layout->members.push_back({_in.String()});
    for (auto& member : layout->members) member.type.kind = BinaryType{_in.Byte()};
    // The stream lists the kinds of all members before the details of any, so the two loops cannot
    // be merged.
    for (auto& member : layout->members) member.type = ReadDeclaredType(member.type.kind);
    if (!isSystem) layout->library = Known(_libraries, _in.Int32());
    return layout;
  }

  DeclaredType ReadDeclaredType(BinaryType kind) {
    Require(kind <= BinaryType::PrimitiveArray, "an unknown kind of member");
    DeclaredType type{kind};
    if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray) {
      type.primitive = PrimitiveType{_in.Byte()};
    }
    if (kind == BinaryType::SystemClass || kind == BinaryType::Class) type.className = _in.String();
    if (kind == BinaryType::Class) Known(_libraries, _in.Int32());
    return type;
  }

  // A primitive stands bare, with no record type before it; any other value is a record. A run of
  // nulls is refused here, since only ReadElements handles it.
  void ReadMembers(Node& node, int depth) {
    for (const auto& member : node.layout->members) {
      const bool isPrimitive = member.type.kind == BinaryType::Primitive;
      node.values.push_back(isPrimitive ? ReadPrimitive(member.type.primitive)
                                        : ReadValue(NextRecord(), depth));
    }
  }

  void ReadArrayShape(RecordType type, Node& node) {
    if (type == RecordType::Array) return ReadGeneralArrayShape(node);
    node.lengths = {_in.Count()};
    switch (type) {
      case RecordType::ArraySinglePrimitive:
        node.elementType = ReadDeclaredType(BinaryType::Primitive);
        break;
      case RecordType::ArraySingleObject: node.elementType = {BinaryType::Object}; break;
      case RecordType::ArraySingleString: node.elementType = {BinaryType::String}; break;
      default: throw FormatError("an unexpected record");
    }
  }

  void ReadGeneralArrayShape(Node& node) {
    const ArrayType arrayType{_in.Byte()};
    const int32_t rank = _in.Count();
    Require(arrayType <= ArrayType::RectangularOffset && rank >= 1 && rank <= kMaxRank,
            "an impossible array");
    for (int32_t i = 0; i < rank; ++i) node.lengths.push_back(_in.Count());
    if (arrayType >= ArrayType::SingleOffset) _in.Take(rank * sizeof(int32_t));  // The lower bounds.
    node.elementType = ReadDeclaredType(BinaryType{_in.Byte()});
  }

  void ReadElements(Node& node, int depth) {
    const size_t count = ClaimElements(node.lengths);
    while (node.values.size() < count) {
      if (node.elementType.kind == BinaryType::Primitive) {
        node.values.push_back(ReadPrimitive(node.elementType.primitive));
        continue;
      }
      const RecordType type = NextRecord();
      if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple) {
        const size_t nulls = type == RecordType::ObjectNullMultiple ? _in.Count() : _in.Byte();
        // With 5 elements and 2 read, a run of 3 fits and a run of 4 throws. The subtraction
        // cannot wrap, because the loop runs only while the size is below the count.
        Require(nulls <= count - node.values.size(), "more nulls than the array holds");
        node.values.resize(node.values.size() + nulls);
      } else {
        node.values.push_back(ReadValue(type, depth));
      }
    }
  }

  // A run of nulls takes a few bytes however long it is, so all arrays share an allowance of one element for
  // each byte of the input.
  size_t ClaimElements(const std::vector<int32_t>& lengths) {
    uint64_t count = 1;
    for (const int32_t length : lengths) {
      // Checking after each factor stops the product before it can grow out of range. For an input
      // of 100 bytes, 3 by 4 claims 12 and leaves 88, so a later array of 89 is refused.
      count *= length;
      Require(count <= _elementsLeft, "an array is longer than the stream");
    }
    _elementsLeft -= count;
    return count;
  }

  Value ReadValue(RecordType type, int depth) {
    switch (type) {
      case RecordType::ObjectNull: return {};
      case RecordType::MemberReference: return Value::OfNode(IndexOf(_in.Int32()));
      case RecordType::MemberPrimitiveTyped: return ReadPrimitive(PrimitiveType{_in.Byte()});
      default: return ReadNode(type, depth + 1);
    }
  }

  // No record has a decimal or a character, so those are only stepped over.
  Value ReadPrimitive(PrimitiveType type) {
    if (const int size = FixedSize(type); size > 0) return Value::OfPrimitive(type, _in.Number(size));
    if (type == PrimitiveType::Decimal) {
      _in.String();
    } else {
      Require(type == PrimitiveType::Char, "an unknown primitive");
      // In UTF-8 the leading ones of the first byte give the length: E2 has three, so two more
      // bytes follow, while an ASCII byte has none and stands alone.
      const int utf8Length = std::max(1, std::countl_one(_in.Byte()));
      _in.Take(utf8Length - 1);
    }
    return Value::OfPrimitive(type, 0);
  }

  // Unlike an object, a class or library has to be defined before it is used.
  template <class T>
  static T Known(const std::map<int32_t, T>& definitions, int32_t id) {
    const auto found = definitions.find(id);
    Require(found != definitions.end(), "a reference to an unknown class or library");
    return found->second;
  }

  ByteReader _in;
  size_t _elementsLeft;
  Graph _graph;
  std::map<int32_t, size_t> _indexes;
  std::map<int32_t, std::shared_ptr<const ClassLayout>> _layouts;
  std::map<int32_t, Library> _libraries;
};

}  // namespace

Graph ReadStream(std::span<const uint8_t> bytes) { return StreamReader(bytes).Read(); }

}  // namespace tarnwick::nrbf
