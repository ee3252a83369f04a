/*
 * Plays the garage, equipment and chapter hubs against their config tables and checks what is left
 * in their data, in the save and in the error log. A test sets the stage by editing a table row in
 * place, granting a price or passing chapters, then asks a hub for an unlock, an upgrade or a
 * swap. A refusal shows as unchanged data, as an item id in Presenter().itemSources or as a
 * message from TakeErrors(). Several tests start the hubs again before they compare, so that the
 * result has been through the save.
 */
#include "config/equip_type.h"
#include "data/db/local_db_manager.h"
#include "data/db/save_file.h"
#include "data/hub_test.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class CollectionTest : public test::HubTest {
 protected:
  static GarageHub& Garage() { return GarageHub::Ins(); }
  static EquipHub& Equipment() { return EquipHub::Ins(); }
  static UserHub& User() { return UserHub::Ins(); }

  // Grants exactly the first unlock price of the first locked car and spends it at once. Some car
  // must still be locked, since front() is taken unchecked.
  static const cfg::car::Car& BuyLockedCar() {
    const auto& car = *Garage().GetCarTb(Garage().GarageData().LockCarDic().Keys().front());
    User().AddItemNum(car.Unlock[0].Id, car.Unlock[0].Num);
    Garage().UnlockCar(car.ID);
    return car;
  }

  // Ends because passing node 3 of the current chapter moves the hub to the next one, until the
  // last is passed.
  static void PassAllChapters() {
    while (!LevelHub::Ins().IsPassLastLevel()) LevelHub::Ins().SetPassNode(LevelHub::Ins().GetCurrLevel(), 3);
  }

  // The key is deleted between Restart() and StartHubs(), so the hubs load a folder that lacks
  // this one save and still holds the others.
  void ReopenWithout(const std::string& key) {
    Restart();
    SaveFile(DataFolder()).Delete(key);
    StartHubs(FirstStart());
  }
};

TEST_F(CollectionTest, ACarIsDrivenOnlyOnceItsFragmentsArePaid) {
  const int first = Garage().GetCurrPlayCarID();
  const int locked = Garage().GarageData().LockCarDic().Keys().front();
  Garage().UnlockCar(locked);
  Garage().PlayCar(locked);
  EXPECT_EQ(Garage().GetCurrPlayCarID(), first);
  EXPECT_FALSE(Garage().GetCarData(-1));

  // The refused unlock left the car locked, so BuyLockedCar() picks the same one again. A balance
  // of 0 shows that the whole price was taken.
  EXPECT_EQ(User().GetItemNum(BuyLockedCar().ShardId), 0);
  Garage().PlayCar(locked);
  Reopen();
  // Both play flags are read after the restart: choosing a car must also clear the flag of the one
  // driven before.
  EXPECT_EQ(std::tuple(Garage().GetCurrPlayCarID(), Garage().IsPlay(first), Garage().IsPlay(locked)),
            std::tuple(locked, false, true));
  EXPECT_FALSE(Garage().GarageData().LockCarDic().contains(locked));
}

TEST_F(CollectionTest, StarsAndUpgradesEndWithTheirTables) {
  auto& row = Edit(*Garage().GetCarTb(Garage().GetCurrPlayCarID()));
  // The ultimate skill opens at two stars, so the loop below sees it closed at 0 and 1 stars and
  // open from 2 on.
  row.CarskillUnlock = 2;
  // No fragments are held yet, so the only effect is a pointer to where they are found.
  Garage().AdvanceCar(row.ID);
  EXPECT_THAT(Presenter().itemSources, ElementsAre(row.ShardId));

  int stars = 0;
  const Action count{this, [&] { ++stars; }};
  for (const auto& step : row.StarUp) {
    EXPECT_EQ(Garage().GetCurrCarAttr()->IsUnlockUltiSkill, stars >= 2);
    User().AddItemNum(step.StarNeedItem, step.StarNeedNum);
    Garage().AdvanceCar(row.ID, count);
    EXPECT_EQ(User().GetItemNum(step.StarNeedItem), 0);
    EXPECT_EQ(Garage().GetCurrCarAttr()->UnLockSkillIDList.back(), step.StarSkill);
  }
  // 99 stars lie beyond the StarUp list. The next call must neither index that list nor run the
  // callback, so the count stays at the list's length.
  Garage().GetCarData(row.ID)->SetStarNum(99);
  Garage().AdvanceCar(row.ID, count);
  EXPECT_EQ(stars, std::ssize(row.StarUp));
  EXPECT_TRUE(Garage().IsAdvanceMax(row.ID));

  // A copy, so that the upgrades below cannot change the values it is compared with.
  const CarAttr before = *Garage().GetCurrCarAttr();
  const auto& next = AllTabs().TbCarUp.Get(AllTabs().TbCarUp.Get(before.AttackID).NextLevelid);
  // Makes the next upgrade the last. Of the two calls below, the first reaches it and the second
  // finds nothing to follow.
  Edit(next).NextLevelid = 0;
  for (int i = 0; i < 2; ++i) Garage().UpgradeCarAtrr(row.ID, AttributeType::AttackAdd);
  EXPECT_EQ(Garage().GetCurrCarAttr()->Attack, next.Attr[0].AttrNum);
  EXPECT_EQ(Garage().GetCurrCarAttr()->Health, before.Health);
}

