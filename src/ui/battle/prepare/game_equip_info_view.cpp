#include "ui/battle/prepare/game_equip_info_view.h"

#include "battle/entity/battle_types.h"
#include "battle/grid/bag_pool_hub.h"
#include "config/equip_type.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "framework/language.h"
#include "shell/res_manager.h"
#include "shell/table_manager.h"
#include "ui/battle/chosen_skills.h"
#include "ui/battle/prepare/pieces/merge_row.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

using cfg::EquipType;
using cfg::weapon::Weapon;
using cfg::weaponmerge::WeaponMerge;

constexpr size_t kStatRows = 4;

// Language ids.
enum StatTitle {
  kType = 2080,
  kAttackSpeed,
  kAttack,
  kRange,
  kRecovery = 2117,
  kShield,
  kHealth,
  kCoinBonus = 10004
};

constexpr int kSkillTitle = 56509;
constexpr Vec2 kIconRoom{560, 360};

struct QualityLook {
  int quality;
  int label;
  const char* tab;
};
constexpr QualityLook kQualityLooks[] = {
    {2, 53014, "card_tab_green"}, {3, 53015, "card_tab_blue"}, {4, 53016, "card_tab_purple"}};

using Stat = GameEquipInfoView::Stat;

// Each stat is worked out as the designers wrote it: the sum in double precision, kept in the precision that
// they gave, so that the default text of the number reads as they meant it. 52 health raised by 70% shows
// 88.4, where the same sum in floats shows 88.39999.
float Health(const WeaponMerge& piece, const Weapon& base) {
  return static_cast<float>((piece.HpAdd * 0.01 + 1) * base.Hp);
}

double Shield(const WeaponMerge& piece, const Weapon& base) {
  return (piece.ShieldNumAdd * 0.01 + 1) * base.ShieldNum;
}

double Recovery(const WeaponMerge& piece, const Weapon& base) {
  return (piece.RegenerationNumAdd * 0.01 + 1) * base.RegenerationNum;
}

float RecoveryPercent(const WeaponMerge& piece, const Weapon& base) {
  const double p = base.RegenerationPercentage;
  return static_cast<float>(p + p * piece.RegenerationPercentageAdd / 100);
}

float OnGetWeaponAtk(const WeaponMerge& piece, const Weapon& base) {
  return static_cast<float>(piece.AtkAdd / 100.0 * base.Atk + base.Atk);
}

// The pieces' pictures are drawn at the size of their squares on the rack; the details show them as large
// as their well allows, whatever their shape.
void FitIcon(SceneObject& icon) {
  const Vec2 size = icon.Size();
  if (size.x <= 0 || size.y <= 0) return icon.SetLocalScale(1);
  icon.SetLocalScale(std::min(kIconRoom.x / size.x, kIconRoom.y / size.y));
}

}  // namespace

std::vector<Stat> GameEquipInfoView::StatsOf(const WeaponMerge& piece, const Weapon& base) {
  const Stat type{kType, DisplayText(piece.Text1)};
  const Stat health{kHealth, ToString(Health(piece, base))};
  switch (piece.Weaponid) {
    case EquipType::gongjuxiang:
    case EquipType::matrix: return {type, health, {kShield, ToString(Shield(piece, base))}};
    case EquipType::ranliaoguan: return {type, health, {kRecovery, ToString(Recovery(piece, base))}};
    case EquipType::beiyongyouxiang:
      return {type, health, {kRecovery, ToString(RecoveryPercent(piece, base)) + "%"}};
    case EquipType::qiandan: return {type, {kCoinBonus, ToString(piece.CoinAdd)}};
    default:
      return {type,
              {kAttackSpeed, DisplayText(piece.Text2)},
              {kAttack, ToString(OnGetWeaponAtk(piece, base))},
              {kRange, DisplayText(piece.Text3)}};
  }
}

REGISTER_WINDOW(GameEquipInfoController);

