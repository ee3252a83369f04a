/*
 * Shows the details of one piece and lets the player upgrade, equip or remove it. The view holds
 * the piece and its widgets; the controller handles the buttons and the events. On enabling, the
 * view takes the piece from the arguments, sets the lock state, has the controller redraw through
 * RefrashLevel and then greys the result or clears the grey. An upgrade is handed to EquipHub;
 * when an EquipLevelUp message arrives, its piece replaces the view's own before the next redraw.
 * Equipping and removing both close the window.
 */
#include "ui/home/equip/equip_info_view.h"

#include "config/skill_tables.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/scene/template.h"
#include "framework/extensions/image_extension.h"
#include "framework/extensions/scene_object_extension.h"
#include "framework/language.h"
#include "framework/log.h"
#include "framework/messages/game_guide_event_define.h"
#include "shell/color_config.h"
#include "shell/table_manager.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/guide/game_guide_util.h"
#include "ui/framework/celebration.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/ui_game_util.h"
#include "ui/home/equip/equip_cell.h"
#include "ui/home/equip/equip_stats.h"

namespace tarnwick {

REGISTER_WINDOW(EquipInfoViewController);

namespace {

using cfg::weapon::Weapon;
using SceneObject_Extension::ClearAllChild;
using SceneObject_Extension::Instantiate;

constexpr int kUnlockChapterText = 2078;
constexpr int kSkillLevelText = 2079;
constexpr int kUpgradeText = 2085;
constexpr int kRemoveText = 2086;
constexpr int kEquipText = 2087;

constexpr int kDetailsStep = 3;
constexpr int kEquippedStep = 4;

constexpr float kSkillIconScale = 0.4f;

// The levels of a piece's family that bring a skill, lowest first.
std::vector<const Weapon*> SkillLevelsOf(const Weapon& piece) {
  std::vector<const Weapon*> levels;
  for (const auto& row : AllTabs().TbWeapon.DataList) {
    // The rows of a family share one WeaponId and differ in Level; an UnlockSkill of 0 means that
    // the level brings no skill.
    if (row.WeaponId == piece.WeaponId && row.UnlockSkill != 0) levels.push_back(&row);
  }
  std::ranges::stable_sort(levels, {}, &Weapon::Level);
  return levels;
}

}  // namespace

void EquipInfoView::OnInit() {
  EquipCell = Require<tarnwick::EquipCell>("SafeArea/BG/Up/Content/EquipCell");
  EquipName = Require<QbText>("SafeArea/BG/Name");
  EquipIntro = Require<QbText>("SafeArea/BG/Up/Content/Intro/Text");
  AtrrShow = Require("SafeArea/BG/Up/Content/Attr");
  EquipSkillContent = Require("SafeArea/BG/Middle/EquipSkillScroll/Viewport/Content");
  LockObj = Require("SafeArea/BG/Down/Lock");
  RightBtn = Require<QbButton>("SafeArea/BG/Down/RightBtn");
  // The upgrade button is bound once here, whereas the right button gets its handler anew in
  // SetUpRightBtn.
  LeftBtn = BindButton("SafeArea/BG/Down/LeftBtn",
                       {Ctrl<EquipInfoViewController>().Get(), &EquipInfoViewController::UpgradeEquip});
  GameGuideUtil::Get().EquipedBtn = RightBtn->Host();
  GameGuideUtil::Get().UpgradeBtn = LeftBtn->Host();
  EquipSkillCell = LoadAsset<Template>("Prefab/UI/Cell/EquipSkillCell");
  AtrrCell = LoadAsset<Template>("Prefab/UI/Cell/AttrCell");
  BindClose("SafeArea/CloseBtn");
}

void EquipInfoView::OnEnable(const WindowArgs& args) {
  if (args.Count() == 0) return;
  // Throws if the first argument has another type. EquipCell passes its own shared pointer, so
  // both refer to the same piece.
  EquipData = args.Get<std::shared_ptr<tarnwick::EquipData>>(0);
  // Without a table row neither the buttons nor the lock is shown, and the drawing below, which
  // needs the row, is skipped.
  if (!HasRow()) return Ctrl<EquipInfoViewController>()->IsLock(false, false);
  const bool isLocked = EquipData->Lock();
  Ctrl<EquipInfoViewController>()->IsLock(isLocked);
  Ctrl<EquipInfoViewController>()->RefrashLevel();
  // Comes after RefrashLevel, because that creates the stat and skill rows anew and GreyOut
  // reaches just the widgets that exist when it runs.
  GreyOut(isLocked);
  if (isLocked) return;
  SetUpRightBtn();
  GameGuideEventDefine::OnLoad::SendEventMessage(GuideKey::NewEquip, kDetailsStep);
  GameGuideEventDefine::OnLoad::SendEventMessage(GuideKey::UpgradeEquip, kDetailsStep);
}

const Weapon* EquipInfoView::Row() const {
  return EquipData ? AllTabs().TbWeapon.GetOrDefault(EquipData->EquipID()) : nullptr;
}

// A piece that the tables lack shows nothing of itself; only its close button works.
bool EquipInfoView::HasRow() const { return EquipData && FindRow(AllTabs().TbWeapon, EquipData->EquipID()); }

void EquipInfoView::RefrashEquipIntro() {
  if (!Row()) return;
  const Weapon& row = *Row();
  EquipIntro->SetLanguage(row.Desc);
  const Weapon* next = AllTabs().TbWeapon.GetOrDefault(row.NextLevel);
  // The next level is passed on only while EquipHub allows the upgrade; otherwise, or when there
  // is no next row, ListEquipStats gets null.
  const bool showsGain = next && EquipHub::Ins().IsCanUpgrade(row.ID);
  // The intro is drawn again after a level-up, so the old stat rows must go first.
  ClearAllChild(AtrrShow);
  for (const auto& stat : ListEquipStats(row, showsGain ? next : nullptr)) {
    const ObjectHandle cell = Instantiate(AtrrCell, AtrrShow);
    cell->Require<QbText>("Name")->SetLanguage(stat.nameID);
    cell->Require<QbText>("Info")->SetText(stat.info);
    cell->Require<Image>("Icon")->SetSprite(LoadSprite("ItemIcon", stat.icon));
  }
}

void EquipInfoView::AddSkillRow(const Weapon& level) {
  const auto* row = FindRow(AllTabs().TbSkill, level.UnlockSkill);
  if (!row) return;
  const auto& skill = *row;
  // For an unlocked piece at level 3, a skill of level 5 is ahead and gets a red level prefix and
  // the mask, while one of level 2 gets neither. A locked piece has a plain prefix and the shade
  // on all its rows.
  const bool isAhead = !EquipData->Lock() && Row() && level.Level > Row()->Level;
  std::string prefix;
  if (isAhead || EquipData->Lock()) prefix = Format(Int_Extension::GetLanguage(kSkillLevelText), level.Level);
  if (isAhead) prefix = "<color=#A11111>" + prefix + "</color>";

  const ObjectHandle cell = Instantiate(EquipSkillCell, EquipSkillContent);
  cell->Require<QbText>("Info")->SetText(prefix + DisplayText(skill.Desc));
  cell->Require("Mask")->SetActive(isAhead);
  cell->Require("Shade")->SetActive(EquipData->Lock());
  const auto icon = cell->Require<Image>("Icon");
  icon->SetSprite(ResManager::Ins().LoadSprite("Atlas/SkillIcon", skill.Icon));
  Image_Extension::SetNativeScale(icon, kSkillIconScale);
}

// The close button stays bright, and the upgrade button has a lock of its own.
void EquipInfoView::GreyOut(bool isLocked) {
  const SceneObject& upgrade = LeftBtn->Host();
  const MaterialPtr grey = UIGameUtil::Get().GrayShader;
  for (const auto& image : Root()->GetAllInChildren<Image>()) {
    const std::string& name = image->Host().name;
    // The same widgets may show an unlocked piece after a locked one, so the default material has
    // to be put back. If the grey material is null, the images keep the default even when locked.
    if (name != "CloseBtn" && name != upgrade.name) image->material = isLocked && grey ? *grey : Material{};
  }
  for (const auto& text : Root()->GetAllInChildren<QbText>()) {
    if (!text->Host().IsBelow(upgrade)) text->SetLock(isLocked);
  }
}

void EquipInfoView::SetUpRightBtn() {
  using Controller = EquipInfoViewController;
  const bool isEquipped = EquipData->Equiped();
  // Handler, image, colour and label all follow the one state read above and must change together.
  // Either handler closes the window, so neither has to set the button up again.
  RightBtn->ClearAddListener(
      {Ctrl<Controller>().Get(), isEquipped ? &Controller::UnloadEquip : &Controller::Equiped});
  RightBtn->ChangeImg(LoadSprite("ItemIcon", isEquipped ? "BlueBtn" : "YellowBtn"));
  RightBtn->SetBtnColor(isEquipped ? ColorConfig::BlueColor : ColorConfig::OrangeColor);
  RightBtn->SetBtnLanguage(isEquipped ? kRemoveText : kEquipText);
}

void EquipInfoViewController::OnEnable(const WindowArgs& args) {
  if (args.Count() == 0) return;
  m_EventGroup.Listen<EquipEventDefine::UpdateEquip>(this, &EquipInfoViewController::RefrashEquipCell);
  m_EventGroup.Listen<EquipEventDefine::EquipLevelUp>(this, &EquipInfoViewController::OnEquipLevelUp);
}

void EquipInfoViewController::OnFocus(bool isFocus) {
  if (!isFocus) m_EventGroup.RemoveAllListeners();
}

int EquipInfoViewController::EquipID() const {
  const auto& data = View()->EquipData;
  // 0 stands for no piece.
  return data ? data->EquipID() : 0;
}

void EquipInfoViewController::IsLock(bool islock, bool hasActions) {
  const auto view = View();
  // Three states are in use: the buttons for an unlocked piece, the lock for a locked one, and
  // neither for IsLock(false, false), which OnEnable calls for a piece without a row.
  const bool showsActions = hasActions && !islock;
  view->LeftBtn->Host().SetActive(showsActions);
  view->RightBtn->Host().SetActive(showsActions);
  view->Require("SafeArea/BG/Down/LeftBtnIcon")->SetActive(showsActions);
  view->LockObj->SetActive(islock);
  if (const Weapon* row = view->Row())
    view->LockObj->Require<QbText>("Text")->SetLanguage(kUnlockChapterText, row->NeedUnlock);
}

void EquipInfoViewController::RefrashLevel() {
  RefrashEquipCell();
  RefrashEquipSkill();
  View()->RefrashEquipIntro();
  RefrashLeftBtn();
}

// The true makes the card a mere picture, so a tap on it does not open this window again.
void EquipInfoViewController::RefrashEquipCell() { View()->EquipCell->Init(View()->EquipData, true); }

void EquipInfoViewController::RefrashEquipSkill() {
  ClearAllChild(View()->EquipSkillContent);
  if (const Weapon* row = View()->Row())
    for (const Weapon* level : SkillLevelsOf(*row)) View()->AddSkillRow(*level);
}

void EquipInfoViewController::RefrashLeftBtn() {
  if (!View()->Row()) return;
  const Weapon& row = *View()->Row();
  View()->EquipName->SetLanguage(row.Name);

  SceneObject& button = View()->LeftBtn->Host();
  const auto label = button.Require<QbText>("Text");
  const auto cost = button.Require<QbText>("Cost/Number");
  const bool isLastLevel = row.NeedWeapon.empty();
  View()->LeftBtn->SetLock(isLastLevel);
  button.Require("Cost")->SetActive(!isLastLevel);
  button.Require("Max")->SetActive(isLastLevel);
  if (isLastLevel) {
    label->SetText("");
    cost->SetText("");
    return;
  }
  label->SetLanguage(kUpgradeText);
  cost->SetText(row.NeedGold);
  // Exactly the price is enough: with a NeedGold of 200, 200 coins keep the default colour and 199
  // turn the number red. A shortage does not lock the button.
  cost->SetColor(UserHub::Ins().GetCoinNum() >= row.NeedGold ? Color{} : EquipCell::kShortageColor);
}

void EquipInfoViewController::UpgradeEquip() {
  if (View()->EquipData) EquipHub::Ins().UpgradeEquip(EquipID());
}

void EquipInfoViewController::Equiped() {
  if (EquipHub::Ins().IsEquipFull()) {
    // With no free slot, the listening cards of equipped pieces take this one as the replacement
    // and start to shake. The window then closes, and a tap on one of those cards chooses the
    // piece to give up.
    EquipEventDefine::SwapEquip::SendEventMessage(View()->EquipData);
  } else {
    EquipHub::Ins().Equiped(EquipID());
  }
  CloseSelf();
  GameGuideEventDefine::OnLoad::SendEventMessage(GuideKey::NewEquip, kEquippedStep);
}

void EquipInfoViewController::UnloadEquip() {
  EquipHub::Ins().UnloadEquip(EquipID());
  CloseSelf();
}

void EquipInfoViewController::OnEquipLevelUp(const EquipEventDefine::EquipLevelUp& message) {
  // Must come before the redraw, which reads the piece from the view; the new level has a table
  // row of its own.
  View()->EquipData = message.EquipData;
  if (!View()->HasRow()) return;
  RefrashLevel();
  View()->Require<Celebration>("SafeArea/BG/LevelUp")->Play();
  Log::Info("升级装备{0}", EquipID());
}

}  // namespace tarnwick
