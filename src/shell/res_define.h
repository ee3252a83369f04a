#pragma once

#include <string>

// The folders of the asset package. They are C strings so that a name can be appended with +.
namespace tarnwick::ResPathDefine {

inline constexpr const char* BTREE_PREFIX = "BTree/";
inline constexpr const char* UI_PREFIX = "Prefab/UI/";
inline constexpr const char* UI_Cell = "Prefab/UI/Cell/";
inline constexpr const char* EFFECT_PREFIX = "Prefab/Effect/";
inline constexpr const char* Table_PREFIX = "Tables/";
inline constexpr const char* SPRITE_PREFIX = "Sprite/";
inline constexpr const char* ATLAS_PREFIX = "Atlas/";
inline constexpr const char* ATLAS_ItemIcon = "Atlas/ItemIcon";
inline constexpr const char* SHADER_PREFIX = "Shader/";
inline constexpr const char* Prefab_Chapter = "Prefab/Chapter/";
inline constexpr const char* Prefab_Bullet = "Prefab/Bullet/";
inline constexpr const char* Prefab_Effect = EFFECT_PREFIX;
inline constexpr const char* SKELETON_PREFIX = "Skeleton/";
inline constexpr const char* EQUIP_PREFIX = "Prefab/Equip/";
inline constexpr const char* CAR_PREFIX = "Prefab/Car/";
inline constexpr const char* Prefab_BulletEffect = "Prefab/MonsterBulletEffect/";
inline constexpr const char* ATLAS_GAMEMAINVIEW = "Atlas/GameMainViewAtlas";

}  // namespace tarnwick::ResPathDefine

// The names of the cars' rigs.
namespace tarnwick::ResNameDefine {

inline constexpr const char* TANK1 = "Tank1";
inline constexpr const char* TANK2 = "Tank2";
inline constexpr const char* TANK3 = "Tank3";
inline constexpr const char* TANK4 = "Tank4";
inline constexpr const char* TANK5 = "Tank5";
inline constexpr const char* TANK6 = "Tank6";

// Empty for an id that is not a car's.
std::string GetTank(int carId);
// Of the car that is driven.
std::string GetTank();

}  // namespace tarnwick::ResNameDefine

// Layers of scene objects.
namespace tarnwick::LayerDefine {

inline constexpr const char* PLAYER = "Player";
inline constexpr const char* MONSTER = "Monster";
inline constexpr const char* MODEL = "Model";

}  // namespace tarnwick::LayerDefine

// Sorting layers, from the bottom up.
namespace tarnwick::SortLayerDefine {

inline constexpr const char* DEFAULT = "Default";
inline constexpr const char* COMBAT = "Combat";
inline constexpr const char* BASEUI = "BaseUI";
inline constexpr const char* WINDOW = "Window";
inline constexpr const char* CHILDUI = "ChildUI";
inline constexpr const char* POPUI = "PopUI";
inline constexpr const char* GUIDEUI = "GuideUI";

}  // namespace tarnwick::SortLayerDefine