// A save from other tables may name an upgrade or a car that these lack: the game goes on, and says so.
TEST_F(CollectionTest, AnUpgradeOrCarThatTheTablesLackIsLoggedNotFollowed) {
  const int driven = Garage().GetCurrPlayCarID();
  const auto car = Garage().GetCarData(driven);
  // No upgrade row has this id. Both the upgrade request and the attribute lookup meet it, hence
  // two messages, and the attack counts as 0.
  car->SetAttackID(-5);
  Garage().UpgradeCarAtrr(driven, AttributeType::AttackAdd);
  EXPECT_EQ(car->AttackID(), -5);
  EXPECT_EQ(Garage().GetCurrCarAttr()->Attack, 0);

  // The car's own id, its key and the current id change together. The hub then still finds the
  // car's data, and only its table row is missing.
  car->SetCarID(-7);
  Garage().GarageData().AllCarDic().erase(driven);
  Garage().GarageData().AllCarDic().emplace(-7, car);
  Garage().GarageData().SetCurrCarID(-7);
  EXPECT_FALSE(Garage().GetCurrCarAttr());
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("upgrade -5"), testing::HasSubstr("upgrade -5"),
                                        testing::HasSubstr("car -7")));
}

TEST_F(CollectionTest, AnUpgradedPieceKeepsItsPlace) {
  auto equipped = Equipment().GetCurrEquip();
  EXPECT_EQ(equipped.back(), cfg::EquipType::qiandan);
  const auto& row = *Equipment().GetEquipTb(equipped.front());
  // One coin short, the upgrade points to coins. With that coin added, the gold suffices and the
  // missing fragments are named instead. NeedWeapon holds the fragment's id and then the count.
  User().SetCoinNum(row.NeedGold - 1);
  Equipment().UpgradeEquip(row.ID);
  User().AddCoinNum(1);
  Equipment().UpgradeEquip(row.ID);
  EXPECT_THAT(Presenter().itemSources, ElementsAre(ItemID::Coin, row.NeedWeapon[0]));

  User().AddItemNum(row.NeedWeapon[0], row.NeedWeapon[1]);
  Equipment().UpgradeEquip(row.ID);
  Reopen();
  const auto& old = *Equipment().GetEquipTb(equipped.front());
  // The successor is expected in the same position, both among the equipped pieces and in the
  // pack, not appended at the end.
  equipped.front() = old.NextLevel;
  EXPECT_EQ(Equipment().GetCurrEquip(), equipped);
  EXPECT_EQ(Equipment().EquipPackData().AllEquipDic().Keys().front(), old.NextLevel);
  EXPECT_FALSE(Equipment().EquipPackData().AllEquipDic().contains(old.ID));
  // Neither balance goes below zero, so a sum of 0 means that gold and fragments were both spent
  // in full.
  EXPECT_EQ(User().GetCoinNum() + User().GetItemNum(old.NeedWeapon[0]), 0);
}

