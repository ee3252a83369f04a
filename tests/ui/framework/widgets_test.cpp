/*
 * Checks the small UI widgets one at a time: buttons, texts, the root's scaling, and the time and
 * language helpers. Most tests spawn a node from JSON under the popup layer, act on it with taps
 * or setters, and read back what it shows. Button listeners append words to one string, so a
 * single comparison covers which of them ran, how often and in what order. Others read the real
 * templates and language texts, so a change of content can fail them too.
 */
#include "data/hubs/setting_hub.h"
#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/language_utility.h"
#include "shell/audio_manager.h"
#include "shell/color_config.h"
#include "ui/framework/color_text.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/qb_text_helper.h"
#include "ui/framework/rich_text.h"
#include "ui/ui_test.h"

namespace tarnwick {
namespace {

using Int_Extension::GetLanguage;
using Int_Extension::ToLanguage;

// A text with one slot, filled below by a number or by another text.
constexpr int kUnlocksAtLevel = 2078;
constexpr int kFillEverySlot = 2088;

class WidgetsTest : public test::UiTest {
 public:
  ObjectHandle Add(std::string_view json) { return Spawn(json, Ui().GetUIParent(WindowLayer::POP)); }

  void First() { heard += "first "; }
  void Second() { heard += "second "; }

  std::string heard;
};

TEST_F(WidgetsTest, AButtonCallsEachListenerOnceNewestFirst) {
  const auto button = Add(R"({"size": 100, "Image": {}, "QbButton": {}})")->Get<QbButton>();
  button->AddListener({this, &WidgetsTest::First});
  button->AddListener({this, &WidgetsTest::Second});
  // A repeated listener is ignored and keeps its place. The list stays First, Second and is walked
  // from the end; had First moved to the end, it would be heard before Second.
  button->AddListener({this, &WidgetsTest::First});
  Tap(button->Host());
  EXPECT_EQ(heard, "second first ");

  // Pairs of the scale asked for and the scale seen while pressed: 1.5 is taken, while 2 and 0
  // both leave the button at 1.
  for (const auto& [asked, pressed] : {std::pair{1.5f, 1.5f}, {2.f, 1.f}, {0.f, 1.f}}) {
    button->SetAnim(asked);
    ThePointer().Press(App().screenSize / 2.f);
    Step();
    EXPECT_EQ(button->Host().LocalScale().x, pressed);
  }
}

// Each listener is read from the list when its turn comes: one that clears the list runs alone.
TEST_F(WidgetsTest, AButtonListenerThatClearsTheListIsTheLastToRun) {
  AudioManager::CreateInstance();
  const auto button = Add(R"({"size": 100, "Image": {}, "QbButton": {}})")->Get<QbButton>();
  button->AddListener({this, &WidgetsTest::First});
  button->AddListener({this, &WidgetsTest::Second});
  button->AddListener({this, [&] {
                         heard += "third ";
                         button->RemoveListener();
                       }});
  Tap(button->Host());
  EXPECT_EQ(heard, "third ");
  // The click sounds once, although the list was emptied while the tap was being handled.
  EXPECT_THAT(Audio().Playing(), testing::SizeIs(1));

  // One added meanwhile waits for the next tap, and none runs twice, though one below is gone.
  heard.clear();
  const ObjectHandle gone = SceneObject::Create("Gone");
  button->AddListener({gone, [&] { heard += "gone "; }});
  button->AddListener({this, &WidgetsTest::First});
  button->AddListener({this, [&] {
                         heard += "adds ";
                         button->AddListener({this, &WidgetsTest::Second});
                       }});
  // From oldest to newest the list is now gone, First and the one that adds. The walk starts at
  // the newest, passes over the Second it has just appended, goes on to First, and never calls the
  // listener whose owner is destroyed.
  gone->Destroy();
  Tap(button->Host());
  EXPECT_EQ(heard, "adds first ");
}

TEST_F(WidgetsTest, ALockedButtonIsGreyAndDeafUntilUnlocked) {
  const auto root = Add(R"({"size": 100, "Image": {}, "QbButton": {}, "/Text": {"RichText": {}},
      "/Price": {"active": false, "Image": {}, "QbText": {"color": "#FF0000"}}})");
  const auto button = root->Get<QbButton>();
  const auto label = root->Find<RichText>("Text");
  const auto price = root->Find<QbText>("Price");
  SetOutlineColor(label, OutLineColor::Orange);
  // A copy taken before the lock, to compare with after the unlock.
  const Material orange = label->material;
  button->AddListener({this, &WidgetsTest::First});

  button->SetLock(true);
  // The label is already locked through its button. Locking it again must not make the locked look
  // the one to be restored.
  SetLock(label, true);
  Tap(root);
  // Invoke is tried as well, since a lock has to stop calls from code and not just taps.
  button->Invoke();
  EXPECT_EQ(heard, "");
  // Price is inactive, so the lock must reach hidden children too, or they would appear unlocked
  // when switched on.
  EXPECT_TRUE(root->Get<Image>()->material.grey && root->Find<Image>("Price")->material.grey);
  EXPECT_EQ(price->color, ColorConfig::LockedTextColor);
  EXPECT_EQ(price->material.outlineColor, ColorConfig::LockedOutlineColor);
  EXPECT_NE(label->material, orange);

