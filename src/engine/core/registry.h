#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The things of one sort that the program knows by name (component classes, kinds of asset). Each registers
// itself beside its own code while the program starts, and nothing changes after that.
template <class Entry>
class Registry {
 public:
  using Entries = std::map<std::string, Entry, std::less<>>;

  static bool Add(std::string name, Entry entry) { return Table().emplace(std::move(name), entry).second; }
  static const Entry* Find(std::string_view name) {
    const auto found = Table().find(name);
    return found == Table().end() ? nullptr : &found->second;
  }
  static const Entries& All() { return Table(); }

 private:
  static Entries& Table() {
    static Entries entries;
    return entries;
  }
};

}  // namespace engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)

// Adds an entry to Registry<Entry> while the program starts. For .cpp files, at namespace scope.
#define REGISTER(Entry, name, ...)                                           \
  [[maybe_unused]] static const bool ENGINE_JOIN(kRegistered, __COUNTER__) = \
      ::engine::Registry<Entry>::Add(name, __VA_ARGS__)
