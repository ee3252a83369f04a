/*
 * Runs the content update against a local web server, from the published version to the started
 * game or the box that offers another try. Publish edits the icon in one table and has the pack
 * tool write the version into the served folder, Launch points the settings at the server and
 * starts the game, and Outcome runs frames until a box is up or the tables exist. The icon that
 * the started game reads tells which version it uses. Faults set on the server, or files moved by
 * hand, make single steps of the update fail.
 */
#include <fmt/format.h>

#include <fstream>

#include "config/item_tables.h"
#include "engine/assets/package.h"
#include "engine/core/application.h"
#include "engine/scene/scene.h"
#include "engine/storage/replace_file.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "play/player/player.h"
#include "shell/boot.h"
#include "shell/game.h"
#include "shell/game_test.h"
#include "shell/patch/patch_event_define.h"
#include "shell/settings.h"
#include "shell/table_manager.h"
#include "support/edited_package.h"
#include "support/paths.h"
#include "support/web_server.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using Fault = test::WebServer::Fault;
using testing::StartsWith;

class ContentUpdate : public test::GameTest {
 protected:
  static constexpr int kKey = 0xA7;

  // Publishes a version in which the coins have another icon.
  void Publish(const std::string& icon) {
    std::string table = Package(App().packageFolder).Read("Tables/item_tbitem");
    table.replace(table.find("Item_gold"), std::string_view("Item_gold").size(), icon);
    // The edited package stays in a folder named after the icon, where a test can open it again to
    // compare versions.
    test::WriteEditedPackage(DataFolder() / icon, "Tables/item_tbitem", table);
    std::ofstream(DataFolder() / "key.json") << fmt::format(R"({{"bundleKey": {}}})", kKey);
    const std::string command =
        fmt::format("cd '{}' && '{}/bin/tarnwick-pack' publish {} www --settings key.json",
                    DataFolder().string(), test::BuildFolder().string(), icon);
    // A failed ASSERT in a helper ends only the helper, so the test that called it goes on.
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  void Launch(PlayMode mode = PlayMode::Host) {
    Settings::Get().contentHost = server.Url();
    Settings::Get().bundleKey = kKey;
    StartGame();
    // The mode belongs to the Boot object, which is looked up in the scene and so can be set only
    // after the start. The settings above are in place before it.
    At("Boot")->Get<Boot>()->PlayMode = mode;
  }

  // The front one last.
  std::vector<ObjectHandle> Boxes() const {
    const ObjectHandle window = CurrentScene().Find("UIWindow");
    auto boxes = window ? window->Children() : std::vector<ObjectHandle>();
    // Hidden children and those without an OK button are not boxes that wait for an answer.
    std::erase_if(boxes, [](ObjectHandle box) { return !box->IsActive() || !box->Find("btn_ok"); });
    return boxes;
  }

  // Runs until the game asks something, which is returned, or has started. Transfers take real time.
  std::string Outcome() {
    constexpr float kPatience = 300;
    RunUntil(
        [this] {
          // Simulated frames pass much faster than real ones. The pause gives a transfer real time
          // to get on before the simulated patience runs out.
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return !Boxes().empty() || TableManager::Exists();
        },
        kPatience);
    // An open box takes precedence over a started game.
    if (Boxes().empty()) return "started with " + AllTabs().TbItem.Get(ItemID::Coin).Icon;
    return Boxes().back()->Require<Text>("txt_content")->GetText();
  }

  void PressOk() {
    RunFor(0.4f);
    EXPECT_TRUE(play::Player().Run("audit").ok);
    Tap(*Boxes().back()->Require("btn_ok"));
  }

  // Counts the entries directly in the folder, with a subfolder as one. The iterator throws if the
  // folder does not exist.
  int CountCached() const { return std::distance(fs::directory_iterator(cache), {}); }

  // Has to be declared before the server, which is constructed from it.
  const fs::path served = DataFolder() / "www";
  const fs::path cache = DataFolder() / "cache/DefaultPackage";
  test::WebServer server{served};
};

TEST_F(ContentUpdate, FetchesOnlyWhatChangedAndKeepsOnlyTheLatest) {
  server.Start();
  Publish("Item_power");
  Launch();
  EXPECT_EQ(Outcome(), "started with Item_power");
  // Only the bundle with the edited table differs from the installed package, so only one is
  // requested.
  EXPECT_EQ(server.bundleRequests, 1);
  EXPECT_THROW(Package(cache, App().packageFolder).Read("Tables/item_tbitem"), ContentError) << "not masked";

  Relaunch();
  // The second run finds the bundle in the cache, in the Web mode too, and the count of requests
  // stays at 1.
  Launch(PlayMode::Web);
  EXPECT_EQ(Outcome(), "started with Item_power");
  EXPECT_EQ(server.bundleRequests, 1);

  Relaunch();
  Publish("Item_coupon");
  Launch();
  EXPECT_EQ(Outcome(), "started with Item_coupon");
  EXPECT_EQ(CountCached(), 3);
}

TEST_F(ContentUpdate, OffersAnotherTryAtEveryFailure) {
  Publish("Item_power");
  // Points the game at a folder that does not exist and keeps the real one, which is put back
  // before the first retry.
  const fs::path installed = std::exchange(App().packageFolder, DataFolder() / "nowhere");
  Launch();
  EXPECT_EQ(Outcome(), "Failed to initialize package !");
  App().packageFolder = installed;
  PressOk();
  // The package opens now, but the server has not been started, so the next step fails.
  EXPECT_THAT(Outcome(), StartsWith("Failed to update static version"));

  // The manifest is stored under its own correct hash, so it can be refused only for what it says:
  // a bundle hash that is a path leading out of the cache folder. The empty cache below shows that
  // nothing was stored.
  const std::string hostile =
      PackageManifest{{{.name = "Evil", .hash = "../../../escaped", .size = 1}}}.ToText();
  ReplaceFile(served / PackageManifest::FileName(ContentHash(hostile)), hostile);
  // The good version is set aside and put back once the refusal has been seen.
  fs::rename(served / "version", served / "good");
  ReplaceFile(served / "version", ContentHash(hostile));
  server.Start();
  PressOk();
  EXPECT_THAT(Outcome(), StartsWith("Failed to update patch manifest"));
  EXPECT_EQ(CountCached(), 0);

  fs::rename(served / "good", served / "version");
  for (const Fault fault : {Fault::NotFound, Fault::Cut, Fault::Corrupt}) {
    server.fault = fault;
    // Counted afresh for each fault, as each retry asks three times for the one bundle before the
    // box returns.
    server.bundleRequests = 0;
    PressOk();
    EXPECT_THAT(Outcome(), StartsWith("Failed to download file : "));
    EXPECT_EQ(server.bundleRequests, 3);
  }
  server.fault = Fault::None;
  PressOk();
  EXPECT_EQ(Outcome(), "started with Item_power");
}

TEST_F(ContentUpdate, AFailedUpdateLeavesTheLastOneWorking) {
  server.Start();
  Publish("Item_power");
  Launch();
  Outcome();
  Relaunch();
  Publish("Item_coupon");
  server.fault = Fault::Cut;
  Launch();
  EXPECT_THAT(Outcome(), StartsWith("Failed to download"));
  // Opened with the key, the cache still has to be the complete first version, although the second
  // was cut off on its way.
  const Package kept(cache, App().packageFolder, std::make_shared<FileStreamDecryption>(kKey));
  EXPECT_EQ(kept.Version(), Package(DataFolder() / "Item_power").Version());
  EXPECT_THAT(kept.Read("Tables/item_tbitem"), testing::Not(testing::HasSubstr("Item_gold")));
}

// Here the cache cannot take the new version's name, so clearing it and then opening it fail until the way is
// clear.
TEST_F(ContentUpdate, OffersAnotherTryWhenTheFilesAreInButCannotBeUsed) {
  server.Start();
  Publish("Item_power");
  fs::create_directories(cache / "version/blocked");
  Launch();
  EXPECT_EQ(Outcome(), "Failed to download file : DefaultPackage");
  PressOk();
  EXPECT_EQ(Outcome(), "Failed to download file : DefaultPackage");
  // Both boxes have the same text. That this line was logged once shows that they come from
  // different steps, one before and one after it.
  EXPECT_EQ(std::ranges::count(LogLines(), "FsmUpdaterDone"), 1);
  fs::remove_all(cache / "version");
  PressOk();
  EXPECT_EQ(Outcome(), "started with Item_power");
}

TEST_F(ContentUpdate, ShowsProgressAndASecondBoxStartsNoSecondDownloader) {
  server.Start();
  server.fault = Fault::NotFound;
  Publish("Item_power");
  Launch();
  Outcome();
  const auto slider = CurrentScene().Find("UIWindow")->Require<Slider>("Slider");
  const float filling = slider->Value();
  // The arguments are files in all, files done, bytes in all and bytes done. 20,971,520 is 20
  // times 1,048,576 and 5,242,880 is 5 times that, which gives the 20.0MB and 5.0MB below.
  PatchEventDefine::DownloadProgressUpdate::SendEventMessage(10, 3, 20'971'520, 5'242'880);
  EXPECT_EQ(TextAt("UIWindow/Slider/Text"), "3/10 5.0MB/20.0MB");
  RunFor(0.5f);
  EXPECT_GT(slider->Value(), filling) << "only a new step moves the slider";
  // A second failure reported while the first box is open puts up another box.
  PatchEventDefine::WebFileDownloadFailed::SendEventMessage("another", "");
  ASSERT_EQ(Boxes().size(), 2);

  server.fault = Fault::None;
  PressOk();
  PressOk();
  EXPECT_EQ(Outcome(), "started with Item_power");
  // One downloader is from the launch and one from the retry. Had both presses started one, there
  // would be three.
  EXPECT_EQ(std::ranges::count(LogLines(), "FsmCreatePackageDownloader"), 2);
}

}  // namespace
}  // namespace tarnwick
