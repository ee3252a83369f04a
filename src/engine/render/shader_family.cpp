/*
 * Cuts one vertex and one fragment source down with #if lines to what a draw call needs. Use
 * reduces the call to a variant, builds its program the first time, keeps it in the map and leaves
 * it bound, with the distance field uniforms set. The graphics context must be current throughout.
 */
#include "engine/render/shader_family.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/render/batch.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Positions arrive in clip space, so there is no matrix. In aEffects, x is the texture slot, y
// above zero turns the result grey, and z is a distance field's edge out of 255, or zero for a
// picture.
constexpr char kVertexSource[] = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aDark;
layout(location = 4) in vec4 aEffects;
out vec2 uv;
out vec4 color;
#if EFFECTS
// The glyph texture's coordinates count the rows it may grow to; this turns them into fractions of its rows.
uniform float fieldStretch;
flat out vec3 dark;
#endif
#if EFFECTS || SLOTS > 1
flat out vec3 effects;
#endif

void main() {
  gl_Position = vec4(aPosition, 0.0, 1.0);
  uv = aUv;
  color = aColor;
#if EFFECTS
  if (aEffects.z > 0.0) uv.y *= fieldStretch;
  dark = aDark.rgb;
#endif
#if EFFECTS || SLOTS > 1
  effects = aEffects.xyz;
#endif
}
)";

// GLSL ES 3.00 indexes samplers only by constants, hence the ladder: slot 2 fails 2 > 2.5 and then
// passes 2 > 1.5. It tries slot 3 once SLOTS exceeds 2 and slot 7 once it exceeds 4, so SLOTS must
// be 1, 2, 4 or 8. Limiting `pixel` to twice the edge keeps a distance of zero fully transparent,
// however small the glyph.
constexpr char kFragmentSource[] = R"(
precision highp float;
uniform sampler2D textures[SLOTS];
in vec2 uv;
in vec4 color;
#if EFFECTS
uniform vec2 fieldScale;  // how much a distance value changes across the whole glyph texture
flat in vec3 dark;
#endif
#if EFFECTS || SLOTS > 1
flat in vec3 effects;
#endif
out vec4 result;

// The smaller picture takes over only at half size, which keeps outlines sharp.
#define FETCH(slot) texture(textures[slot], uv, -0.5)
#define TRY(slot) if (effects.x > float(slot) - 0.5) return FETCH(slot);

vec4 Fetch() {
#if SLOTS > 4
  TRY(7) TRY(6) TRY(5) TRY(4)
#endif
#if SLOTS > 2
  TRY(3) TRY(2)
#endif
#if SLOTS > 1
  TRY(1)
#endif
  return FETCH(0);
}

void main() {
#if TEXTURED
  vec4 texel = Fetch();
#else
  const vec4 texel = vec4(1.0);  // plain colour: a white texel, without the price of sampling one
#endif
#if EFFECTS
  float pixel = 0.5 * (length(dFdx(uv) * fieldScale) + length(dFdy(uv) * fieldScale));
  float edge = effects.z / 255.0;
  if (edge > 0.0) {
    result = color * clamp((texel.r - edge) / clamp(pixel, 0.001, 2.0 * edge) + 0.5, 0.0, 1.0);
  } else {
    result = texel * color + vec4((texel.a - texel.rgb) * dark, 0.0);
  }
  const vec3 kCoolGrey = vec3(1.04, 1.13, 1.26);
  float luma = dot(result.rgb, vec3(0.299, 0.587, 0.114));
  if (effects.y > 0.0) result.rgb = min(luma * kCoolGrey, max(luma, result.a));
#elif TINTED
  result = texel * color;
#else
  result = texel;
#endif
}
)";

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw FatalError(fmt::format("the graphics driver refused a shader: {}", log.data()));
  }
  glAttachShader(program, shader);
  // This only marks the shader; GL frees it once no program has it attached.
  glDeleteShader(shader);
}

}  // namespace

ShaderFamily::Program ShaderFamily::Build(const Variant& variant) {
  const auto [slots, effects, textured, tinted] = variant;
  // #version has to open the source, and {:d} writes a bool as the 0 or 1 that #if can test.
  const std::string header = fmt::format(
      "#version 300 es\n#define SLOTS {}\n#define EFFECTS {:d}\n#define TEXTURED {:d}\n#define TINTED {:d}\n",
      slots, effects, textured, tinted);
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, header + kVertexSource);
  Attach(program, GL_FRAGMENT_SHADER, header + kFragmentSource);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw FatalError("the graphics driver could not link a shader");

  glUseProgram(program);
  std::array<GLint, DrawCall::kMostTextures> units;
  std::iota(units.begin(), units.end(), 0);
  glUniform1iv(glGetUniformLocation(program, "textures"), slots, units.data());
  // A location is -1 in a variant without that uniform, and GL ignores writes to -1.
  return {program, glGetUniformLocation(program, "fieldScale"),
          glGetUniformLocation(program, "fieldStretch")};
}

void ShaderFamily::Use(const DrawCall& call) {
  const Variant variant{SlotsFor(call.textureCount), call.hasEffects, !call.IsPlain(), call.isTinted};
  Program& program = _programs[variant];
  // A variant not seen before enters the map with id 0, which GL gives to no program. If Build
  // throws, the 0 stays and the next call tries again.
  if (program.id == 0) program = Build(variant);
  glUseProgram(program.id);
  for (const Texture* texture : call.textures) {
    if (!texture || !texture->IsDistanceField()) continue;
    const Vec2 scale = Vec2(texture->width, texture->height) / (2 * texture->reach);
    glUniform2f(program.fieldScale, scale.x, scale.y);
    // With 512 of 2048 rows present this is 4, so a v of 0.125 becomes 0.5.
    glUniform1f(program.fieldStretch,
                static_cast<float>(texture->fullHeight) / static_cast<float>(texture->height));
  }
}

}  // namespace engine