  button->SetLock(false);
  EXPECT_FALSE(root->Get<Image>()->material.grey);
  EXPECT_EQ(price->color, (Color{1, 0, 0}));
  // Unlocking the button alone also ends the label's own lock and brings back its orange outline.
  EXPECT_EQ(label->material, orange);
}

// The steel face outlasts a change of face and a lock of all around it, and the face last given comes back.
TEST_F(WidgetsTest, ALockedButtonTurnsToItsSteelFaceWithGreyIconsAndLightText) {
  const auto root = Add(R"({"size": 100, "Image": {"sprite": "CommonAtlas/button_gold"},
      "QbButton": {"locked": "CommonAtlas/button_steel"}, "/Icon": {"Image": {"sprite": "CommonAtlas/coin"}},
      "/Text": {"QbText": {"text": "Go", "color": "#FFF3A0"}, "QbTextHelper": {"outlineColor": "#17501F"}},
      "/Count": {"RichText": {"text": "x1"}}})");
  const auto button = root->Get<QbButton>();
  const auto face = root->Get<Image>();
  const auto label = root->Find<QbText>("Text");
  const auto count = root->Find<RichText>("Count");
  SetOutlineColor(count, OutLineColor::Green);
  const auto faceName = [&] { return face->GetSprite()->name; };

  button->SetLock(true);
  EXPECT_EQ(faceName(), "button_steel");
  // With a locked sprite named, the face is swapped and not greyed, while the icon below it, which
  // has none, is.
  EXPECT_FALSE(face->material.grey);
  EXPECT_TRUE(root->Find<Image>("Icon")->material.grey);
  EXPECT_EQ(label->color, ColorConfig::LockedTextColor);
  EXPECT_EQ(label->material.outlineColor, ColorConfig::LockedOutlineColor);
  EXPECT_TRUE(count->material.grey);
  EXPECT_EQ(count->material.outlineColor, ColorConfig::LockedOutlineColor);

  // While locked, a new face is only remembered. It shows after the unlock, in place of the gold
  // one the button started with.
  button->ChangeImg(button->LoadSprite("CommonAtlas", "button_green"));
  // Locks the whole tree from outside the button, which must not grey the steel face either.
  SceneObject_Extension::SetLock(root, true);
  EXPECT_EQ(faceName(), "button_steel");
  EXPECT_FALSE(face->material.grey);

  button->SetLock(false);
  EXPECT_EQ(faceName(), "button_green");
  EXPECT_EQ(label->color, Color::FromBytes(0xFF, 0xF3, 0xA0));
  EXPECT_EQ(label->material.outlineColor, Color::FromBytes(0x17, 0x50, 0x1F));
}

// A coloured face is a button ramp's, a close button's or a shop button's. Each such button, in every
// template, turns to a steel face of the same shape when locked, so that no window greys one on its own.
TEST_F(WidgetsTest, EveryButtonWithAColouredFaceNamesASteelFaceOfItsShape) {
  const auto isColoured = [](const std::string& name) {
    return name.starts_with("button_") || name == "close" || name == "ultimate_ring" || name == "BlueBtn" ||
           name == "GreenBtn" || name == "YellowBtn";
  };
  int checked = 0;
  for (const std::string& path : Assets().Paths()) {
    if (!path.starts_with("Prefab/")) continue;
    const TemplatePtr prefab = Assets().Load<Template>(path);
    // Reads the buttons from the template itself, so nothing needs to be instantiated.
    for (const auto& button : prefab->Prototype().GetAllInChildren<QbButton>()) {
      const auto face = button->Host().Get<Image>();
      if (!face || !face->GetSprite() || !isColoured(face->GetSprite()->name)) continue;
      ++checked;
      const std::string where = path + " " + button->Host().name;
      const SpritePtr& steel = button->LockedFace();
      // Stops the test here, because the next lines dereference the sprite.
      ASSERT_TRUE(steel) << where;
      // Equal border and size let the steel face stretch just as the coloured one does, so the
      // button keeps its outline when locked.
      EXPECT_EQ(steel->border, face->GetSprite()->border) << where;
      EXPECT_EQ(steel->Size(), face->GetSprite()->Size()) << where;
    }
  }
  // Without this the test would pass even if the name filter matched nothing.
  EXPECT_GT(checked, 50);
}

