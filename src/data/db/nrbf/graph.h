#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/db/nrbf/format.h"

namespace tarnwick::nrbf {

// A stream that is malformed, or that does not hold what its reader asked for.
class FormatError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// The declared type of a member or of an array's elements.
struct DeclaredType {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Of a primitive or an array of them.
  std::string className;                          // Of a class.

  bool operator==(const DeclaredType&) const = default;
};

enum class Library : uint8_t { System, Game, Other };

// A class as a stream describes it.
struct ClassLayout {
  struct Member {
    std::string name;
    DeclaredType type;

    bool operator==(const Member&) const = default;
  };

  std::string name;
  Library library = Library::System;
  std::vector<Member> members;

  bool operator==(const ClassLayout&) const = default;
};

// What one member or element holds: nothing, a primitive, or another node of the graph.
struct Value {
  enum class Kind : uint8_t { Null, Primitive, Node };

  static Value OfPrimitive(PrimitiveType type, uint64_t bits) { return {Kind::Primitive, type, bits}; }
  static Value OfNode(size_t index) { return {Kind::Node, PrimitiveType::None, index}; }
  bool IsNull() const { return kind == Kind::Null; }

  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::None;
  uint64_t bits = 0;  // The primitive's bits, or the node's index.
};

// A string, an array or an instance of a class. A struct is an instance that is written in place.
struct Node {
  enum class Kind : uint8_t { Undefined, String, Array, Instance, Struct };

  Kind kind = Kind::Undefined;
  std::string text;
  std::shared_ptr<const ClassLayout> layout;
  DeclaredType elementType;
  std::vector<int32_t> lengths;  // One for each dimension of an array.
  std::vector<Value> values;     // The members in the layout's order, or the elements row by row.
};

// The contents of one stream as plain data, the root first. It names classes but never builds one.
using Graph = std::deque<Node>;

}  // namespace tarnwick::nrbf
