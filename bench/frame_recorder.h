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

 private:
  void Record();
  void NoteOpenings(double cost);

  double _lastFrameEnd;
  double _lastCost = 0;
  double _costBeforeLast = 0;
  std::vector<std::string> _shown;
  std::vector<double*> _justOpened;
};

}  // namespace bench
