/*
 * Follows the whole game from its start through scene changes, quitting and the reading of the
 * settings file. Some tests check the order of the log lines or which scene and windows are left.
 * Others add a callback to the renderer's presenting event that marks pictures as uploaded,
 * because the loading cover waits for them, and record what each frame shows. The settings tests
 * write the file first and then restart, since it is read anew in each run.
 */
#include <fstream>

#include "battle/entity/player_entity.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "data/hubs/level_progress_hub.h"
#include "engine/core/application.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "shell/game.h"
#include "shell/game_manager.h"
#include "shell/game_test.h"
#include "shell/settings.h"
#include "ui/battle/popups/battle_choose_view.h"
#include "ui/framework/popups/loading_view.h"
#include "ui/framework/popups/tip_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class StartUp : public test::GameTest {};

TEST_F(StartUp, GoesHomeInOrderWithoutTheNetwork) {
  BootGame();
  EXPECT_EQ(CurrentScene().Name(), "Home");
  EXPECT_FALSE(CurrentScene().Find("PatchWindow"));
  // Without the network nothing is downloaded, so not even the folder is made.
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "cache"));
  auto line = LogLines().begin();
  for (const char* expected : {"资源系统运行模式：Offline",
                               "FsmInitializePackage",
                               "FsmUpdatePackageVersion",
                               "FsmUpdatePackageManifest",
                               "FsmCreatePackageDownloader",
                               "Not found any download files !",
                               "FsmUpdaterDone",
                               "LOL 2222222",
                               "LOL 运行模式：Release",
                               "LOL 33333333",
                               "开启游戏流程...",
                               "LOL GameManager 0000000",
                               "LOL GameManager 11111111111",
                               "LOL GameManager 2222222",
                               "LOL GameManager 333333",
                               "LOL FsmInitGame 1111111",
                               "LOL FsmInitGame 2222222222",
                               "LOL FsmInitGame 33333333",
                               "LOL FsmInitGame 44444444",
                               "Data init complete",
                               "LOL LoadSceneAsync Home",
                               "开启游戏流程...  111111",
                               "LOL GameManager Create",
                               "LOL 444444444",
                               "LOL Main 运行模式：Release"}) {
    // Each search goes on from just behind the last match. The lines must therefore come in this
    // order, but others may stand between them.
    line = std::find_if(line, LogLines().end(),
                        [&](const std::string& text) { return text.ends_with(expected); });
    ASSERT_NE(line++, LogLines().end()) << expected;
  }
}

TEST_F(StartUp, ChangesScenesAndLeavesNoWindowBehind) {
  BootGame();
  // Left open on purpose, so that the scene change has a window to close.
  TipView::Show(2078, "1");
  EnterBattle(1, GameMode::Endless);
  EXPECT_EQ(CurrentScene().Name(), "Game");
  EXPECT_TRUE(GameWorldManager::Ins().GetEndlessWorld());
  EXPECT_FALSE(UIManager::Ins().GetWindow<TipViewController>());

  TipView::Show(2078, "1");
  GoHome();
  EXPECT_EQ(CurrentScene().Name(), "Home");
  EXPECT_FALSE(GameWorldManager::Ins().IsGameing());
  EXPECT_FALSE(UIManager::Ins().GetWindow<TipViewController>());
}

TEST_F(StartUp, AStateThatIsLeftDoesNotLiftTheNextOnesCover) {
  BootGame();
  SceneEventDefine::ChangeToHomeScene::SendEventMessage();
  // Sent with no frame in between, so home is left while it is still loading.
  SceneEventDefine::ChangeToBattleScene::SendEventMessage(1, GameMode::Battle);
  Step(3);  // when home would have been ready
  EXPECT_TRUE(UIManager::Ins().GetWindow<LoadingViewController>());
  RunUntil([] { return !UIManager::Ins().GetWindow<LoadingViewController>(); });
  EXPECT_FALSE(CurrentScene().Find("MainView"));
}

bool IsCovered() { return UIManager::Exists() && UIManager::Ins().GetWindow<LoadingViewController>(); }

