/*
 * Holds the GLSL for meshes, their shadows, the sky and patches. Program puts the version, the
 * defines and the shared text before both stages, so the Frame block and the helpers are at hand
 * everywhere, and #ifdef strips what a variant doesn't need. Sharing also keeps passes in
 * agreement: meshes fade into the very colour that the sky has on that row, and a burnt mesh and
 * its shadow lose the same points. Attribute locations must match the layouts in Uploads.
 */
#include "runtime/host/gl/shaders.h"

// Light is worked out on the screen's own colour values: that is cheap, and a surface in full
// sunlight shows just the colour that its artist picked.
namespace Runtime {

// Frame must keep step with FrameUniforms. In std140 these vec3 members start 16 bytes apart, as
// Vector4 does; a float put straight after a vec3 would slip into its last four bytes. The array
// length 4 must equal Lamp::kMost. SkyAt takes a pixel row: an elevation of 0.5 eases to 0.5,
// halfway from horizon to top. In BurnAt, an amount of 0 cancels both terms, so nothing is
// scorched. At 0.5 the result is 0.52 - 0.9 * toughness: a toughness of 0 gives 0.52, which is
// scorched, and -0.6 gives 1.06, which is gone.
const std::string_view Shaders::kShared = R"(
precision highp float;

layout(std140) uniform Frame {
  mat4 worldToClip;
  mat4 worldToShadow;
  vec3 eye;
  vec3 toSun;
  vec3 sunColor;
  vec3 skyLight;
  vec3 groundLight;
  vec3 skyTop;
  vec3 skyHorizon;
  vec4 skyBottom;
  vec4 lampPlaces[4];
  vec4 lampLights[4];
  vec2 rowToElevation;
  vec2 depthToFog;
  vec2 screenSize;
  float shadowStrength;
  float shadowTexel;
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

float Ease(float x) {
  x = Saturate(x);
  return x * x * (3.0 - 2.0 * x);
}

vec3 SkyAt(float row) {
  float elevation = row * rowToElevation.x + rowToElevation.y;
  return mix(skyHorizon, elevation > 0.0 ? skyTop : skyBottom.rgb, Ease(abs(elevation)));
}

#ifdef BURNT
uniform float burnAmount;
uniform float burnPattern;

// The pattern sticks to a mesh as that moves, and is as fine on a large one as on a small one.
vec3 GrainAt(vec4 vertex, mat4 matrix) {
  vec3 scale = vec3(length(matrix[0].xyz), length(matrix[1].xyz), length(matrix[2].xyz));
  return vertex.xyz * scale + burnPattern * vec3(0.37, 0.61, 0.23);
}

// Blotches from -1 to 1, about three units across.
float Blotches(vec3 point) {
  const mat3 askew = mat3(0.0, 0.8, 0.6, -0.8, 0.36, -0.48, -0.6, -0.48, 0.64);
  point = askew * point;
  return dot(sin(point + 1.3 * sin(point.yzx * 1.37 + 1.7)), vec3(1.0 / 3.0));
}

// How far a point has burnt: it is scorched from 0 on, black at 0.67 and gone at 1.
float BurnAt(vec3 grain) {
  float toughness = 0.5 * Blotches(grain * 4.3) + 0.2 * Blotches(grain.zxy * 13.0);
  float amount = Saturate(burnAmount);
  return amount * 1.04 - toughness * min(amount * 3.0, 1.0) * 0.9;
}
#endif
)";

// Cofactors keep normals upright under uneven scaling without an inverse, and the determinant's
// sign corrects mirrored instances. Sunshine averages four comparisons and fades shadows out
// towards the map's border: 0.45 from the middle, `inside` is 6 - 12 * 0.45 = 0.6, and at 0.5 it
// is 0. A lamp's offset is divided by its range, so the light ends exactly there; at half the
// range `near` squared leaves a quarter. Fog turns opaque pixels into sky, but lowers the alpha of
// blended ones, whose background is fogged already. The vertex stage's `normal` must be set before
// the shadow lookup uses it.
const ShaderSource Shaders::kMesh = {
    R"(
layout(location = 0) in vec4 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in mat4 instanceMatrix;
layout(location = 8) in vec4 instanceColor;
uniform vec2 tiling;
uniform float fogShare;
out vec4 color;
out float fog;
out vec2 uv;
centroid out vec3 normal;
out vec3 toEye;
out vec3 inShadowMap;
#ifdef BUMPY
uniform vec2 bumpTiling;
out vec2 bumpUv;
#endif
#ifdef BURNT
out vec3 grain;
#endif

void main() {
#ifdef BURNT
  grain = GrainAt(vertexPosition, instanceMatrix);
#endif
  mat3 axes = mat3(instanceMatrix);
  vec4 world = vec4(axes * vertexPosition.xyz + instanceMatrix[3].xyz, 1.0);
  gl_Position = worldToClip * world;
  color = vertexColor * instanceColor;
  fog = (gl_Position.w * depthToFog.x + depthToFog.y) * fogShare;
  uv = vertexUv * tiling;
#ifdef BUMPY
  bumpUv = vertexUv * bumpTiling;
#endif

  mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
  normal = normalize(cofactors * vertexNormal) * (dot(axes[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
  toEye = eye - world.xyz;
  // Looking the shadow up a little above the surface keeps it from shadowing itself.
  inShadowMap = (worldToShadow * (world + vec4(normal * shadowTexel, 0.0))).xyz * 0.5 + 0.5;
}
)",
    R"(
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform vec3 emission;
uniform vec3 shine;  // Gloss, rim and metal.
uniform float premultiply;
in vec4 color;
in float fog;
in vec2 uv;
centroid in vec3 normal;  // At the centre of an edge pixel, it could point anywhere.
in vec3 toEye;
in vec3 inShadowMap;
#ifdef BURNT
in vec3 grain;
#endif
out vec4 pixel;

float Sunshine() {
#ifdef SHADOWED
  const vec3 reach = vec3(0.6, -0.6, 0.0) / SHADOW_MAP_SIZE;
  float lit = texture(shadowMap, inShadowMap + reach.xxz) + texture(shadowMap, inShadowMap + reach.xyz) +
              texture(shadowMap, inShadowMap + reach.yxz) + texture(shadowMap, inShadowMap + reach.yyz);
  vec2 fromMiddle = abs(inShadowMap.xy - 0.5);
  float inside = Saturate(6.0 - 12.0 * max(fromMiddle.x, fromMiddle.y));
  return 1.0 - (1.0 - lit * 0.25) * inside * shadowStrength;
#else
  return 1.0;
#endif
}

#ifdef BUMPY
uniform sampler2D bumpMap;
in vec2 bumpUv;

// The slope comes from the neighbouring pixels, so a mesh needs no tangents.
vec3 Bump(vec3 n) {
  vec4 texel = texture(bumpMap, bumpUv);
  float height = 0.1 * texel.g * texel.a;
  vec3 acrossY = cross(dFdy(-toEye), n);
  vec3 acrossX = cross(n, dFdx(-toEye));
  float area = dot(dFdx(-toEye), acrossY);
  vec3 slope = dFdx(height) * acrossY + dFdy(height) * acrossX;
  return area == 0.0 ? n : normalize(n - slope / area);
}
#endif

vec3 Light(vec3 base) {
  vec3 n = normalize(normal);
#ifdef BUMPY
  n = Bump(n);
#endif
#ifdef TWO_SIDED
  if (!gl_FrontFacing) n = -n;
#endif
  float facing = dot(n, toSun);
  float sunshine = Sunshine();
  // A little of the sun wraps all the way round, so that the far side keeps its form.
  float sun = 0.3 * Ease(facing + 0.08) * sunshine + 0.06 * facing;
  vec3 light = mix(groundLight, skyLight, n.y * 0.5 + 0.5) + sunColor * sun;
  // Shade deepens a colour instead of greying it.
  vec3 lit = base * light * mix(vec3(1.0), base, Saturate(1.0 - light.g) * 0.35);

#ifdef LAMPS
  for (int lamp = 0; lamp < LAMPS; ++lamp) {
    vec3 toLamp = (lampPlaces[lamp].xyz - eye + toEye) * lampPlaces[lamp].w;
    float away = max(length(toLamp), 0.001);
    float near = Saturate(1.0 - away);
    lit += base * lampLights[lamp].rgb * (near * near * Ease(dot(n, toLamp) / away + 0.6));
  }
#endif

#ifdef SHINY
  vec3 v = normalize(toEye);
  float straightOn = Saturate(dot(n, v));
  float mirrored = 2.0 * straightOn * n.y - v.y;
  lit = mix(lit, base * mix(base * 0.75, vec3(1.2), Ease(mirrored * 1.1 + 0.95)), shine.z);

  float spot = Saturate(1.0 - (1.0 - dot(n, normalize(v + toSun))) * (6.0 + 26.0 * shine.x));
  float edge = 1.0 - straightOn;
  lit += (sunColor + 1.0) * (spot * spot * spot * shine.x * 0.42 * sunshine);
  lit += skyHorizon * (edge * edge * edge * shine.y);
#endif
  return lit;
}

#ifdef BURNT
vec3 Char(vec3 base, float burn) {
  vec3 scorched = mix(base, base * vec3(0.5, 0.36, 0.28), Ease(burn * 2.2));
  return mix(scorched, vec3(0.16, 0.14, 0.15), Ease(burn * 3.3 - 1.2));
}

// The rim of a hole glows, and dulls when little is left to burn.
vec3 Embers(float burn) {
  float heat = Saturate(burn * 9.0 - 8.0) * (1.0 - 0.35 * Ease(burnAmount * 10.0 - 9.0));
  return vec3(1.3 * heat, 0.7 * heat * heat * heat, 0.0);
}
#endif

void main() {
  pixel = color;
#ifdef TEXTURED
  pixel *= texture(picture, uv);
#endif
#ifdef BURNT
  float burn = BurnAt(grain);
  pixel.rgb = Char(pixel.rgb, burn);
#endif
#ifdef LIT
  pixel.rgb = Light(pixel.rgb);
#endif
#ifdef BURNT
  // Not before the light, which compares neighbouring pixels.
  if (burn > 1.0) discard;
  pixel.rgb += Embers(burn);
#endif
  pixel.rgb += emission;

#ifdef BLENDED
  pixel.a *= 1.0 - Ease(fog);
  pixel.rgb *= mix(1.0, pixel.a, premultiply);
#else
  pixel = vec4(mix(min(pixel.rgb, 1.0), SkyAt(gl_FragCoord.y), Ease(fog)), 1.0);
#endif
}
)"};

// Writes depth only, which needs no code in the fragment stage; its sole task is to discard the
// points that the mesh shader discards, by the same test on the same grain, so that holes let the
// sun through. Meshes are drawn with the same vertex arrays as in the world, so positions must
// stay at location 0 and the instance matrix at 4 to 7. The other attributes are simply not read.
const ShaderSource Shaders::kShadow = {
    R"(
layout(location = 0) in vec4 vertexPosition;
layout(location = 4) in mat4 instanceMatrix;
#ifdef BURNT
out vec3 grain;
#endif

void main() {
  gl_Position = worldToShadow * (instanceMatrix * vertexPosition);
#ifdef BURNT
  grain = GrainAt(vertexPosition, instanceMatrix);
#endif
}
)",
    R"(
#ifdef BURNT
in vec3 grain;
#endif

void main() {
#ifdef BURNT
  if (BurnAt(grain) > 1.0) discard;
#endif
}
)"};

// The corners come from gl_VertexID, so no buffer is needed: 0 gives (-1, -1), 1 gives (-1, 3) and
// 2 gives (3, -1). What sticks out of the square from -1 to 1 is clipped, and no diagonal seam
// crosses the screen. With z and w both 1 the depth is 1, the farthest there is, so the depth test
// keeps the sky behind whatever has been drawn. The colour depends on the pixel's row alone.
const ShaderSource Shaders::kSky = {
    R"(
// One triangle that covers the screen.
void main() { gl_Position = vec4(gl_VertexID == 2 ? 3 : -1, gl_VertexID == 1 ? 3 : -1, 1, 1); }
)",
    R"(
out vec4 pixel;

void main() { pixel = vec4(SkyAt(gl_FragCoord.y), 1.0); }
)"};

const ShaderSource Shaders::kPatch = {
    R"(
layout(location = 0) in vec4 vertexPosition;
layout(location = 1) in float vertexEdge;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
out vec4 color;
out vec2 uv;
flat out float edge;

void main() {
  color = vertexColor;
  uv = vertexUv;
  edge = vertexEdge;
#ifdef ON_SCREEN
  gl_Position = vec4(vertexPosition.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
#else
  gl_Position = worldToClip * vertexPosition;
  color.a *= 1.0 - Ease(gl_Position.w * depthToFog.x + depthToFog.y);
#endif
}
)",
    R"(
uniform sampler2D picture;
in vec4 color;
in vec2 uv;
flat in float edge;  // Negative for a picture.
out vec4 pixel;

void main() {
  vec4 texel = texture(picture, uv);
  // The field's own slope vanishes along thin strokes, so it is worked out from the glyph's scale.
  vec2 field = uv * vec2(textureSize(picture, 0)) / 32.0;  // Patch::kFieldPixels
  float perPixel = max(0.7071 * length(vec4(dFdx(field), dFdy(field))), 0.004);
  // A far glyph's edge must still fade out within its field, or its whole patch would show.
  float covered = Saturate((texel.a - edge) / min(perPixel, 2.0 * edge) + 0.5);
  pixel = color * (edge < 0.0 ? texel : vec4(1.0, 1.0, 1.0, covered));
}
)"};

}  // namespace Runtime
