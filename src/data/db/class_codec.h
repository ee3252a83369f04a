#pragma once

#include "data/db/base_db.h"
#include "data/db/nrbf/collection_codecs.h"

namespace tarnwick::nrbf {

// A class that can be stored gives its name and lists its fields, once, for reading and writing both:
//
//   static constexpr std::string_view kClassName = "ItemData";
//   static void Fields(auto field) { field("Id", &ItemData::Id); ... }
//
// Both are part of the save's format. A field that a stream lacks keeps its initial value and a member that
// the class lacks is skipped, so fields may be added; they must never be renamed or change their type.
template <class T>
concept StoredClass = requires {
  T::kClassName;
};

template <StoredClass T>
struct Codec<T> {
  static TypeName Name() { return {std::string(T::kClassName), Library::Game}; }
  static DeclaredType Declared() { return Name().AsClass(); }

  static Value Write(Encoder& out, const T& object) {
    const Value self = out.Add({.kind = Node::Kind::Instance, .layout = Layout()});
    auto& values = out[self].values;
    values.reserve(Layout()->members.size());
    T::Fields([&](const char*, auto member) { values.push_back(out.Write(object.*member)); });
    if constexpr (kIsRecord) {
      const Value name = object.Name.empty() ? Value() : out.Write(object.Name);
      const Value version = out.Write(object.Version);
      values.insert(values.end(), {name, version, name, version});
    }
    return self;
  }

  static void Read(Decoder& in, const Value& value, T& object) {
    const Node& instance = in.Instance(value, *Layout());
    ForEachMember([&]<class Field, class Owner>(const char* name, Field Owner::*member) {
      if (const Value* stored = Decoder::FindMember(instance, name))
        Codec<Field>::Read(in, *stored, object.*member);
    });
  }

 private:
  static constexpr bool kIsRecord = std::is_base_of_v<BaseDB, T>;

  // A record's base fields come last, under two names each.
  static void ForEachMember(auto field) {
    T::Fields(field);
    if constexpr (kIsRecord) {
      field("_name", &BaseDB::Name);
      field("_version", &BaseDB::Version);
      field("BaseDB+_name", &BaseDB::Name);
      field("BaseDB+_version", &BaseDB::Version);
    }
  }

  static const auto& Layout() {
    static const auto layout = [] {
      std::vector<ClassLayout::Member> members;
      ForEachMember([&]<class Field, class Owner>(const char* name, Field Owner::*) {
        members.push_back({name, Codec<Field>::Declared()});
      });
      return Name().WithMembers(std::move(members));
    }();
    return layout;
  }
};

}  // namespace tarnwick::nrbf