// Builds the frame and takes what it draws and what it fetches ahead as a device would, which makes the cover
// wait for its pictures. Calls `look` with the frame and the pictures that it draws, before they are fetched.
void DrawLikeADevice(Object& owner, std::function<void(const Frame&, std::span<const Texture* const>)> look) {
  // BuildFrame is called here because the test has no device that would ask for the frame.
  Service<Renderer>().presenting.Add(
      {&owner, [look = std::move(look)] {
         const Frame& frame = Service<Renderer>().BuildFrame();
         std::vector<const Texture*> drawn;
         for (const DrawCall& call : frame.batch.Calls()) {
           // The array of textures has a fixed size, and only the first textureCount entries
           // belong to this call.
           for (const Texture* texture : std::span(call.textures).first(call.textureCount)) {
             // Textures that hold distance fields are left out, both from what is reported and
             // from what is marked.
             if (texture && !texture->IsDistanceField()) drawn.push_back(texture);
           }
         }
         // Has to come before the loop below, after which no picture would count as unfetched.
         look(frame, drawn);
         drawn.insert(drawn.end(), frame.fetchAhead.begin(), frame.fetchAhead.end());
         for (const Texture* texture : drawn) {
           // An empty GpuTexture is enough to count as fetched. Without it the cover would go on
           // waiting.
           if (!texture->uploaded) texture->uploaded = std::make_unique<GpuTexture>();
         }
       }});
}

bool IsUnfetched(const Texture* texture) { return !texture->uploaded; }

// Drawn as a device would draw each frame, each scene is uncovered with all its pictures fetched.
TEST_F(StartUp, TheCoverGoesOnlyOnceThePicturesBeneathItAreFetched) {
  int fetchedAhead = 0;
  bool wasCovered = false;
  std::vector<int> unfetchedWhenUncovered;
  DrawLikeADevice(*this, [&](const Frame& frame, std::span<const Texture* const> drawn) {
    const bool isCovered = IsCovered();
    // True only in the first uncovered frame after a covered one, so there is one entry for each
    // time the cover goes.
    if (wasCovered && !isCovered) unfetchedWhenUncovered.push_back(std::ranges::count_if(drawn, IsUnfetched));
    fetchedAhead += std::ranges::count_if(frame.fetchAhead, IsUnfetched);
    wasCovered = isCovered;
  });
  BootGame();
  // BootGame returns as soon as the cover is gone. One more frame has to be drawn for the callback
  // to see the uncovered scene, and the same holds after the next two changes.
  Step();
  EnterBattle(1);
  Step();
  GoHome();
  Step();
  // One entry each for the boot, the fight and the return home, with no picture missing in any of
  // them.
  EXPECT_THAT(unfetchedWhenUncovered, testing::ElementsAre(0, 0, 0));
  EXPECT_GT(fetchedAhead, 3);
}

// The cover stays for some frames after the fight's windows are built. Nothing that they start may move in
// those frames: the stage curtain slides across an uncovered scene, from where it was laid out. The skill
// choice, which opens later, finds its pictures fetched behind the cover.
TEST_F(StartUp, AFightIsUncoveredBeforeItsCurtainMovesAndWithTheSkillChoiceFetched) {
  constexpr auto kCurtain = "GameCrossStageView/SafeArea/Move";
  std::vector<float> coveredCurtain;
  std::vector<float> seenCurtain;
  DrawLikeADevice(*this, [&](const Frame&, std::span<const Texture* const>) {
    // The curtain exists only in a fight, and looking it up by path would throw in the frames
    // before.
    if (!CurrentScene().Find("GameCrossStageView")) return;
    (IsCovered() ? coveredCurtain : seenCurtain).push_back(At(kCurtain)->AnchoredPosition().x);
  });
  BootGame();
  EnterBattle(1);
  const std::vector<SpritePtr> art = BattleChooseView::CardArt();
  ASSERT_GE(art.size(), 2);
  // The skill choice has not opened yet, so its pictures can only have been fetched ahead.
  EXPECT_EQ(std::ranges::count_if(art, [](const SpritePtr& sprite) { return IsUnfetched(sprite->texture); }),
            0);

  Step(10);
  // With a single covered frame the comparison below would hold by itself and show nothing.
  ASSERT_GT(coveredCurtain.size(), 1);
  EXPECT_THAT(coveredCurtain, testing::Each(coveredCurtain.front()));
  ASSERT_FALSE(seenCurtain.empty());
  // Once uncovered, the curtain slides towards smaller x.
  EXPECT_LT(seenCurtain.back(), coveredCurtain.front());
}

