/*
 * Stores lists, dictionaries and fixed grids as graph nodes and reads them back. A list or
 * dictionary becomes an instance that refers to a separate array of its elements, and each of
 * those goes through the codec of its own type. The owner is added before its contents and gets
 * its values afterwards, by index. Reading checks the class and then looks members up by name,
 * while bookkeeping members such as versions are written but not read.
 */
#pragma once

#include <array>

#include "data/db/nrbf/codec.h"
#include "engine/core/ordered_map.h"

// Lists, dictionaries and grids, in the forms that the format's reference class library gives them.
namespace tarnwick::nrbf {

// Each argument adds its bracketed name and a comma, and the last comma then becomes the closing
// bracket: "[" and one argument A give "[[A]]". The library stays at its default, System.
template <class... Arguments>
TypeName GenericName(std::string_view name) {
  std::string text =
      "System.Collections.Generic." + std::string(name) + "`" + std::to_string(sizeof...(Arguments)) + "[";
  ((text += Codec<Arguments>::Name().Qualified() + ","), ...);
  text.back() = ']';
  return {text};
}

// Adds the one-dimensional array of a range's elements.
template <class Element>
Value WriteArray(Encoder& out, const auto& elements) {
  static const DeclaredType elementType = Codec<Element>::Declared();
  const Value array = out.Add({.kind = Node::Kind::Array,
                               .elementType = elementType,
                               .lengths = {static_cast<int32_t>(elements.size())}});
  // Writing an element may add nodes while this array's node is in use. That works because a deque
  // keeps references to its elements valid when it grows at the end.
  for (const Element& element : elements) out[array].values.push_back(out.Write(element));
  return array;
}

template <class T>
struct Codec<std::vector<T>> {
  static TypeName Name() { return GenericName<T>("List"); }
  static DeclaredType Declared() { return Name().AsClass(); }

  static Value Write(Encoder& out, const std::vector<T>& list) {
    const Value self = out.Add({.kind = Node::Kind::Instance, .layout = Layout()});
    const Value size = out.Write(static_cast<int32_t>(list.size()));
    // The array is exactly as long as the list, with no spare room. The count also serves as the
    // version.
    out[self].values = {WriteArray<T>(out, list), size, size};
    return self;
  }

  // Elements are appended to the target, which is not cleared first, and a null list leaves it as
  // it was.
  static void Read(Decoder& in, const Value& value, std::vector<T>& target) {
    if (value.IsNull()) return;
    const Node& list = in.Instance(value, *Layout());
    const auto& items = in.Array(Decoder::Member(list, "_items"), 1).values;
    const auto size = static_cast<size_t>(in.Read<int32_t>(Decoder::Member(list, "_size")));
    // An array may be longer than its list, and the rest is ignored. A negative size is caught
    // here as well, since -1 becomes the largest size_t.
    if (size > items.size()) throw FormatError("a list is longer than its array");
    for (size_t i = 0; i < size; ++i) {
      // Null elements are dropped, so the result can be shorter than the stored size and later
      // elements move up.
      if (!items[i].IsNull()) target.push_back(in.Read<T>(items[i]));
    }
  }

 private:
  // Elements with a primitive type, such as int32_t, are declared as a primitive array; others as
  // a class named after the element with "[]" added.
  static DeclaredType ItemsType() {
    const PrimitiveType primitive = Codec<T>::Declared().primitive;
    if (primitive != PrimitiveType::None) return {BinaryType::PrimitiveArray, primitive};
    return Codec<T>::Name().ArrayOf().AsClass();
  }

  static const auto& Layout() {
    static const auto layout = Name().WithMembers({{"_items", ItemsType()},
                                                   {"_size", Codec<int32_t>::Declared()},
                                                   {"_version", Codec<int32_t>::Declared()}});
    return layout;
  }
};

// One entry of a dictionary.
template <class Key, class Mapped>
struct Codec<std::pair<const Key, Mapped>> {
  static TypeName Name() { return GenericName<Key, Mapped>("KeyValuePair"); }
  static DeclaredType Declared() { return Name().AsClass(); }

  static Value Write(Encoder& out, const std::pair<const Key, Mapped>& entry) {
    const Value self = out.Add({.kind = Node::Kind::Struct, .layout = Layout()});
    out[self].values = {out.Write(entry.first), out.Write(entry.second)};
    return self;
  }

  // An entry that holds null is left out, so that the rules never meet an empty pointer in a dictionary.
  static void ReadInto(Decoder& in, const Value& value, engine::OrderedMap<Key, Mapped>& map) {
    const Node& entry = in.Instance(value, *Layout());
    const Value& mapped = Decoder::Member(entry, "value");
    if (!mapped.IsNull())
      map.try_emplace(in.Read<Key>(Decoder::Member(entry, "key")), in.Read<Mapped>(mapped));
  }

