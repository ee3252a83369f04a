#pragma once

#include <yaml-cpp/yaml.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pack/tables_formula.h"

namespace pack::tables {

// A YAML node that knows its file, so that a fault can say where it is.
struct Source {
  std::string file;
  YAML::Node node;

  Source At(const YAML::Node& other) const { return {file, other}; }
  Source operator[](const std::string& key) const { return At(node[key]); }
  [[noreturn]] void Fail(const std::string& message) const;
};

// The names that formulas can use at one place in the sources, and the expansion of what is written there.
// A name is worked out when it is first used, so definitions may stand in any order.
class Scope {
 public:
  using Visitor = std::function<void(Scope&)>;

  explicit Scope(Scope* outer = nullptr) : _outer(outer) {}

  // Adds every name of a YAML map, if there is one.
  void Define(const Source& names);
  void Bind(const std::string& name, std::shared_ptr<const Value> value);
  void Bind(const std::string& name, const Value& value) { Bind(name, std::make_shared<const Value>(value)); }

  // The value of a node, with its formulas evaluated and the repeated elements of its lists written out.
  Value Expand(const Source& source);

  // Calls `visit` once for each combination of the `for` of a YAML map that passes its `if`, with a scope
  // that holds those names and its `let`.
  void Repeat(const Source& source, const Visitor& visit);
  static bool IsDirective(const std::string& key) { return key == "for" || key == "let" || key == "if"; }

  // The whole numbers of a range "first..last", whose ends are formulas, or of a single formula.
  std::vector<int> Range(const Source& source, const std::string& text);

 private:
  struct Name {
    Source source;
    std::shared_ptr<const Value> value;
    bool isBeingExpanded = false;
  };

  const Value& Find(const std::string& name);
  Value Evaluate(const Source& source, const std::string& formula);
  Value ExpandScalar(const Source& source);
  Value ExpandList(const Source& source);
  Value ExpandRecord(const Source& source);
  std::string Interpolate(const Source& source);
  Value LoopValues(const Source& source);
  void Loop(const Source& loops, const YAML::const_iterator& loop, const Visitor& visit);

  Scope* _outer;
  std::map<std::string, Name> _names;
};

}  // namespace pack::tables
