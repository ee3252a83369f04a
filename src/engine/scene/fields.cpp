/*
 * Converts content values into plain types and carries out the parts of Fields that need no
 * template. Reading notes each member that a Describe asks for, so that leftovers can be refused.
 * Copying runs Describe on the source and then on the target, pairing fields by position alone.
 */
#include "engine/scene/fields.h"

#include <fmt/format.h>

namespace engine {
namespace {

template <size_t Count>
std::array<float, Count> ReadNumbers(const Json& json) {
  // Checked before any element is read, so a list of three for an Insets is refused rather than
  // padded.
  if (!json.IsNumber() && (!json.IsArray() || json.Items().size() != Count)) {
    throw ContentError(fmt::format("expected one number or a list of {}", Count));
  }
  std::array<float, Count> numbers{};
  for (size_t i = 0; i < Count; ++i) numbers[i] = (json.IsNumber() ? json : json[i]).Float();
  return numbers;
}

}  // namespace

void ReadValue(const Json& json, bool& value) { value = json.Bool(); }

void ReadValue(const Json& json, int& value) { value = json.Int(); }

void ReadValue(const Json& json, float& value) { value = json.Float(); }

void ReadValue(const Json& json, std::string& value) {
  value = json.IsNumber() ? fmt::to_string(json.Number()) : json.String();
}

void ReadValue(const Json& json, Vec2& value) {
  const auto [x, y] = ReadNumbers<2>(json);
  value = {x, y};
}

void ReadValue(const Json& json, Insets& value) {
  const auto [left, top, right, bottom] = ReadNumbers<4>(json);
  value = {left, top, right, bottom};
}

void ReadValue(const Json& json, Color& value) {
  const auto color = Color::Parse(json.String());
  if (!color) throw ContentError(fmt::format("\"{}\" is not a colour", json.String()));
  value = *color;
}

Fields::Fields(const Json& json, const SceneObject* host) : _mode(Mode::Read), _json(&json), _host(host) {
  if (!json.IsObject()) throw ContentError("expected named fields, or {} for none");
}

void Fields::Copy(Component& source, Component& target, const Copies& copies) {
  Fields fields(Mode::Gather, &copies);
  source.Describe(fields);
  // The same object goes on to the target because it holds the gathered addresses: the target's
  // third field is assigned from the third address. The source must stay unchanged until then.
  fields._mode = Mode::Copy;
  target.Describe(fields);
}

void Fields::Fail(std::string_view name, std::string_view problem) const {
  const std::string_view place = _json->Place();
  throw ContentError(fmt::format("{}{}{}: {}", place, place.empty() ? "" : ": ", name, problem));
}

void Fields::RejectUnread() const {
  for (const Json& member : _json->Items()) {
    // Compares addresses, not names, since ReadField stored pointers to these very members.
    if (std::ranges::find(_read, &member) == _read.end()) Fail(member.Key(), "there is no such field");
  }
}

}  // namespace engine
