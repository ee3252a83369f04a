#pragma once

// The registry with every table's rows. Code that reads only a few tables includes just their headers.

#include "config/bullet_tables.h"
#include "config/car_tables.h"
#include "config/chapter_tables.h"
#include "config/gift_tables.h"
#include "config/item_tables.h"
#include "config/language_tables.h"
#include "config/monster_tables.h"
#include "config/setting_tables.h"
#include "config/shop_tables.h"
#include "config/skill_tables.h"
#include "config/sound_tables.h"
#include "config/tables.h"
#include "config/task_tables.h"
#include "config/weapon_tables.h"
