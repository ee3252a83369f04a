#pragma once

// Calls TABLE(folder, class) for every design table, in load order.
#define CFG_FOR_EACH_TABLE(TABLE)           \
  TABLE(attribute, TbAttribute)             \
  TABLE(bagpool, TbBagPool)                 \
  TABLE(bulletconfig, TbBulletConfig)       \
  TABLE(car, TbCar)                         \
  TABLE(carup, TbCarUp)                     \
  TABLE(chapter, TbChapter)                 \
  TABLE(function, TbFunction)               \
  TABLE(gacha, TbGacha)                     \
  TABLE(gachaup, TbGachaUp)                 \
  TABLE(globalconfig, TbGlobalConfig)       \
  TABLE(item, TbItem)                       \
  TABLE(local, TbLanguage)                  \
  TABLE(loginreward, TbLoginReward)         \
  TABLE(monster, TbMonster)                 \
  TABLE(monstergroup, TbMonsterGroup)       \
  TABLE(monsterwave, TbMonsterWave)         \
  TABLE(monsterweapon, TbMonsterWeapon)     \
  TABLE(shopday, TbShopDay)                 \
  TABLE(shopgold, TbShopGold)               \
  TABLE(skill, TbSkill)                     \
  TABLE(skillpool, TbSkillPool)             \
  TABLE(unlockplace, TbUnlockPlace)         \
  TABLE(vipcard, TbVipCard)                 \
  TABLE(weapon, TbWeapon)                   \
  TABLE(weaponmerge, TbWeaponMerge)         \
  TABLE(buff, TbBuff)                       \
  TABLE(recharge, TbRecharge)               \
  TABLE(carlevel, TbCarLevel)               \
  TABLE(sound, TbSound)                     \
  TABLE(carskill, TbCarSkill)               \
  TABLE(firstgift, TbFirstGift)             \
  TABLE(taskday, TbTaskDay)                 \
  TABLE(taskdaybox, TbTaskDayBox)           \
  TABLE(taskweek, TbTaskWeek)               \
  TABLE(taskweekbox, TbTaskWeekBox)         \
  TABLE(timegift, TbTimeGift)               \
  TABLE(levelendless, TbLevelEndless)       \
  TABLE(levelendlessbox, TbLevelEndlessbox) \
  TABLE(shoplucky, TbShopLucky)             \
  TABLE(taskmain, TbTaskMain)
