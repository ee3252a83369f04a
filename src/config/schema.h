#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/field.h"
#include "config/table.h"

// Declares the class cfg::folder::Class from its fields, each written as (type, Member, "json key"). Every
// field is a public member, and is required in the JSON. The class can be made empty, from all its fields in
// order, or from a JSON object.
#define CFG_RECORD(folder, Class, ...)                                                                 \
  namespace cfg::folder {                                                                              \
  struct Class final : ConfigBean {                                                                    \
    static constexpr int kTypeId = TypeIdOf(#folder "." #Class);                                       \
    CFG_EACH(CFG_DECLARE, __VA_ARGS__)                                                                 \
    Class() = default;                                                                                 \
    Class(CFG_DROP_COMMA(CFG_EACH(CFG_PARAMETER, __VA_ARGS__)))                                        \
        : ConfigBean() CFG_EACH(CFG_INITIALISE, __VA_ARGS__) {}                                        \
    explicit Class(const engine::Json& json) { CFG_EACH(CFG_READ, __VA_ARGS__) }                       \
    static Class Deserialize##Class(const engine::Json& json) { return Class(json); }                  \
    int GetTypeId() const override { return kTypeId; }                                                 \
    std::string ToString() const override {                                                            \
      using field::ToText;                                                                             \
      std::string text = "{ ";                                                                         \
      CFG_EACH(CFG_PRINT, __VA_ARGS__)                                                                 \
      return text + "}";                                                                               \
    }                                                                                                  \
    void ForEachRecord(const RecordVisitor& visit) const override { CFG_EACH(CFG_VISIT, __VA_ARGS__) } \
  };                                                                                                   \
  }

// Declares a row class like CFG_RECORD, and its table cfg::folder::TbClass.
#define CFG_TABLE(folder, Class, ...)                                   \
  CFG_RECORD(folder, Class, __VA_ARGS__)                                \
  namespace cfg::folder {                                               \
  struct Tb##Class final : Table<Class> {                               \
    static constexpr std::string_view kKey = #folder ".Tb" #Class;      \
    explicit Tb##Class(const engine::Json& json) : Table(kKey, json) {} \
  };                                                                    \
  }

// What one field adds to each part of its class.
#define CFG_DECLARE(Type, Member, key) Type Member{};
#define CFG_PARAMETER(Type, Member, key) , Type Member
#define CFG_INITIALISE(Type, Member, key) , Member(std::move(Member))
#define CFG_READ(Type, Member, key) field::Read(json[key], key, Member);
#define CFG_PRINT(Type, Member, key) text.append(#Member ":").append(ToText(Member)).append(",");
#define CFG_VISIT(Type, Member, key) field::VisitRecords(Member, visit);

// Applies a macro to each of up to 40 fields. A macro cannot call itself, so each step leaves the next one
// unexpanded, and the rescans pick it up.
#define CFG_EACH(macro, ...) CFG_RESCAN_40(CFG_STEP(macro, __VA_ARGS__))
#define CFG_STEP(macro, first, ...) macro first __VA_OPT__(CFG_NEXT_STEP CFG_CALL(macro, __VA_ARGS__))
#define CFG_NEXT_STEP() CFG_STEP
#define CFG_CALL(...) ()(__VA_ARGS__)
#define CFG_RESCAN_40(...) CFG_RESCAN_13(CFG_RESCAN_13(CFG_RESCAN_13(__VA_ARGS__)))
#define CFG_RESCAN_13(...) CFG_RESCAN_4(CFG_RESCAN_4(CFG_RESCAN_4(__VA_ARGS__)))
#define CFG_RESCAN_4(...) CFG_RESCAN(CFG_RESCAN(CFG_RESCAN(__VA_ARGS__)))
#define CFG_RESCAN(...) __VA_ARGS__
#define CFG_DROP_COMMA(...) CFG_AFTER_FIRST(__VA_ARGS__)
#define CFG_AFTER_FIRST(first, ...) __VA_ARGS__
