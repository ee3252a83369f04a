/*
 * Packs small sources from a content folder and reads the results back through the engine. Most
 * tests write their files, call Pack to plan, build and mount them, and then load sprites,
 * documents or text from the package. The last ones damage a package or its manifest, or read a
 * large asset in pieces. The cache and package folders stay in place between calls of Pack in one
 * test, which the repacking test depends on.
 */
#include <gmock/gmock.h>

#include "engine/assets/content_check.h"
#include "engine/assets/package.h"
#include "engine/render/atlas.h"
#include "engine/scene/fields.h"
#include "pack/cache.h"
#include "pack/package_writer.h"
#include "pack/steps.h"
#include "pack/yaml.h"
#include "support/engine_test.h"

namespace pack {
namespace {

using engine::Assets;
using engine::Sprite;
using engine::Vec2;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The tones run from light to dark. The fixture's constructor writes these ramps into the content
// of each test, so drawings can name red or blue without defining them.
constexpr char kPalette[] = R"(<svg>
  <ramp name="ink" tones="#000"/><ramp name="red" tones="#f88 #f00 #800"/><ramp name="blue" tones="#88f #00f #008"/>
</svg>)";

class Badge : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("sprite", sprite); }

  engine::SpritePtr sprite;
};
REGISTER_COMPONENT(Badge);

// The pixel at a point of the sprite's sheet (y down, as it was drawn), as "rrggbbaa".
std::string PixelAt(const Sprite& sprite, Vec2 point) {
  // Bounds have y up and the point has y down, so the two y values are added: with the top at 11,
  // a point at -11 gives fraction 0. The fraction then picks a place within the sprite's part of
  // the page.
  const Vec2 fraction = Vec2(point.x - sprite.bounds.min.x, point.y + sprite.bounds.max.y) / sprite.Size();
  const engine::Texture& page = *sprite.texture;
  const glm::ivec2 pixel((sprite.uv.min + fraction * sprite.uv.Size()) * Vec2(page.width, page.height));
  const engine::PixelBytes bytes = engine::ReadAllPixels(page);
  const std::span unsignedBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return fmt::format("{:02x}", fmt::join(unsignedBytes.subspan(4 * (pixel.y * page.width + pixel.x), 4), ""));
}

// The argument is a copy, so the caller's document keeps its places. Scalars end the recursion.
Json WithoutPlaces(Json json) {
  if (json.is_object()) json.erase(kPlaceKey);
  if (json.is_structured()) {
    for (Json& item : json) item = WithoutPlaces(item);
  }
  return json;
}

class PackTest : public test::EngineTest {
 public:
  PackTest() { Write("Art/palette.svg", kPalette); }

  fs::path PackageFolder() const { return DataFolder() / "package"; }
  void Write(const std::string& path, std::string_view text) {
    WriteFile(DataFolder() / "content" / path, text);
  }

  void Pack() {
    Plan plan(DataFolder() / "content");
    PlanEverything(plan);
    WritePackage(plan, Cache(DataFolder() / "cache"), PackageFolder());
    Assets().Mount(std::make_shared<engine::Package>(PackageFolder()));
  }

  std::string Composed(const std::string& path) {
    return WithoutPlaces(Json::parse(Assets().Read(path))).dump();
  }
};

