#pragma once

// The game's numeric settings. The functions read the table of global settings, which must be loaded by then.
namespace tarnwick::GlobalConfig {

inline constexpr int WaveEachLevel = 10;
inline constexpr int EachLevelNodeNum = 3;
inline constexpr int LevelClearMaxNum = 5;
inline constexpr int LoginRewardPeriod = 7;
inline constexpr int FirstGiftMaxDay = 3;
inline constexpr int AdTimeInterval = 60;
inline constexpr int DailyRefrashTime = 20;
inline constexpr int BigBoxStartID = 0;
inline constexpr int SuperBoxStartID = 100;
inline constexpr int MaxBoxGacha = 10000;  // the chances in a box are out of this many

// The whole number of any row.
int ValueOf(int rowId);

inline int BigBoxDailyFreeTimes() { return ValueOf(104); }
inline int SuperBoxDailyFreeTimes() { return ValueOf(105); }  // each for a video
inline int PowerMaxNum() { return ValueOf(107); }
inline int PowerRecoverTime() { return ValueOf(108); }  // seconds
inline int PowerRecoverNum() { return ValueOf(109); }
inline int PowerADTimes() { return ValueOf(111); }  // refills by video a day
inline int PowerADNum() { return ValueOf(112); }    // power per video
inline int CarUpADNum() { return ValueOf(114); }    // videos a day for each car upgrade
inline int PrizeWheelCost() { return ValueOf(123); }
inline int PrizeWheelRefreshCD() { return ValueOf(124); }  // seconds

}  // namespace tarnwick::GlobalConfig
