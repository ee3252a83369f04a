#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace bench {

// Does in each frame all the drawing that comes before the graphics driver (triangles, unpacking pictures,
// painting glyphs) and notes what the frames cost this thread, in milliseconds. Whatever the scripted player
// does between two frames counts too.
class FrameRecorder : public engine::Object {
 public:
  FrameRecorder();

  size_t mostDrawCalls = 0;
  // The frames of all fights at each chapter and node.
  std::map<std::pair<int, int>, std::vector<double>> fights;
  // Each view's dearest opening: the frame in which it appears, with the one before and the one after. Those
  // that come with a scene, behind the loading cover, are kept apart.
  std::map<std::string, double> openings;
  std::map<std::string, double> coveredOpenings;
  // The first window of all is the start-up's cover, shown in the frame that loads every table, atlas and
  // record at once. That belongs to the first screen's figure, so it is kept apart.
  double startUp = 0;
  // The dearest single frame from the one that shows the loading cover to the one after it goes, start-up
  // aside.
  double dearestCoveredFrame = 0;

 private:
  void Record();
  void NoteOpenings(double cost);

  double _lastFrameEnd;
  double _lastCost = 0;
  double _costBeforeLast = 0;
  std::vector<std::string> _shown;
  bool _hasStarted = false;
  std::vector<double*> _justOpened;
};

}  // namespace bench