TEST_F(StartUp, ANewPlayerGoesStraightIntoTheFirstChapter) {
  // The fixture's constructor has switched the guide off, so it is switched on again here, before
  // the boot reads it.
  Settings::Get().guide = true;
  BootGame();
  EXPECT_EQ(CurrentScene().Name(), "Game");
  EXPECT_EQ(GameWorldManager::Ins().GetLevel(), 1);
  EXPECT_THAT(LogLines(), testing::Not(testing::Contains("LOL LoadSceneAsync Home")));
}

TEST_F(StartUp, QuittingKeepsARunOnlyWhileItsCarLives) {
  for (const bool isDead : {false, true}) {
    BootGame();
    EnterBattle(1);
    CurrentBattle().OnEnter();
    // The car may not be there at once, and its entity is needed below.
    RunUntil([] { return CurrentBattle().GetPlayerEntity() != nullptr; });
    // Gives the run some progress that is worth keeping.
    LevelProgressHub::Ins().LevelProgressData().SetNode(2);
    CurrentBattle().GetPlayerEntity()->IsDead = isDead;
    App().RequestQuit();
    // Quitting decides by the car: a run with a living one can be resumed, one with a dead car
    // cannot.
    EXPECT_EQ(LevelProgressHub::Ins().Check(), !isDead);
    // Cleared so that the second round does not start with the run kept by the first.
    LevelProgressHub::Ins().ClearData();
    Relaunch();
  }
}

TEST_F(StartUp, ReadsTheSettingsFileAndRefusesABadOne) {
  std::ofstream(DataFolder() / Settings::kFileName) << R"({"development": true})";
  Relaunch();
  StartGame();
  EXPECT_THAT(LogLines(), testing::Contains("资源系统运行模式：EditorSimulate"));

  // In turn a number out of range, an unknown name, a list in place of an object and a text that
  // breaks off. Each has to stop the game with an error that names the file.
  for (const char* text : {R"({"bundleKey": 256})", R"({"colour": 1})", "[]", "{"}) {
    std::ofstream(DataFolder() / Settings::kFileName) << text;
    // Restart is used and not Relaunch, because Relaunch goes on to read the settings and would
    // throw outside the expectation.
    Restart();
    EXPECT_THAT([] { Settings::Get(); }, testing::ThrowsMessage<FatalError>(HasSubstr("settings.json")))
        << text;
  }
}

// Unlike the bad files above, these do not stop the game: it logs one error with the full path and
// starts with the defaults.
TEST_F(StartUp, ADamagedSettingsFileIsNamedAndTheDefaultsServe) {
  const std::filesystem::path path = DataFolder() / Settings::kFileName;
  const std::pair<const char*, std::string> damaged[] = {
      {"a folder", {}},
      {"a NUL byte", std::string(R"({"development": true})") + '\0' + "\x17garbage"},
      {"trailing garbage", R"({"development": true} garbage)"}};
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(path);
    // The entry without bytes stands for the folder, which is put where the file belongs.
    if (bytes.empty()) {
      std::filesystem::create_directory(path);
    } else {
      std::ofstream(path, std::ios::binary) << bytes;
    }
    // The damage has to be in place before this call, which already reads the settings of the next
    // run.
    Relaunch();
    BootGame();
    // Two of the damaged files say true here. That it is false shows that nothing is taken from
    // the readable part.
    EXPECT_FALSE(Settings::Get().development);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(path.string()), HasSubstr("default settings"))));
  }
  std::filesystem::remove_all(path);
}

}  // namespace
}  // namespace tarnwick
