/*
 * Copies a document while filling in its parameters. Fill walks the values with the scope of names
 * known at that point; an object's `with` extends the scope for everything below it, and PutCopies
 * turns one object with `repeat` into several siblings. The `with`, `repeat` and `step` keys that
 * are worked out this way do not appear in the result.
 */
#include "pack/parameters.h"

#include <map>

#include "pack/error.h"

namespace pack {
namespace {

using Scope = std::map<std::string, Json, std::less<>>;

constexpr char kWithKey[] = "with";
constexpr char kRepeatKey[] = "repeat";
constexpr char kStepKey[] = "step";

Json Fill(const Json& value, const Scope& scope);

std::string AsText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// A string that is one parameter and nothing else takes that parameter's type.
Json Substitute(std::string_view text, const Scope& scope) {
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == '$') {
      // A name is made of letters and digits only, so "$i_x" reads the parameter `i`; braces set a
      // name off from letters that follow it.
      const std::size_t braces = text.substr(at + 1).starts_with('{') ? 1 : 0;
      const std::size_t start = at + 1 + braces;
      std::size_t end = start;
      while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
      if (const auto parameter = scope.find(text.substr(start, end - start)); parameter != scope.end()) {
        // With `i` at 2, "$i" gives the number 2, while "row$i" gives the string "row2".
        if (at == 0 && end + braces == text.size()) return parameter->second;
        result += AsText(parameter->second);
        at = end + braces;
        continue;
      }
    }
    result += text[at++];
  }
  return result;
}

// Parameters may be given in terms of outer ones and of each other.
Scope Extend(const Scope& outer, const Json& parameters) {
  Scope scope = outer;
  // The first pass sees only outer names, so `a: $a` can take the outer value of `a`. The second
  // lets neighbours see each other: with `n` at 3 outside, {a: $b, b: $n} is {a: $b, b: 3} after
  // the first pass and {a: 3, b: 3} after the second.
  for (const auto& [name, value] : parameters.items()) scope[name] = Fill(value, outer);
  for (const auto& [name, value] : parameters.items()) scope[name] = Fill(scope[name], scope);
  return scope;
}

// The scope of each copy that an object's `repeat` asks for.
std::vector<Scope> CopyScopes(const Json& object, const Scope& outer) {
  // The count or list may use the object's own `with`, but not `i`, which exists only once the
  // copies are known.
  const Json repeat = Fill(object[kRepeatKey], Extend(outer, object.value(kWithKey, Json::object())));
  if (!repeat.is_array() && !(repeat.is_number_integer() && repeat >= 0)) {
    throw Error(PlaceOf(object), "'repeat' takes a count or a list");
  }
  // A count of 0 or an empty list gives no copies, and the object vanishes from its parent.
  std::vector<Scope> scopes(repeat.is_array() ? repeat.size() : repeat.get<std::size_t>());
  for (std::size_t i = 0; i < scopes.size(); ++i) {
    scopes[i] = {{"i", i + 1}, {"i0", i}};
    if (!repeat.is_array()) continue;
    scopes[i]["item"] = repeat[i];
    // An item that is a map also gives each of its keys as a parameter, and these may use `i`,
    // `i0` and `item`.
    if (repeat[i].is_object()) scopes[i] = Extend(scopes[i], repeat[i]);
  }
  return scopes;
}

// Moves a copy's `pos` by its `step`, that many times.
void Advance(Json& copy, std::size_t times) {
  if (!copy.contains(kStepKey)) return;
  const Json step = copy[kStepKey];
  const Json start = copy.value("pos", Json::array({0, 0}));
  for (const Json& pair : {step, start}) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) {
      throw Error(PlaceOf(copy), "'step' and 'pos' take two numbers");
    }
  }
  // From a `pos` of [10, 0] with a `step` of [5, 2], the third copy is moved 2 times, to [20, 4].
  const auto along = [&](int axis) { return start[axis].get<double>() + step[axis].get<double>() * times; };
  copy.erase(kStepKey);
  copy["pos"] = {along(0), along(1)};
}

// A key that comes up again overrides the earlier one, which is how one copy of a row is set apart.
void Put(Json& object, const std::string& key, const Json& value) {
  Json& slot = object[key];
  if (slot.is_object() && value.is_object()) {
    slot.update(value, /*merge_objects=*/true);
  } else {
    slot = value;
  }
}

void PutCopies(Json& parent, const std::string& key, const Json& object, const Scope& outer) {
  const std::vector<Scope> scopes = CopyScopes(object, outer);
  for (std::size_t i = 0; i < scopes.size(); ++i) {
    Json copy = object;
    copy.erase(kRepeatKey);
    // The copy's own parameters go into its `with`, over any of the same name, so that the Fill
    // below finds them.
    for (const auto& [name, value] : scopes[i]) copy[kWithKey][name] = value;
    std::string name = AsText(Substitute(key, Extend(outer, copy[kWithKey])));
    // Copies need different keys or Put would merge them: "/slot$i" gives "/slot1" and "/slot2",
    // and a plain "/slot" gives "/slot#1" and "/slot#2".
    if (name == key) name += fmt::format("#{}", i + 1);
    copy = Fill(copy, outer);
    // This follows Fill because `step` and `pos` may themselves be written with parameters.
    Advance(copy, i);
    Put(parent, name, copy);
  }
}

Json FillObject(const Json& object, const Scope& scope) {
  Json filled = Json::object();
  for (const auto& [key, value] : object.items()) {
    if (key == kWithKey) continue;
    // Only keys that start with a slash are repeated; elsewhere `repeat` is a key like any other.
    if (key.starts_with('/') && value.contains(kRepeatKey)) {
      PutCopies(filled, key, value, scope);
    } else {
      Put(filled, AsText(Substitute(key, scope)), Fill(value, scope));
    }
  }
  return filled;
}

Json Fill(const Json& value, const Scope& scope) {
  if (value.is_string() && !scope.empty()) return Substitute(value.get_ref<const std::string&>(), scope);
  if (value.contains(kWithKey)) return FillObject(value, Extend(scope, value[kWithKey]));
  if (value.is_object()) return FillObject(value, scope);
  if (!value.is_array()) return value;
  Json list = Json::array();
  for (const Json& item : value) list.push_back(Fill(item, scope));
  return list;
}

}  // namespace

Json FillInParameters(const Json& document) { return Fill(document, {}); }

}  // namespace pack