void GameEquipInfoView::OnStartView(const WeaponMerge& data) {
  UIManager::Ins().Show<GameEquipInfoController>({&data});
}

void GameEquipInfoView::OnStartAlertView(int infoID) {
  UIManager::Ins().Show<GameEquipInfoController>({infoID});
}

void GameEquipInfoView::OnInit() {
  _equipInfo = Require("SafeArea/BG");
  _attributeInfo = Require("SafeArea/BG_2");
  // The mask beside the panel only keeps touches from the screen beneath: it closes nothing.
  for (const char* path : {"SafeArea/BG/CloseBtn", "SafeArea/BG_2/CloseInfoBtn"}) BindClose(path);
}

void GameEquipInfoView::OnEnable(const WindowArgs& args) {
  LogInfo(Format("LOL args = {0}", args.Count()));
  if (const auto* piece = args.Find<const WeaponMerge*>(0)) {
    LogInfo(Format("LOL args 1 = {0}", (*piece)->ID));
    PanelSwitch(true);
    OnInitEquipInfoData(**piece);
  } else if (const int* infoID = args.Find<int>(0)) {
    LogInfo(Format("LOL args 1 = {0}", *infoID));
    PanelSwitch(false);
    OnInitAlertData(*infoID);
  }
}

void GameEquipInfoView::PanelSwitch(bool showEquipInfo) {
  _equipInfo->SetActive(showEquipInfo);
  _attributeInfo->SetActive(!showEquipInfo);
}

// The description is what the opener gives. When it is a battle skill's, the panel also shows that skill's
// icon, quality and name, as its card did in the choice.
void GameEquipInfoView::OnInitAlertData(int infoID) {
  SetLanguage(_attributeInfo->Require<RichText>("Info"), infoID);
  const cfg::skill::Skill* skill = SkillOfDescription(infoID);
  for (const char* part : {"Well", "Rays", "Frame", "Quality"})
    _attributeInfo->Require(part)->SetActive(skill);
  _attributeInfo->Require<QbText>("Title/Text")
      ->SetLanguage(skill && skill->Name != 0 ? skill->Name : kSkillTitle);
  if (!skill) return;
  ShowSkillIcon(_attributeInfo->Require("Frame"), *skill);
  const ObjectHandle quality = _attributeInfo->Require("Quality");
  const auto look = std::ranges::find(kQualityLooks, skill->SkillQuality, &QualityLook::quality);
  quality->SetActive(look != std::end(kQualityLooks));
  if (look == std::end(kQualityLooks)) return;
  quality->Require<Image>(".")->SetSprite(ResManager::Ins().LoadSprite("Atlas/CommonAtlas", look->tab));
  quality->Require<QbText>("Text")->SetLanguage(look->label);
}

void GameEquipInfoView::OnInitEquipInfoData(const WeaponMerge& data) {
  _equipInfo->Require<QbText>("Content/NameBg/NameLb")->SetLanguage(data.Name);
  _equipInfo->Require<QbText>("Content/LV")->SetText(Format("LV. {0}", MergeLevelOf(data)));
  const auto icon = _equipInfo->Require<Image>("Content/Icon");
  icon->SetSprite(LoadPieceSprite(data));
  icon->SetNativeSize();
  FitIcon(icon->Host());

  const Weapon* base = BagPoolHub::Ins().GetCurrentLevelWeapon(data.Weaponid);
  if (!base) return LogError(Format("there is no weapon {0}", data.Weaponid));
  const std::vector<Stat> stats = StatsOf(data, *base);
  for (size_t i = 0; i < kStatRows; ++i) {
    const ObjectHandle row = _equipInfo->Require("Info/Info" + std::to_string(i + 1));
    row->SetActive(i < stats.size());
    if (i >= stats.size()) continue;
    row->Require<QbText>("Title")->SetLanguage(stats[i].title);
    row->Require<QbText>("Value")->SetText(stats[i].value);
  }
}

}  // namespace tarnwick