TEST_F(PackTest, SolidsAreShadedClippedAndInkedInEachVariant) {
  Write("Art/shapes.svg", R"(<svg><g id="block" contour="20">
    <rect width="100" height="100" solid="red"><rect x="60" y="40" width="200" height="10" fill="white"/></rect>
  </g></svg>)");
  Write("Skeleton/Toy/parts.svg",
        R"(<svg raster="1"><use id="block_{n}" href="#block" x="200" variants="red blue"/></svg>)");
  Pack();

  const auto red = Assets().Load<Sprite>("Skeleton/Toy/Parts/block_1");
  // The square lies at 200 to 300; half of the contour of 20 falls outside it, and one unit of
  // margin is added: 200 - 10 - 1 = 189. Heights are turned over, so the lower edge is -111.
  EXPECT_EQ(red->bounds.min, Vec2(189, -111));
  EXPECT_EQ(red->bounds.max, Vec2(311, 11));
  EXPECT_EQ(PixelAt(*red, {250, 6}), "ff8888ff");
  EXPECT_EQ(PixelAt(*red, {250, 50}), "ff0000ff");
  EXPECT_EQ(PixelAt(*red, {250, 92}), "880000ff");
  // The white bar would reach 460 but is clipped to the square at 300, so at 307 there is only the
  // contour.
  EXPECT_EQ(PixelAt(*red, {280, 45}), "ffffffff");
  EXPECT_EQ(PixelAt(*red, {307, 45}), "000000ff");
  EXPECT_EQ(PixelAt(*Assets().Load<Sprite>("Skeleton/Toy/Parts/block_2"), {250, 92}), "000088ff");
}

TEST_F(PackTest, BoxesKeepTheirUnitsAtAnyRasterAndPixelsArePremultiplied) {
  Write("Atlas/Kit/kit.svg", R"(<svg>
    <rect id="veil" box="80 40" slice="1 2 3 4" raster="0.25" x="-40" y="-20" width="80" height="40" fill="red" opacity=".5"/>
    <circle id="dot" box="100" fit="10" cx="500" r="2" fill="blue"/>
  </svg>)");
  Write("Image/Kit/sky.svg",
        R"(<svg viewBox="0 0 400 200"><rect width="400" height="200" fill="blue"/></svg>)");
  Pack();

  const auto veil = Assets().Load<Sprite>("Kit/veil");
  EXPECT_EQ(veil->Size(), Vec2(80, 40));
  EXPECT_EQ(veil->border, (engine::Insets{1, 2, 3, 4}));
  // The point lies 2 units outside the box. Red at half opacity is stored already multiplied, as
  // 80 and not ff.
  EXPECT_EQ(PixelAt(*veil, {-42, -22}), "80000080") << "the edge is repeated around the sprite";
  EXPECT_EQ(PixelAt(*Assets().Load<Sprite>("Kit/dot"), {35, 0}), "0000ffff");
  const auto sky = Assets().Load<Sprite>("Image/Kit/sky");
  // An image has its texture to itself, here at 0.75 pixels to a unit: 400 becomes 300.
  EXPECT_EQ(sky->texture->width, 300);
  EXPECT_EQ(sky->uv.Size(), Vec2(1, 1));
}

// Sprites that a screen draws without the rest of their atlas go on pages of their own, no larger than they
// need.
TEST_F(PackTest, SpritesOfANamedPageSharePagesOfTheirOwn) {
  Write("Atlas/Kit/kit.svg", R"(<svg raster="1">
    <rect id="board" box="400" x="-200" y="-200" width="400" height="400" fill="blue"/>
    <rect id="frame_{n}" variants="red blue" box="40" page="frames" x="-20" y="-20" width="40" height="40" solid="red"/>
    <rect id="chip" box="40" x="-20" y="-20" width="40" height="40" fill="red"/>
  </svg>)");
  Pack();
  const auto board = Assets().Load<Sprite>("Kit/board"), chip = Assets().Load<Sprite>("Kit/chip");
  const auto red = Assets().Load<Sprite>("Kit/frame_1"), blue = Assets().Load<Sprite>("Kit/frame_2");
  EXPECT_EQ(board->texture, chip->texture);
  EXPECT_EQ(red->texture, blue->texture);
  EXPECT_NE(red->texture, board->texture);
  // Two frames of 40 with 2 pixels on each side take 44 * 44 each. Twice that area is allowed for
  // packing, far below the 400 * 400 that the board alone would need.
  EXPECT_LE(red->texture->width * red->texture->height, 2 * 44 * 44 * 2);
  EXPECT_EQ(PixelAt(*red, {0, 0}), "ff0000ff");
  EXPECT_EQ(PixelAt(*blue, {0, 0}), "0000ffff");
  EXPECT_EQ(PixelAt(*chip, {0, 0}), "ff0000ff");
}

TEST_F(PackTest, ChangingASharedDrawingRepacksOnlyTheAtlasThatUsesIt) {
  Write("Art/dot.svg", R"(<svg><circle id="dot" r="9" fill="red"/></svg>)");
  Write("Atlas/User/a.svg", R"(<svg><use id="dot" href="#dot"/></svg>)");
  Write("Atlas/Other/b.svg", R"(<svg><circle r="9" fill="red"/></svg>)");
  Pack();
  Write("Art/dot.svg", R"(<svg><circle id="dot" r="9" fill="blue"/></svg>)");
  Pack();
  EXPECT_EQ(PixelAt(*Assets().Load<Sprite>("User/dot"), {0, 0}), "0000ffff");
  // The cache holds the first User atlas, the second one and the Other atlas, which did not
  // change. The package keeps only the two bundles in use.
  EXPECT_EQ(ListFiles(DataFolder() / "cache").size(), 3U);
  EXPECT_EQ(ListFiles(PackageFolder(), ".bundle").size(), 2U);
}

TEST_F(PackTest, DocumentsOverrideWhatTheyUseAndFillInParameters) {
  Write("Styles/kit.yaml",
        "Label: {with: {text: OK, n: 7}, Text: {text: $text, size: $n, tags: [a, b]}, Shadow: {}}");
  Write("Base.yaml", "/A: {use: Label}\n/B: {id: '12', code: 007, ratio: .5}");
  // The given text goes through the parameters of the style: n falls back to 7, while x is unknown
  // and stays as written. A list replaces the old one, and null removes a part.
  Write("Use.yaml", "use: Base\n/C: {}\n/A: {with: {text: Buy $n$x}, Text: {tags: [c]}, Shadow: null}");
  // The first entry becomes S1 and S2, the second moved by one step, and the later /S2 adds to the
  // generated one. A repeated name without $i gets # and a number.
  Write("Row.yaml",
        "/S$i: {repeat: 2, pos: [1, 1], step: [10, 0]}\n/S2: {on: true}\n/T: {repeat: [{v: 1}, {v: x}], v: "
        "$v}");
  Pack();
  EXPECT_EQ(Composed("Use"), R"({"/A":{"Text":{"text":"Buy 7$x","size":7,"tags":["c"]}},)"
                             R"("/B":{"id":"12","code":"007","ratio":0.5},"/C":{}})");
  EXPECT_EQ(
      Composed("Row"),
      R"({"/S1":{"pos":[1.0,1.0]},"/S2":{"pos":[11.0,1.0],"on":true},"/T#1":{"v":1},"/T#2":{"v":"x"}})");
}

TEST_F(PackTest, AnotherFileIsDrawnWholeWithItsOwnRampsAndDefinitions) {
  Write("Skeleton/Imp/parts.svg", R"(<svg><ramp name="skin" tones="#0f0"/>
    <defs><rect id="limb" width="20" height="20" fill="skin"/></defs>
    <use id="left" href="#limb"/><use id="right" href="#limb" x="20"/></svg>)");
  Write("Image/still.svg", R"(<svg viewBox="0 0 80 20"><use href="Skeleton/Imp/parts.svg" x="40"/></svg>)");
  Pack();
  const auto still = Assets().Load<Sprite>("Image/still");
  // The limb in defs is drawn only where it is used, and the whole file is shifted by 40: nothing
  // at 10, the left limb from 40 to 60, the right one from 60 to 80.
  EXPECT_EQ(PixelAt(*still, {10, 10}), "00000000");
  EXPECT_EQ(PixelAt(*still, {50, 10}), "00ff00ff");
  EXPECT_EQ(PixelAt(*still, {70, 10}), "00ff00ff");
}

TEST_F(PackTest, FaultySourcesAreReportedWithFileAndLine) {
  const std::vector<std::array<std::string, 3>> cases = {
      {"a.yaml", "x: 1\ny: {use: Nothing}", "no style or template 'Nothing'"},
      {"a.yaml", "x: 1\ny: {use: a}", "uses itself"},
      {"a.yaml", "x: 1\nx: 2", "given twice"},
      {"a.yaml", "x: 1\ny: {Button: null}", "no 'Button' to remove"},
      {"a.yaml", "x: 1\ny: a: b", "illegal map value"},
      {"a.svg", "<svg>\n<use href='#nothing'/></svg>", "no drawing 'nothing'"},
      {"a.svg", "<svg>\n<use href='nothing.svg'/></svg>", "no file 'nothing.svg'"},
      {"a.svg", "<svg>\n<use href='a.svg'/></svg>", "refers to itself"},
      {"a.svg", "<svg>\n<circle r='5' solid='golf'/></svg>", "no colour 'golf'"},
      {"a.svg", "<svg>\n<g id='a'/></svg>", "draws nothing"},
      {"a.svg", "<svg>\n<g id='a'><use href='#b'/></g><g id='b'><use href='#a'/></g></svg>",
       "refers to itself"},
      {"a.svg", "<svg>\n<g></svg>", "mismatch"}};
  for (const auto& [file, text, message] : cases) {
    Write(file, text);
    EXPECT_THAT([&] { Pack(); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr(file + ":2: "), HasSubstr(message))));
    // A faulty file left behind could make the next case fail for the wrong reason.
    fs::remove(DataFolder() / "content" / file);
  }
}

TEST_F(PackTest, TheCheckNamesEachFaultyTemplatesLine) {
  Write("Prefab/A.yaml", "tag: a\n/Child: {Gizmo: {}}");
  Write("Prefab/B.yaml", "tag: b\nBadge: {sprite: Kit/nothing}");
  Write("Prefab/C.yaml", "tag: c\nBadge: {spite: 1}");
  // Packing accepts these three files; the unknown component, the missing sprite and the misspelt
  // field come to light only in CheckContent.
  Pack();
  const std::vector<std::string> faults = engine::CheckContent();
  EXPECT_THAT(faults, Contains(AllOf(HasSubstr("Prefab/A.yaml:2"), HasSubstr("Gizmo"))));
  EXPECT_THAT(faults, Contains(AllOf(HasSubstr("Prefab/B.yaml:2"), HasSubstr("Kit/nothing"))));
  EXPECT_THAT(faults, Contains(AllOf(HasSubstr("Prefab/C.yaml:2"), HasSubstr("spite"))));
}

TEST_F(PackTest, AnyDamageToAPackageGivesAMessageNamingTheFile) {
  const std::string text = "The quick brown fox jumps over the lazy dog.";
  Write("note.txt", text);
  Pack();
  for (const fs::path& file : ListFiles(PackageFolder())) {
    const std::string sound = ReadFile(file);
    // Damage comes as an empty file, a file cut in half, and one copy for each byte with its top
    // bit flipped, so no byte may go unchecked.
    std::vector<std::string> damaged{"", sound.substr(0, sound.size() / 2)};
    for (std::size_t i = 0; i < sound.size(); ++i) damaged.emplace_back(sound)[i] ^= '\x80';
    for (const std::string& bytes : damaged) {
      WriteFile(file, bytes);
      // Opening is inside the expectation because damage may be noticed there or only on reading.
      EXPECT_THAT([&] { engine::Package(PackageFolder()).Read("note.txt"); },
                  ThrowsMessage<engine::ContentError>(HasSubstr(file)));
      EXPECT_THAT([&] { engine::Package(PackageFolder()).ReadInPieces("note.txt", [](std::string_view) {}); },
                  ThrowsMessage<engine::ContentError>(HasSubstr(file)));
    }
    fs::remove(file);
    EXPECT_THAT([&] { engine::Package{PackageFolder()}; },
                ThrowsMessage<engine::ContentError>(HasSubstr(file)));
    // Put back so that the next file is the only one damaged and the last read succeeds.
    WriteFile(file, sound);
  }
  EXPECT_EQ(engine::Package(PackageFolder()).Read("note.txt"), text);
}

TEST_F(PackTest, ALargeAssetReadInPiecesIsTheSameAsReadWhole) {
  std::string text;
  // Numbered lines make lost or swapped pieces visible. The product is 64 bits wide because line *
  // line passes the range of int before 3 MiB are reached.
  for (int line = 0; text.size() < (3 << 20); ++line)
    text += fmt::format("line {} of many, {}\n", line, int64_t{line} * line);
  Write("long.txt", text);
  Pack();
  const engine::Package package(PackageFolder());
  std::vector<std::string> pieces;
  package.ReadInPieces("long.txt", [&](std::string_view piece) { pieces.emplace_back(piece); });
  EXPECT_GT(pieces.size(), 2U);
  EXPECT_EQ(fmt::format("{}", fmt::join(pieces, "")), text);
}

TEST(PackageManifestTest, RefusesFileNamesAndRangesThatLeadElsewhere) {
  const std::string hash = engine::ContentHash("");
  // The first bundle has a path in place of a hash. In the second, 8 plus the largest 64-bit
  // number wraps round to 7, which would seem to fit into 9 bytes.
  for (const engine::Bundle& bundle :
       {engine::Bundle{"a", "../../../../../../../../../../ab", 9}, {"b", hash, 9, {{"x", 8, ~0ULL}}}}) {
    const std::string text = engine::PackageManifest{{bundle}}.ToText();
    // The checksum passed in matches the text, so only the contents can be the reason for refusal.
    EXPECT_THROW(engine::PackageManifest::Parse(text, engine::ContentHash(text)), engine::PackageError);
  }
}

}  // namespace
}  // namespace pack
