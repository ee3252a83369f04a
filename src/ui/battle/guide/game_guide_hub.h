#pragma once

#include <vector>

#include "data/records/game_guide_data.h"
#include "framework/enums.h"
#include "framework/singleton.h"

namespace tarnwick {

class GameGuideHandler;
class GameGuideViewController;

// The keys by which steps and messages know the guides.
namespace GuideKey {
inline constexpr int FirstGame = 1;
inline constexpr int NewEquip = 2;
inline constexpr int UpgradeEquip = 3;
inline constexpr int AddGrid = 4;
inline constexpr int AddSecondaryEquip = 5;
inline constexpr int MainTask = 106;
}  // namespace GuideKey

// The state of the six guides that lead a new player. A step is complete from the moment it is shown, but
// only some steps save, so the next run repeats whatever was shown since. A guide runs during one chapter
// only and counts as ended after it.
class GameGuideHub : public BaseSingleton<GameGuideHub> {
 public:
  using ShowCall = std::function<void(GameGuideViewController&)>;

  GameGuideHub();
  ~GameGuideHub() override;

  tarnwick::GameGuideData& GameGuideData();
  // Brings the list of unlocked guides up to date with the current chapter.
  void InitGameGuideData();

  // Whether the guide window is up. Pausing and a piece's details are refused meanwhile.
  bool IsShowGuide() const { return isShowGuide; }
  void SetIsShowGuide(bool value);

  bool IsUnlockGameGuide(GameGuideType type) const;
  bool IsBeyondLevel(GameGuideType type) const;
  // Both are false for a guide that is not unlocked; to ask whether one is running, use IsFirstGameGuide.
  bool GuideIsEnd(GameGuideType type);
  bool GuideIsEnd(GameGuideType type, int sIndex);
  // Unlocked and not ended. It serves for every guide.
  bool IsFirstGameGuide(GameGuideType type) { return IsUnlockGameGuide(type) && !GuideIsEnd(type); }

  // The forms with a type take its number as the key, which only suits MainTask.
  bool IsCompleteGuide(int bIndex, int sIndex) const;
  bool IsCompleteGuide(GameGuideType type, int sIndex) const {
    return IsCompleteGuide(static_cast<int>(type), sIndex);
  }
  bool IsSaveGuide(int bIndex, int sIndex);
  bool IsSaveGuide(GameGuideType type, int sIndex) { return IsSaveGuide(static_cast<int>(type), sIndex); }
  // The step before is complete and this one is not.
  bool CanLoadGameGuide(int bIndex, int sIndex) const;
  bool IsCompleteOnIndex(int bIndex, int sIndex);

  // Whether a start with an empty slot replays the new-equipment guide, instead of showing a prompt.
  bool CanPromptNewEquip();

  // Launches a guide if it is due. With isDelay its first step comes three frames later.
  bool LoadGameGuide(GameGuideType type, bool isDelay);
  // Shows a step and completes it. showCall places the window's parts.
  void TryShowGuide(int bIndex, int sIndex, bool isSave, const ShowCall& showCall);
  Handle<GameGuideViewController> GetOrShowGuideWinCtrl();
  void HideWindow();

  void CompleteGuide(int bIndex, int sIndex);
  void ClearTempGuideData(int bIndex) { tempGuideData.erase(bIndex); }
  void SaveGuideData();
  // Skips one of the first four guides to its end.
  void ImmSaveGuide(int bIndex);
  void ResetGuideData();

  bool IsHaveReward(GameGuideType type) const;
  void GetGameGuideReward(GameGuideType type);

  // Runs the action when three frames have ended, by when new widgets have been laid out.
  static Routine DelaySend(Action action);
  static GuideSteps CopyGuideData(const GuideSteps& steps);

  // The step shown last.
  int BIndex = 0;
  int SIndex = 0;

 protected:
  void OnInit() override;
  void OnDispose() override;

 private:
  bool CanLaunchAtHome(GameGuideType type);

  std::shared_ptr<tarnwick::GameGuideData> _gameGuideData;
  GuideSteps tempGuideData;
  Owned<GameGuideHandler> _guideHandler;
  std::vector<GameGuideType> unlockGuide;
  bool isShowGuide = false;
};

}  // namespace tarnwick
