#pragma once

#include "config/item_records.h"
#include "config/schema.h"

// clang-format off

// A chapter of the campaign. Node k fights wave `WaveId` + k - 1 and, when lost, pays `FaidReward`k. The box
// waves are wave ids, and reaching the third passes the chapter.
CFG_TABLE(chapter, Chapter,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, Type, "type")
  (std::string, Path, "path")
  (int, NeedChapter, "need_chapter")
  (int, CostAp, "cost_ap")
  (int, ClearAp, "clear_ap")
  (int, ClearNum, "clear_num")
  (std::vector<item::reward>, ClearReward, "clear_reward")
  (int, BoxWave1, "box_wave1")
  (int, BoxWave2, "box_wave2")
  (int, BoxWave3, "box_wave3")
  (std::vector<item::reward>, BoxReward1, "box_reward1")
  (std::vector<item::reward>, BoxReward2, "box_reward2")
  (std::vector<item::reward>, BoxReward3, "box_reward3")
  (int, WaveId, "wave_id")
  (int, WaveNum, "wave_num")
  (int, Diamond, "diamond")
  (std::vector<item::reward>, PassReward, "pass_reward")
  (std::vector<item::reward>, FaidReward1, "faid_reward1")
  (std::vector<item::reward>, FaidReward2, "faid_reward2")
  (std::vector<item::reward>, FaidReward3, "faid_reward3")
  (std::vector<item::reward>, FaidReward4, "faid_reward4")
  (std::vector<item::reward>, FaidReward5, "faid_reward5")
  (std::vector<item::reward>, FaidReward6, "faid_reward6")
  (std::vector<item::reward>, FaidReward7, "faid_reward7")
  (std::vector<item::reward>, FaidReward8, "faid_reward8")
  (std::vector<item::reward>, FaidReward9, "faid_reward9")
  (std::vector<item::reward>, FaidReward10, "faid_reward10"))

// The endless mode's waves, scenery and price in power.
CFG_TABLE(levelendless, LevelEndless,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, Type, "type")
  (std::string, Path, "path")
  (int, WaveId, "wave_id")
  (int, WaveNum, "wave_num")
  (int, CostAp, "cost_ap"))

// A milestone of the endless mode at the wave id `Type`: its box, and what a run that ends by then pays.
CFG_TABLE(levelendlessbox, LevelEndlessbox,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, Type, "type")
  (std::vector<item::reward>, BoxReward, "box_reward")
  (std::vector<item::reward>, WaveReward, "wave_reward"))

// clang-format on
