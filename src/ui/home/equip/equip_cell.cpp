/*
 * Draws the card of one piece from its table row and reacts to taps. Init finds the widgets and
 * subscribes on its first call, then fills the card; Refresh repeats the filling with the same
 * piece. Two locks act apart: Lock turns off the card's taps, while the piece's own Lock() hides
 * its level and progress. A SwapEquip message puts the card of an equipped piece in swap mode,
 * where a tap sends both piece ids to EquipHub, until SwapEquipOver ends it.
 */
#include "ui/home/equip/equip_cell.h"

#include <map>

#include "data/hubs/equip_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/ui/image.h"
#include "framework/log.h"
#include "shell/table_manager.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/equip/equip_info_view.h"
#include "ui/home/progress_text.h"

namespace tarnwick {

REGISTER_COMPONENT(EquipCell);

namespace {

constexpr int kClearChapterText = 2071;

constexpr float kPressedScale = 1.1f;
constexpr Vec2 kBobOffset{0, 6};
constexpr float kBobSeconds = 0.4f;
constexpr float kShakeDegrees = 3;
constexpr float kShakeSeconds = 0.2f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeElasticity = 2;

// How far the parts count keeps from the ends of its bar: evenly, or, while the upgrade arrow stands at the
// bar's right end, clear of the arrow.
constexpr float kCountInset = 16;
constexpr Vec2 kCountInsetBesideArrow{8, 52};

// The squares that each shape covers in a 3 x 3 pattern, counted row by row from the top left.
const std::map<int, std::vector<int>> shapeDic = {{1, {4}},          {2, {3, 4}},    {3, {3, 4, 7}},
                                                  {4, {0, 1, 3, 4}}, {5, {1, 4}},    {6, {1, 4, 7}},
                                                  {7, {0, 1, 3, 6}}, {8, {0, 1, 3}}, {9, {0, 1, 2, 4}}};

}  // namespace

void EquipCell::Init(std::shared_ptr<EquipData> equipData, bool islock) {
  Lock = islock;
  m_EquipData = std::move(equipData);
  // Init runs again on each Refresh and for another piece, and must not register the same handlers
  // twice.
  if (std::exchange(isFirst, false)) {
    FindWidgets();
    m_EventGroup.Listen<EquipEventDefine::SwapEquip>(this, &EquipCell::OnSwapEquip);
    m_EventGroup.Listen<EquipEventDefine::SwapEquipOver>(this, &EquipCell::OnCancelSwapEquip);
  }

  const auto* found = FindRow(AllTabs().TbWeapon, m_EquipData->EquipID());
  // A piece that the tables lack leaves the card's widgets as they were.
  if (!found) return;
  const auto& row = *found;
  EquipDataIsLock(m_EquipData->Lock());
  SetLanguage(Require<RichText>("Mask/Text"), kClearChapterText, row.NeedUnlock);
  SetLanguage(m_EquipName, row.Name);
  icon->SetSprite(LoadSprite("ItemIcon", row.Icon));
  m_LevelText->SetText(LevelText(row.Level));
  bg->SetSprite(GetSpriteByEquipQuality(row.Quality));
  ShowProgress(row);
  SetShape(row.Shape);
}

void EquipCell::Refresh() {
  if (m_EquipData) Init(m_EquipData, Lock);
}

int EquipCell::EquipID() const { return m_EquipData->EquipID(); }

void EquipCell::FindWidgets() {
  m_EquipName = Require<RichText>("Name/Text");
  m_LevelText = Require<RichText>("Level/Text");
  m_Slider = Require<Image>("Progress/Slider");
  m_RatioText = Require<RichText>("Progress/Text");
  m_RedPoint = Require("Progress/RedPoint");
  m_Shape = Require("Shape");
  bg = Require<Image>("BG");
  icon = Require<Image>("Icon");
}

void EquipCell::EquipDataIsLock(bool isLock) {
  Require("Level")->SetActive(!isLock);
  Require("Progress")->SetActive(!isLock);
  // A mere picture gets no mask, even for a locked piece; its level and progress are hidden all
  // the same.
  Require("Mask")->SetActive(isLock && !Lock);
}

void EquipCell::ShowProgress(const cfg::weapon::Weapon& row) {
  bool lacksFragments = false;
  bool canUpgrade = false;
  // An empty NeedWeapon marks the last level. Otherwise it holds the item id, then the number
  // needed.
  if (row.NeedWeapon.empty()) {
    ShowFullyGrown(*m_Slider, *m_RatioText);
  } else {
    const int held = UserHub::Ins().GetItemNum(row.NeedWeapon.at(0));
    const int needed = row.NeedWeapon.at(1);
    ShowFragmentProgress(*m_Slider, *m_RatioText, held, needed);
    lacksFragments = held < needed;
    // With 5 of 5 fragments but too few coins, the count keeps its default colour and no arrow
    // shows; with 3 of 5 the count turns red, whatever the coins.
    canUpgrade = !lacksFragments && UserHub::Ins().GetCoinNum() >= row.NeedGold;
  }
  SetColor(m_RatioText, lacksFragments ? kShortageColor : Color{});
  m_RedPoint->SetActive(canUpgrade);
  KeepCountClearOfArrow(canUpgrade);
  if (canUpgrade) BobRedPoint();
}

void EquipCell::KeepCountClearOfArrow(bool arrowShown) {
  SceneObject& count = m_RatioText->Host();
  const float left = arrowShown ? kCountInsetBesideArrow.x : kCountInset;
  const float right = arrowShown ? kCountInsetBesideArrow.y : kCountInset;
  // Beside the arrow the text is 8 + 52 = 60 narrower than its anchors and moves by (8 - 52) / 2 =
  // -22, to the left; otherwise the values are 32 and 0. Both are set from constants, so repeated
  // calls do not add up.
  count.SetSizeDelta({-(left + right), count.SizeDelta().y});
  count.SetAnchoredPosition({(left - right) / 2, count.AnchoredPosition().y});
}

void EquipCell::BobRedPoint() {
  // A refresh while the endless bob still runs must not stack a second one on it.
  if (redPointAnim.IsAlive()) return;
  redPointAnim = PunchPosition(m_RedPoint, kBobOffset, kBobSeconds, 0, 0)
                     .Ease(Easing::InOutQuad)
                     .Loops(kEndless, LoopKind::Yoyo);
}

void EquipCell::SetShape(int shapeIndex) {
  // An earlier piece may have left squares on, so all go off first. Shape 2 then lights squares 3
  // and 4, the left and the centre of the middle row; an unknown shape leaves the pattern dark.
  for (const auto& square : m_Shape->Children()) square->SetActive(false);
  const auto shape = shapeDic.find(shapeIndex);
  if (shape == shapeDic.end()) return Log::Error("装备形状{0}不存在，请检查", shapeIndex);
  for (const int square : shape->second) m_Shape->Child(square)->SetActive(true);
}

SpritePtr EquipCell::GetSpriteByEquipQuality(cfg::item::EQuality itemQuality) {
  switch (itemQuality) {
    case cfg::item::GREEN: return LoadSprite("ItemIcon", "EquipGreenBG");
    case cfg::item::BLUE: return LoadSprite("ItemIcon", "EquipBlueBG");
    case cfg::item::PURPLE: return LoadSprite("ItemIcon", "EquipPurpleBG");
    default: return nullptr;
  }
}

bool EquipCell::FollowsFinger() const { return m_EquipData && !Lock && !Hover && !m_EquipData->Lock(); }

void EquipCell::OnPointerDown() {
  if (FollowsFinger()) Host().SetLocalScale(kPressedScale);
}

void EquipCell::OnPointerUp() {
  if (FollowsFinger()) Host().SetLocalScale(1);
}

void EquipCell::OnClick() {
  if (Lock || !m_EquipData) return;
  BaseCell::OnClick();
  Log::Info("点击装备{0}", m_EquipData->EquipID());
  if (Hover) return EquipHub::Ins().SwapEquip(m_EquipData->EquipID(), swapEquipData->EquipID());
  UIManager::Ins().ShowWindowAsync<EquipInfoViewController>(false, {m_EquipData});
}

void EquipCell::OfferSwap(std::shared_ptr<EquipData> replacement) {
  if (!m_EquipData->Equiped()) return;
  swapEquipData = std::move(replacement);
  // A further offer in swap mode replaces the piece on offer, but must not start a second shake
  // over the first.
  if (std::exchange(Hover, true)) return;
  shakeAnim = PunchRotation(Host(), kShakeDegrees, kShakeSeconds, kShakeVibrato, kShakeElasticity)
                  .Loops(kEndless, LoopKind::Yoyo);
}

void EquipCell::OnCancelSwapEquip() {
  Hover = false;
  swapEquipData.reset();
  shakeAnim.Kill();
  // Kill may stop the shake in mid-swing, so the card is set straight again.
  Host().SetLocalRotation(0);
}

}  // namespace tarnwick
