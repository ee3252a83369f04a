#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/table.h"

// Declares the class cfg::folder::Class from its fields, a run of (type, Member, "json key"). Every
// field is a public member, and is required in the JSON. The class can be made empty, from all its fields in
// order, or from a JSON object.
#define CFG_RECORD(folder, Class, fields)                          \
  namespace cfg::folder {                                          \
  struct Class final : ConfigBean {                                \
    static constexpr int kTypeId = TypeIdOf(#folder "." #Class);   \
    CFG_EACH(CFG_DECLARE, fields)                                  \
    Class();                                                       \
    Class(CFG_DROP_COMMA(CFG_EACH(CFG_PARAMETER, fields)));        \
    explicit Class(const engine::Json& json);                      \
    static Class Deserialize##Class(const engine::Json& json);     \
    int GetTypeId() const override;                                \
    std::string ToString() const override;                         \
    void ForEachRecord(const RecordVisitor& visit) const override; \
  };                                                               \
  CFG_RECORD_BODIES(Class, fields)                                 \
  }

// Declares a row class like CFG_RECORD, and its table cfg::folder::TbClass.
#define CFG_TABLE(folder, Class, fields)                           \
  CFG_RECORD(folder, Class, fields)                                \
  namespace cfg::folder {                                          \
  struct Tb##Class final : Table<Class> {                          \
    static constexpr std::string_view kKey = #folder ".Tb" #Class; \
    explicit Tb##Class(const engine::Json& json);                  \
    ~Tb##Class() override;                                         \
  };                                                               \
  CFG_TABLE_BODIES(Class)                                          \
  }

// The functions are compiled once, by readers.cpp. Inline they would cost every file that reads a row
// seconds.
#ifdef CFG_DEFINE_READERS
#include "config/field.h"
#define CFG_RECORD_BODIES(Class, fields)                                                              \
  Class::Class() = default;                                                                           \
  Class::Class(CFG_DROP_COMMA(CFG_EACH(CFG_PARAMETER, fields)))                                       \
      : ConfigBean() CFG_EACH(CFG_INITIALISE, fields) {}                                              \
  Class::Class(const engine::Json& json){CFG_EACH(CFG_READ, fields)} Class Class::Deserialize##Class( \
      const engine::Json& json) {                                                                     \
    return Class(json);                                                                               \
  }                                                                                                   \
  int Class::GetTypeId() const { return kTypeId; }                                                    \
  std::string Class::ToString() const {                                                               \
    using field::ToText;                                                                              \
    std::string text = "{ ";                                                                          \
    CFG_EACH(CFG_PRINT, fields)                                                                       \
    return text + "}";                                                                                \
  }                                                                                                   \
  void Class::ForEachRecord(const RecordVisitor& visit) const { CFG_EACH(CFG_VISIT, fields) }
#define CFG_TABLE_BODIES(Class)                                         \
  Tb##Class::Tb##Class(const engine::Json& json) : Table(kKey, json) {} \
  Tb##Class::~Tb##Class() = default;
#else
#define CFG_RECORD_BODIES(...)
#define CFG_TABLE_BODIES(...)
#endif

// Walks a run of fields. A macro cannot call itself, so two take turns: each handles one field and leaves the
// other's name in front of the next. The name left over at the end is glued into one that means nothing.
#define CFG_EACH(STEP, fields) CFG_FINISH(STEP##_1 fields)
#define CFG_FINISH(...) CFG_GLUE_END(__VA_ARGS__)
#define CFG_GLUE_END(...) __VA_ARGS__##_END
#define CFG_DROP_COMMA(...) CFG_AFTER_FIRST(__VA_ARGS__)
#define CFG_AFTER_FIRST(first, ...) __VA_ARGS__

// What one field adds to each part of its class.
#define CFG_DECLARE(Type, Member, key) Type Member{};
#define CFG_DECLARE_1(...) CFG_DECLARE(__VA_ARGS__) CFG_DECLARE_2
#define CFG_DECLARE_2(...) CFG_DECLARE(__VA_ARGS__) CFG_DECLARE_1
#define CFG_DECLARE_1_END
#define CFG_DECLARE_2_END

#define CFG_PARAMETER(Type, Member, key) , Type Member
#define CFG_PARAMETER_1(...) CFG_PARAMETER(__VA_ARGS__) CFG_PARAMETER_2
#define CFG_PARAMETER_2(...) CFG_PARAMETER(__VA_ARGS__) CFG_PARAMETER_1
#define CFG_PARAMETER_1_END
#define CFG_PARAMETER_2_END

#define CFG_INITIALISE(Type, Member, key) , Member(std::move(Member))
#define CFG_INITIALISE_1(...) CFG_INITIALISE(__VA_ARGS__) CFG_INITIALISE_2
#define CFG_INITIALISE_2(...) CFG_INITIALISE(__VA_ARGS__) CFG_INITIALISE_1
#define CFG_INITIALISE_1_END
#define CFG_INITIALISE_2_END

#define CFG_READ(Type, Member, key) field::Read(json[key], key, Member);
#define CFG_READ_1(...) CFG_READ(__VA_ARGS__) CFG_READ_2
#define CFG_READ_2(...) CFG_READ(__VA_ARGS__) CFG_READ_1
#define CFG_READ_1_END
#define CFG_READ_2_END

#define CFG_PRINT(Type, Member, key) text.append(#Member ":").append(ToText(Member)).append(",");
#define CFG_PRINT_1(...) CFG_PRINT(__VA_ARGS__) CFG_PRINT_2
#define CFG_PRINT_2(...) CFG_PRINT(__VA_ARGS__) CFG_PRINT_1
#define CFG_PRINT_1_END
#define CFG_PRINT_2_END

#define CFG_VISIT(Type, Member, key) field::VisitRecords(Member, visit);
#define CFG_VISIT_1(...) CFG_VISIT(__VA_ARGS__) CFG_VISIT_2
#define CFG_VISIT_2(...) CFG_VISIT(__VA_ARGS__) CFG_VISIT_1
#define CFG_VISIT_1_END
#define CFG_VISIT_2_END
