#pragma once

#include <cstdint>
#include <map>

namespace engine {

struct DrawCall;

// The one shader, compiled on demand with only as many texture slots and effects as a draw call needs. That
// matters where the processor does the drawing, because there every branch is paid for. It lives and dies
// with its graphics context.
class ShaderFamily {
 public:
  void Use(const DrawCall& call);

 private:
  struct Program {
    uint32_t id = 0;
    int fieldScale = -1;
    int fieldStretch = -1;
  };

  static Program Build(int slots, bool effects);

  std::map<std::pair<int, bool>, Program> _programs;
};

}  // namespace engine