// A fragment price that lacks its count is a fault of the table: the piece stays as it is, and the log says
// why, also when a badge asks about it.
TEST_F(CollectionTest, APriceWithoutItsCountUpgradesNothing) {
  const int id = Equipment().GetCurrEquip().front();
  auto& row = Edit(*Equipment().GetEquipTb(id));
  // The full price is paid in before the count is cut off, so a lack of gold or fragments cannot
  // be what refuses the upgrade.
  User().AddCoinNum(row.NeedGold);
  User().AddItemNum(row.NeedWeapon[0], row.NeedWeapon[1]);
  row.NeedWeapon.resize(1);
  EXPECT_FALSE(Equipment().IsCanUpgrade(id));
  Equipment().UpgradeEquip(id);
  EXPECT_TRUE(Equipment().GetCurrEquipDic().contains(id));
  EXPECT_TRUE(Presenter().itemSources.empty());
  const std::string fault = "weapon " + std::to_string(id) + " has no fragment price";
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(fault), testing::HasSubstr(fault)));
}

TEST_F(CollectionTest, ChaptersOpenSlotsAndPiecesButEquipNothing) {
  auto& pack = Equipment().EquipPackData();
  const auto first = pack.EquipedDic().Keys();
  EXPECT_TRUE(Equipment().IsEquipedFill());
  Equipment().GetEquipData(12345);
  PassAllChapters();
  EXPECT_TRUE(pack.LockDic().empty());
  EXPECT_EQ(pack.EquipedDic().Keys(), first);

  // Filling the slots is left to AutoEquip(). Once they are full, equipping one more piece does
  // nothing, and only a swap brings it in, at the place of the piece it replaces.
  Equipment().AutoEquip();
  EXPECT_EQ(std::ssize(pack.EquipedDic()), pack.EquipPackCapacity());
  const int spare = pack.AllEquipDic().Keys().back();
  Equipment().Equiped(spare);
  EXPECT_FALSE(pack.EquipedDic().contains(spare));
  Equipment().SwapEquip(first.front(), spare);
  EXPECT_EQ(Equipment().GetCurrEquip().front(), spare);
}

// Only a family whose first piece in the pack is past its first level counts as upgraded. An older pack that
// holds a family twice, its first piece first, still has that piece unlocked before it drops it.
TEST_F(CollectionTest, AFamilyIsUpgradedWhenItsFirstPieceIsPastTheFirstLevel) {
  PassAllChapters();
  const int firstID = Equipment().EquipPackData().AllEquipDic().Keys().front();
  const auto& row = *Equipment().GetEquipTb(firstID);
  ASSERT_EQ(row.Level, 1);
  const auto first = Equipment().GetEquipData(firstID);
  first->SetLock(true);
  // Puts the second level of the same family into the pack, behind the first. InitEquipData() then
  // has a duplicate to drop, while the pointer held here still lets the dropped piece's lock be
  // read.
  Equipment().GetEquipData(row.NextLevel);
  Equipment().InitEquipData(false);
  EXPECT_FALSE(first->Lock());
  EXPECT_FALSE(Equipment().EquipPackData().AllEquipDic().contains(firstID));
}

TEST_F(CollectionTest, ARebuiltOwnerAgreesWithTheChildrenThatItAdopts) {
  const int bought = BuyLockedCar().ID;
  const auto lockedCars = Garage().GarageData().LockCarDic().Keys();
  Garage().PlayCar(bought);
  // Only the garage's own save is lost. It has to be rebuilt from what the cars saved, so that the
  // bought car stays unlocked and exactly the current car has its play flag set.
  ReopenWithout("Garage_Data");
  EXPECT_EQ(Garage().GarageData().LockCarDic().Keys(), lockedCars);
  EXPECT_FALSE(Garage().IsLock(bought));
  for (const auto& [id, car] : Garage().GarageData().AllCarDic())
    EXPECT_EQ(car->Play(), id == Garage().GetCurrPlayCarID());

  PassAllChapters();
  // Equips one piece beyond the starting ones, so that a pack rebuilt with just its defaults would
  // disagree with the flag that this piece saved.
  Equipment().Equiped(Equipment().EquipPackData().AllEquipDic().Keys().back());
  ReopenWithout("EquipPack_Data");
  auto& pack = Equipment().EquipPackData();
  for (const auto& [id, piece] : pack.AllEquipDic())
    EXPECT_EQ(piece->Equiped(), pack.EquipedDic().contains(id)) << id;
}

}  // namespace

}  // namespace tarnwick
