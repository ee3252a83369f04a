#pragma once

#include <cstdint>
#include <map>
#include <tuple>

namespace engine {

struct DrawCall;

// The one shader, compiled on demand with only as many texture slots and effects as a draw call needs, with
// no sampling for plain colour and no multiplying for pictures drawn untinted. That matters where the
// processor does the drawing, because there every branch and every sample is paid for. It lives and dies with
// its graphics context.
class ShaderFamily {
 public:
  void Use(const DrawCall& call);

 private:
  struct Program {
    uint32_t id = 0;
    int fieldScale = -1;
    int fieldStretch = -1;
  };

  // Texture slots, effects, whether it samples pictures and whether it tints them.
  using Variant = std::tuple<int, bool, bool, bool>;

  static Program Build(const Variant& variant);

  std::map<Variant, Program> _programs;
};

}  // namespace engine
