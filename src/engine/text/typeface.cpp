/*
 * Answers questions about one font file through HarfBuzz. The constructor prepares the font, the
 * unit and the middle, on which the later answers rest. Queries go through GlyphOf and scale font
 * units to ems by _unit; boxes and outlines are also lowered by _middle. Kerning results are kept
 * per pair, since shaping is the costly way to get them.
 */
#include "engine/text/typeface.h"

#include <hb-ot.h>
#include <hb.h>

namespace engine {
namespace {

constexpr int kStepsPerCurve = 8;

template <class T>
using Held = std::unique_ptr<T, void (*)(T*)>;

std::vector<Segment>& SegmentsOf(void* data) { return *static_cast<std::vector<Segment>*>(data); }

void AddLine(hb_draw_funcs_t*, void* data, hb_draw_state_t* pen, float x, float y, void*) {
  SegmentsOf(data).push_back({{pen->current_x, pen->current_y}, {x, y}});
}

// Quadratic curves arrive here too: HarfBuzz raises them to cubic ones when no function is set for
// them.
void AddCurve(hb_draw_funcs_t*, void* data, hb_draw_state_t* pen, float x1, float y1, float x2, float y2,
              float x, float y, void*) {
  const Vec2 a(pen->current_x, pen->current_y), b(x1, y1), c(x2, y2), d(x, y);
  Vec2 from = a;
  // The last step has t = 1 and s = 0, so the final piece ends exactly on d and the next one joins
  // without a gap.
  for (int step = 1; step <= kStepsPerCurve; ++step) {
    const float t = static_cast<float>(step) / kStepsPerCurve;
    const float s = 1 - t;
    const Vec2 to = a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
    SegmentsOf(data).push_back({std::exchange(from, to), to});
  }
}

}  // namespace

REGISTER_ASSET(Typeface, "Fonts/Faces/");

AssetPtr<Typeface> Typeface::Load(const std::string& path) {
  return std::make_shared<Typeface>(Assets().Read(path), path);
}

Typeface::Typeface(std::string bytes, const std::string& path)
    : _bytes(std::move(bytes)), _font(nullptr, hb_font_destroy) {
  // The blob only points into _bytes, which must stay unchanged as long as the font lives. _bytes
  // is declared before _font and so is destroyed after it.
  const Held<hb_blob_t> blob(
      hb_blob_create(_bytes.data(), _bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr),
      hb_blob_destroy);
  const Held<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
  // HarfBuzz gives an empty face, not an error, for data it can't read, so the glyph count is what
  // tells.
  if (hb_face_get_glyph_count(face.get()) == 0) throw ContentError(path + ": not a font file");
  // The font holds its own reference to the face, and the face to the blob, so the local holders
  // may let go.
  _font.reset(hb_font_create(face.get()));
  _unit = 1.f / hb_face_get_upem(face.get());
  hb_position_t capHeight = 0;
  hb_ot_metrics_get_position_with_fallback(_font.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
  // Bounds subtracts _middle, which is still 0 here, so the top of the H is measured from the
  // baseline.
  _middle = Has('H') ? Bounds('H').max.y / 2 : capHeight * _unit / 2;
}

// Glyph 0 is the font's "missing" sign, so it serves both as the answer for an unknown character
// and as the test in Has.
uint32_t Typeface::GlyphOf(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_font.get(), character, &glyph) ? glyph : 0;
}

bool Typeface::Has(char32_t character) const { return GlyphOf(character) != 0; }

float Typeface::Advance(char32_t character) const {
  return hb_font_get_glyph_h_advance(_font.get(), GlyphOf(character)) * _unit;
}

float Typeface::Kerning(char32_t left, char32_t right) const {
  // The 0 stored first remains the answer when the pair turns out not to be comparable below.
  const auto [entry, isNew] = _kerning.try_emplace(uint64_t{left} << 32 | right, 0.f);
  if (!isNew) return entry->second;
  const Held<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
  const uint32_t pair[] = {left, right};
  hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  hb_shape(_font.get(), buffer.get(), nullptr, 0);
  unsigned count = 0;
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  // A ligature or a substituted left glyph has another advance, which would pass for kerning. With
  // 1000 units to the em, a left advance of 600 alone and 540 in the pair gives -0.06.
  const bool unchanged =
      count == 2 && hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint == GlyphOf(left);
  if (unchanged) entry->second = positions[0].x_advance * _unit - Advance(left);
  return entry->second;
}

Rect Typeface::Bounds(char32_t character) const {
  hb_glyph_extents_t extents{};
  hb_font_get_glyph_extents(_font.get(), GlyphOf(character), &extents);
  const Vec2 topLeft = Vec2(extents.x_bearing, extents.y_bearing) * _unit - Vec2(0, _middle);
  // HarfBuzz counts height downward from the top, so it is negative, and adding it to the top left
  // gives the lower corner.
  return {topLeft + Vec2(0, extents.height * _unit), topLeft + Vec2(extents.width * _unit, 0)};
}

std::vector<Segment> Typeface::Outline(char32_t character) const {
  const Held<hb_draw_funcs_t> pen(hb_draw_funcs_create(), hb_draw_funcs_destroy);
  hb_draw_funcs_set_line_to_func(pen.get(), AddLine, nullptr, nullptr);
  hb_draw_funcs_set_cubic_to_func(pen.get(), AddCurve, nullptr, nullptr);
  std::vector<Segment> segments;
  hb_font_get_glyph_shape(_font.get(), GlyphOf(character), pen.get(), &segments);
  for (Segment& segment : segments) {
    for (Vec2* end : {&segment.from, &segment.to}) *end = *end * _unit - Vec2(0, _middle);
  }
  return segments;
}

}  // namespace engine
