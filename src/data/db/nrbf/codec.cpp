/*
 * Builds the names of stored classes, collects nodes into a graph and takes them out again,
 * checked. In encoding, Add hands out the indices by which nodes refer to each other; in decoding,
 * NodeOf follows them, and String, Array and Instance compare the node with what the caller
 * expects. These three draw on one allowance of work for the whole decoding.
 */
#include "data/db/nrbf/codec.h"

namespace tarnwick::nrbf {
namespace {

// A sound stream needs less than two; each value and each character read counts one.
constexpr size_t kWorkPerByte = 8;

}  // namespace

std::string TypeName::Qualified() const {
  return "[" + name + ", " + std::string(library == Library::System ? kSystemLibrary : kGameLibrary) + "]";
}

DeclaredType TypeName::AsClass() const {
  return {library == Library::System ? BinaryType::SystemClass : BinaryType::Class, PrimitiveType::None,
          name};
}

std::shared_ptr<const ClassLayout> TypeName::WithMembers(std::vector<ClassLayout::Member> members) const {
  return std::make_shared<ClassLayout>(ClassLayout{name, library, std::move(members)});
}

Value Encoder::Add(Node node) {
  graph.push_back(std::move(node));
  return Value::OfNode(graph.size() - 1);
}

Decoder::Decoder(const Graph& graph, size_t streamSize)
    : _graph(graph), _workLeft(streamSize * kWorkPerByte) {}

uint64_t Decoder::Primitive(const Value& value, PrimitiveType type) {
  if (value.primitive != type) throw FormatError("a member is not of its declared primitive type");
  return value.bits;
}

const std::string& Decoder::String(const Value& value) {
  const Node& node = NodeOf(value);
  if (node.kind != Node::Kind::String) throw FormatError("expected a string");
  Spend(node.text.size());
  return node.text;
}

const Node& Decoder::Array(const Value& value, size_t rank) {
  const Node& node = NodeOf(value);
  // A node that is no array has no lengths, so it fails this check too.
  if (node.lengths.size() != rank) throw FormatError("expected an array of rank " + std::to_string(rank));
  Spend(node.values.size());
  return node;
}

const Node& Decoder::Instance(const Value& value, const ClassLayout& expected) {
  const Node& node = NodeOf(value);
  // The member lists are not compared. A class whose members are more, or in another order, is
  // accepted, since they are looked up by name.
  if (!node.layout || node.layout->name != expected.name || node.layout->library != expected.library) {
    throw FormatError("expected an object of the class " + expected.name);
  }
  Spend(node.values.size());
  return node;
}

const Value* Decoder::FindMember(const Node& instance, std::string_view name) {
  const auto& members = instance.layout->members;
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].name == name) return &instance.values[i];
  }
  return nullptr;
}

const Value& Decoder::Member(const Node& instance, std::string_view name) {
  const Value* value = FindMember(instance, name);
  if (!value) throw FormatError(instance.layout->name + " lacks its member " + std::string(name));
  return *value;
}

const Node& Decoder::NodeOf(const Value& value) {
  if (value.kind != Value::Kind::Node) throw FormatError("expected an object");
  return _graph[value.bits];
}

void Decoder::Spend(size_t work) {
  // Compared before subtracting, because an unsigned count would wrap around. A stream of 100
  // bytes allows 800 units, so a string of 300 characters can be read twice, and the third time
  // throws.
  if (work > _workLeft) throw FormatError("the stream expands beyond its size");
  _workLeft -= work;
}

}  // namespace tarnwick::nrbf