TEST_F(WidgetsTest, OnlyTextsThatHoldALanguageIdFollowALanguageChange) {
  const auto root = Add(R"({"/Number": {"QbText": {}}, "/Nested": {"QbText": {}},
      "/Plain": {"QbText": {"language": 2088}}, "/Label": {"RichText": {"language": 2088}},
      "/Rich": {"RichText": {}, "TextLanguage": {"Language": 2088}}})");
  root->Find<QbText>("Number")->SetLanguage(kUnlocksAtLevel, 5);
  root->Find<QbText>("Nested")->SetFormatLanguage(kUnlocksAtLevel, {kFillEverySlot});
  // Plain text drops the language id the node was spawned with, so the 12 survives the change.
  root->Find<QbText>("Plain")->SetText(12);
  // Read before the change, as the text to compare against afterwards.
  const std::string english = DisplayText(kFillEverySlot);
  SettingHub::Ins().ChangeLanguage("Korean");

  const auto shown = [&](const char* path) { return root->Find<Text>(path)->GetText(); };
  EXPECT_EQ(shown("Number"), Format(GetLanguage(kUnlocksAtLevel), 5));
  // Both the outer text and the one in its slot are looked up again in the new language.
  EXPECT_EQ(shown("Nested"), ToLanguage(kUnlocksAtLevel, GetLanguage(kFillEverySlot)));
  EXPECT_EQ(shown("Plain"), "12");
  EXPECT_NE(shown("Label"), english);
  // This id sits in a separate TextLanguage component and not in the text itself, so the text
  // stays as it was.
  EXPECT_EQ(shown("Rich"), english);
}

TEST_F(WidgetsTest, ANumberTextTakesTheNumberFontAndAnyOtherKeepsItsOwn) {
  const auto root = Add(R"({"/Number": {"QbText": {}, "QbTextHelper": {"isNumber": true}},
      "/Body": {"QbText": {"font": "Fonts/Body"}}})");
  Step();
  const auto number = root->Find<QbText>("Number");
  EXPECT_EQ(number->Style().font->name, "TextFont");
  // With the flag off, the number font must be gone after the language change, leaving no font
  // since the node names none. Body names its own and keeps it throughout.
  number->TextHelpler().isNumber = false;
  SettingHub::Ins().ChangeLanguage("Korean");
  Step();
  EXPECT_EQ(number->Style().font, nullptr);
  EXPECT_EQ(root->Find<QbText>("Body")->Style().font->name, "Body");
}

TEST_F(WidgetsTest, AGradientColoursTheLettersAndLeavesTheirOutline) {
  const auto text =
      Add(R"({"Text": {"text": "I", "outlineColor": "#00FF00"}, "ColorText": {}})")->Get<Text>();
  const auto& vertices = text->CurrentMesh().vertices;
  EXPECT_EQ(vertices.front().color, (Color{0, 1, 0}));
  // The letter's own four vertices come last, after those of its outline, so the front vertex
  // above belongs to the outline and must stay green.
  const auto [lowest, highest] =
      std::ranges::minmax(std::span(vertices).last(4), {}, [](const Vertex& v) { return v.position.y; });
  EXPECT_EQ(lowest.color, (Color{0, 0, 0}));
  EXPECT_EQ(highest.color, Color{});
}

TEST_F(WidgetsTest, TheRootMatchesTheWidthOnlyOfScreensTwiceAsTallAsWide) {
  // Up to a ratio of 2 the height is matched to 1920 units: 1920 * 768 / 1024 = 1440, and 1920 *
  // 540 / 1079 = 960.9. At exactly 2 the width is matched instead and is 1080.
  for (const auto& [screen, width] :
       {std::pair{Vec2(768, 1024), 1440.f}, {{540, 1079}, 960.9f}, {{540, 1080}, 1080.f}}) {
    App().screenSize = screen;
    // Instantiated anew for each size, after the screen has been set.
    const auto root = Assets().Load<Template>("Prefab/UI/UIRoot")->Instantiate();
    EXPECT_NEAR(root->Find("CanvasRoot/PopCanvas")->Size().x, width, 0.1);
  }
}

TEST_F(WidgetsTest, CountdownsDropDaysAndSign) {
  EXPECT_EQ(Int_Extension::ToTimeString(3725), "01:02:05");
  // 90000 seconds are 25 hours; the full day is dropped and one hour is left.
  EXPECT_EQ(Int_Extension::ToTimeString(90000), "01:00:00");
  EXPECT_EQ(Int_Extension::ToTimeString(-65), "00:01:05");
  // The magnitude, 2147483648, does not fit in an int32, so a plain negation would overflow. Less
  // 24855 full days it leaves 11648 seconds, which is 3 hours, 14 minutes and 8 seconds.
  EXPECT_EQ(Int_Extension::ToTimeString(INT32_MIN), "03:14:08");
}

TEST_F(WidgetsTest, TheDeviceLanguageFollowsTheLocaleAndFallsBackToChinese) {
  using enum LanguageUtility::LanguageType;
  // Hong Kong gets the TW language, and French, which is not supported here, falls back to CN.
  for (const auto& [locale, type] : {std::pair{"zh_HK", TW}, {"vi_VN", VI}, {"fr_FR", CN}, {"en_GB", EN}}) {
    App().locale = locale;
    EXPECT_EQ(LanguageUtility::GetLanguageIncudeCN(), type) << locale;
  }
  AddAsset("Localization/en", R"({"greet": "Hello {0}"})");
  EXPECT_EQ(LocalizationExtension::LocalizationFormat("greet", "Pip"), "Hello Pip");
  // A key without an entry comes back unchanged.
  EXPECT_EQ(LocalizationExtension::Localization("absent"), "absent");
}

}  // namespace
}  // namespace tarnwick
