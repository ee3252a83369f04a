#pragma once

#include <bit>
#include <map>
#include <optional>
#include <typeindex>

#include "data/db/nrbf/graph.h"
#include "engine/core/date_time.h"

// Turns C++ values into a graph and back. What gets built is decided by the C++ type that is asked for and
// never by the stream, whose class names are only compared with the expected ones.
namespace tarnwick::nrbf {

// How one C++ type is stored. Every specialisation has:
//   static TypeName Name();
//   static DeclaredType Declared();
//   static Value Write(Encoder&, const T&);
//   static void Read(Decoder&, const Value&, T&);   A type that cannot be null ignores one.
template <class T>
struct Codec;

struct TypeName {
  // As an argument of a generic class.
  std::string Qualified() const;
  DeclaredType AsClass() const;
  TypeName ArrayOf() const { return {name + "[]", library}; }
  std::shared_ptr<const ClassLayout> WithMembers(std::vector<ClassLayout::Member> members) const;

  std::string name;
  Library library = Library::System;
};

// Builds the graph of one object.
class Encoder {
 public:
  // The node comes before its values, so that an owner precedes what it holds and the root is the first.
  Value Add(Node node);
  Node& operator[](const Value& value) { return graph[value.bits]; }

  // Writes the thing at `identity` on its first use, and refers to that from then on.
  Value Shared(const void* identity, auto write) {
    if (!_shared.contains(identity)) _shared[identity] = write();
    return _shared[identity];
  }

  template <class T>
  Value Write(const T& value) {
    return Codec<T>::Write(*this, value);
  }

  Graph graph;

 private:
  std::map<const void*, Value> _shared;
};

// Reads values out of a graph, and throws FormatError at whatever is not of the type asked for.
class Decoder {
 public:
  // A node may be referred to many times and copied for each, so the work is limited by the stream's size.
  Decoder(const Graph& graph, size_t streamSize);

  uint64_t Primitive(const Value& value, PrimitiveType type);
  const std::string& String(const Value& value);
  const Node& Array(const Value& value, size_t rank);
  const Node& Instance(const Value& value, const ClassLayout& expected);

  // Null when the instance has no member of that name.
  static const Value* FindMember(const Node& instance, std::string_view name);
  static const Value& Member(const Node& instance, std::string_view name);

  template <class T>
  T Read(const Value& value) {
    T result{};
    Codec<T>::Read(*this, value, result);
    return result;
  }

  // One object for all the references to one node.
  template <class T>
  std::shared_ptr<T> Shared(const Value& value) {
    NodeOf(value);
    auto& object = _shared[{value.bits, typeid(T)}];
    if (!object) object = std::make_shared<T>(Read<T>(value));
    return std::static_pointer_cast<T>(object);
  }

 private:
  const Node& NodeOf(const Value& value);
  void Spend(size_t work);

  const Graph& _graph;
  size_t _workLeft;
  std::map<std::pair<uint64_t, std::type_index>, std::shared_ptr<void>> _shared;
};

template <class T, class Bits, PrimitiveType kType>
struct PrimitiveCodec {
  static DeclaredType Declared() { return {BinaryType::Primitive, kType}; }
  static Value Write(Encoder&, T value) { return Value::OfPrimitive(kType, std::bit_cast<Bits>(value)); }
  static void Read(Decoder& in, const Value& value, T& target) {
    target = std::bit_cast<T>(static_cast<Bits>(in.Primitive(value, kType)));
  }
};

template <>
struct Codec<int32_t> : PrimitiveCodec<int32_t, uint32_t, PrimitiveType::Int32> {
  static TypeName Name() { return {"System.Int32"}; }
};

template <>
struct Codec<int64_t> : PrimitiveCodec<int64_t, uint64_t, PrimitiveType::Int64> {
  static TypeName Name() { return {"System.Int64"}; }
};

template <>
struct Codec<float> : PrimitiveCodec<float, uint32_t, PrimitiveType::Single> {
  static TypeName Name() { return {"System.Single"}; }
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, uint8_t, PrimitiveType::Boolean> {
  static TypeName Name() { return {"System.Boolean"}; }
  static void Read(Decoder& in, const Value& value, bool& target) {
    target = in.Primitive(value, PrimitiveType::Boolean) != 0;
  }
};

// Every stored date is a reading of the local clock, so its ticks are all that is kept.
template <>
struct Codec<engine::DateTime> {
  static TypeName Name() { return {"System.DateTime"}; }
  static DeclaredType Declared() { return {BinaryType::Primitive, PrimitiveType::DateTime}; }
  static Value Write(Encoder&, engine::DateTime date) {
    return Value::OfPrimitive(PrimitiveType::DateTime, date.Ticks());
  }
  static void Read(Decoder& in, const Value& value, engine::DateTime& target) {
    target =
        engine::DateTime(static_cast<int64_t>(in.Primitive(value, PrimitiveType::DateTime) & kDateTicksMask));
  }
};

template <>
struct Codec<std::string> {
  static TypeName Name() { return {"System.String"}; }
  static DeclaredType Declared() { return {BinaryType::String}; }
  static Value Write(Encoder& out, const std::string& text) { return out.Add({Node::Kind::String, text}); }
  static void Read(Decoder& in, const Value& value, std::string& target) {
    if (!value.IsNull()) target = in.String(value);
  }
};

// For a member where null and empty differ.
template <class T>
struct Codec<std::optional<T>> : Codec<T> {
  static Value Write(Encoder& out, const std::optional<T>& value) {
    return value ? out.Write(*value) : Value();
  }
  static void Read(Decoder& in, const Value& value, std::optional<T>& target) {
    target = value.IsNull() ? std::optional<T>() : in.Read<T>(value);
  }
};

// An object that several members hold is stored once and is one object again when it is read.
template <class T>
struct Codec<std::shared_ptr<T>> : Codec<T> {
  static Value Write(Encoder& out, const std::shared_ptr<T>& object) {
    return object ? out.Shared(object.get(), [&] { return out.Write(*object); }) : Value();
  }
  static void Read(Decoder& in, const Value& value, std::shared_ptr<T>& target) {
    if (!value.IsNull()) target = in.Shared<T>(value);
  }
};

// The base of an enumeration's codec, which adds its Name.
template <class Enum>
struct EnumCodec {
  static DeclaredType Declared() { return Codec<Enum>::Name().AsClass(); }

  static Value Write(Encoder& out, Enum value) {
    return out.Add(
        {.kind = Node::Kind::Struct, .layout = Layout(), .values = {out.Write(static_cast<int32_t>(value))}});
  }

  static void Read(Decoder& in, const Value& value, Enum& target) {
    target = static_cast<Enum>(in.Read<int32_t>(Decoder::Member(in.Instance(value, *Layout()), kMember)));
  }

 private:
  static constexpr const char* kMember = "value__";

  static const auto& Layout() {
    static const auto layout = Codec<Enum>::Name().WithMembers({{kMember, Codec<int32_t>::Declared()}});
    return layout;
  }
};

}  // namespace tarnwick::nrbf
