/*
 * Plans a job for each font face: a face either ships its font file whole or, with `subset` set,
 * is cut down by HarfBuzz to the characters collected from the content and the code. The
 * collecting happens while planning, because the characters are part of the job's inputs and the
 * files they came from may have to be watched.
 */
#include <hb-subset.h>

#include "engine/text/utf8.h"
#include "pack/error.h"
#include "pack/plan.h"
#include "pack/steps.h"
#include "pack/yaml.h"

namespace pack {
namespace {

using Characters = std::set<char32_t>;

// Owns a HarfBuzz object and releases it with the destroy function given beside it.
template <class T>
using Held = std::unique_ptr<T, void (*)(T*)>;

bool CollectBeyondAscii(std::string_view text, Characters& characters) {
  bool found = false;
  while (!text.empty()) {
    const char32_t character = engine::TakeCharacter(text);
    // Plain ASCII is not collected, so a face that is cut down has none of it but the 'H' that
    // PlanFonts adds.
    if (character <= '~') continue;
    characters.insert(character);
    found = true;
  }
  return found;
}

// In code, only string literals hold anything but ASCII, and those that go to the log are never shown.
bool CollectFromCode(const std::string& code, Characters& characters) {
  bool found = false;
  // Each piece between semicolons is judged as a whole: of `Log::Info("ä"); label = "é"` only the
  // é is collected.
  for (const auto range : std::views::split(code, ';')) {
    const std::string_view statement(range.begin(), range.end());
    if (statement.find("Log::") == statement.npos) found |= CollectBeyondAscii(statement, characters);
  }
  return found;
}

// Every character that the content, or the code beside it, could show.
Characters CollectShownCharacters(Plan& plan) {
  Characters characters;
  for (const fs::path& root : plan.Roots()) {
    for (const fs::path& file : ListFiles(root, ".yaml")) CollectBeyondAscii(ReadFile(file), characters);
  }
  // The code is looked for beside the last root, which is the shared folder if there is one. A
  // file is watched even if its characters were known already.
  for (const fs::path& file : ListFiles(plan.Roots().back() / "../src", ".cpp")) {
    if (CollectFromCode(ReadFile(file), characters)) plan.Watch(file);
  }
  return characters;
}

std::string Subset(const std::string& file, unsigned index, const Characters& characters) {
  const Held<hb_blob_t> blob(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
  const Held<hb_face_t> face(hb_face_create(blob.get(), index), hb_face_destroy);
  const Held<hb_subset_input_t> input(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
  for (const char32_t character : characters) hb_set_add(hb_subset_input_unicode_set(input.get()), character);
  // With this table kept, HarfBuzz would also keep every glyph that a substitution could reach
  // from the characters.
  hb_set_add(hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG), HB_TAG('G', 'S', 'U', 'B'));
  hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_DESUBROUTINIZE);
  const Held<hb_face_t> subset(hb_subset_or_fail(face.get(), input.get()), hb_face_destroy);
  if (!subset) throw Error(file, "cannot be cut down to the characters in use");
  const Held<hb_blob_t> result(hb_face_reference_blob(subset.get()), hb_blob_destroy);
  unsigned size = 0;
  const char* bytes = hb_blob_get_data(result.get(), &size);
  // The copy is made before `result` releases the bytes.
  return {bytes, size};
}

}  // namespace

void PlanFonts(Plan& plan) {
  std::optional<Characters> shown;
  for (const Source& source : plan.Take("Fonts/Faces/", ".yaml")) {
    const Json face = ReadYaml(source.file);
    const std::string file = face.value("file", "");
    const std::string path = source.AssetPath();
    // A missing `file` key gives an empty path, which ends here as well.
    if (!fs::is_regular_file(file)) throw Error(PlaceOf(face), "there is no font file \"{}\"", file);
    if (!face.value("subset", false)) {
      plan.Add({.make = [=] { return std::vector<Asset>{{path, ReadFile(file)}}; }});
      continue;
    }
    // Scanned at most once, and not at all if no face asks for a subset.
    if (!shown) shown = CollectShownCharacters(plan);
    const unsigned index = face.value("index", 0);
    Characters characters = *shown;
    characters.insert('H');  // the game measures the face's capitals by it
    std::string inputs = fmt::format("font 1 {} {} {} {}", path, file, fs::file_size(file), index);
    // The set is ordered, so the same characters always give the same text and find the same cache
    // entry.
    for (const char32_t character : characters)
      inputs += fmt::format(" {:x}", static_cast<uint32_t>(character));
    plan.Add({inputs, [=] { return std::vector<Asset>{{path, Subset(file, index, characters)}}; }});
  }
}

}  // namespace pack