 private:
  static const auto& Layout() {
    static const auto layout =
        Name().WithMembers({{"key", Codec<Key>::Declared()}, {"value", Codec<Mapped>::Declared()}});
    return layout;
  }
};

// A dictionary names the comparer of its keys: an object without members, one for each type of key.
template <class Key>
struct KeyComparer {
  static TypeName Name() {
    return GenericName<Key>(std::is_enum_v<Key> ? "EnumEqualityComparer" : "GenericEqualityComparer");
  }

  static Value Write(Encoder& out) {
    static const auto layout = Name().WithMembers({});
    // The static layout's address serves as the identity, so all dictionaries with this type of
    // key in one graph refer to a single comparer.
    return out.Shared(layout.get(),
                      [&] { return out.Add({.kind = Node::Kind::Instance, .layout = layout}); });
  }
};

template <class Key, class Mapped>
struct Codec<engine::OrderedMap<Key, Mapped>> {
  static TypeName Name() { return GenericName<Key, Mapped>("Dictionary"); }
  static DeclaredType Declared() { return Name().AsClass(); }

  static Value Write(Encoder& out, const engine::OrderedMap<Key, Mapped>& map) {
    const Value self = out.Add({.kind = Node::Kind::Instance, .layout = Layout(!map.empty())});
    const Value size = out.Write(static_cast<int32_t>(map.size()));
    // The count stands for both the version and the hash size. The values must follow the order of
    // the members in MakeLayout, which is why the entries are pushed last.
    out[self].values = {size, KeyComparer<Key>::Write(out), size};
    if (!map.empty()) out[self].values.push_back(WriteArray<Entry>(out, map));
    return self;
  }

  static void Read(Decoder& in, const Value& value, engine::OrderedMap<Key, Mapped>& target) {
    if (value.IsNull()) return;
    // The layout with entries does for empty dictionaries too, as Instance compares only the class
    // name and library. An empty one lacks the member, and the target is left unchanged.
    const Value* entries = Decoder::FindMember(in.Instance(value, *Layout(true)), kEntries);
    if (!entries) return;
    for (const Value& entry : in.Array(*entries, 1).values) Codec<Entry>::ReadInto(in, entry, target);
  }

 private:
  using Entry = std::pair<const Key, Mapped>;
  static constexpr const char* kEntries = "KeyValuePairs";

  // An empty dictionary has no member for its entries.
  static auto MakeLayout(bool hasEntries) {
    std::vector<ClassLayout::Member> members{{"Version", Codec<int32_t>::Declared()},
                                             {"Comparer", KeyComparer<Key>::Name().AsClass()},
                                             {"HashSize", Codec<int32_t>::Declared()}};
    if (hasEntries) members.push_back({kEntries, Codec<Entry>::Name().ArrayOf().AsClass()});
    return Name().WithMembers(std::move(members));
  }

  static const auto& Layout(bool hasEntries) {
    // The flag is the index: false picks the layout with three members, true the one with four.
    static const std::array layouts{MakeLayout(false), MakeLayout(true)};
    return layouts[hasEntries];
  }
};

// A rectangular array of rank 2, which must have exactly this shape.
template <size_t kRows, size_t kColumns>
struct Codec<std::array<std::array<int32_t, kColumns>, kRows>> {
  using Grid = std::array<std::array<int32_t, kColumns>, kRows>;

  static TypeName Name() { return {"System.Int32[,]"}; }
  static DeclaredType Declared() { return Name().AsClass(); }

  static Value Write(Encoder& out, const Grid& grid) {
    Node array{
        .kind = Node::Kind::Array, .elementType = Codec<int32_t>::Declared(), .lengths = {kRows, kColumns}};
    for (const auto& row : grid) {
      for (const int32_t cell : row) array.values.push_back(out.Write(cell));
    }
    // The cells are primitives and add no nodes of their own, so the array can be filled before it
    // is added.
    return out.Add(std::move(array));
  }

  // Unlike lists and dictionaries, a grid may not be null: Array throws for it.
  static void Read(Decoder& in, const Value& value, Grid& target) {
    const Node& array = in.Array(value, 2);
    if (array.lengths != std::vector<int32_t>{kRows, kColumns})
      throw FormatError("the grid has another shape");
    // The cells lie row by row, so in a grid of 2 rows and 3 columns the first cell of the second
    // row is element 3.
    auto next = array.values.begin();
    for (auto& row : target) {
      for (int32_t& cell : row) cell = in.Read<int32_t>(*next++);
    }
  }
};

}  // namespace tarnwick::nrbf
