// Variants: SURFACES, paired in turn with the fragment stage of each surface but the folded one, and told
// which it serves; or PLAIN, DECAL, GLASS, FOLDED, linked whole with that surface's. All lighting is done
// here: the view has no perspective and the light is far away, so a flat face is lit evenly, and a fragment
// shader that only copies suits software GL. A folded band is lit here at its three points, and only chooses
// between them in its pixels.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 paint;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 color;
layout(location = 8) in vec3 emission;
layout(location = 9) in vec3 finish;  // lit, gloss, light offset
layout(location = 10) in vec4 decalUv;
layout(location = 11) in vec4 decalColor;

uniform mat4 viewProjection;
uniform vec3 toViewer;
#if defined SURFACES
uniform bool printed;
#elif defined DECAL
const bool printed = true;
#else
const bool printed = false;
#endif

// Every surface's outputs, the folded band's apart; each fragment stage reads its own.
out vec4 tint;  // premultiplied
out vec4 ink;
out vec4 decal;  // on the page, and from the decal's centre
out float acrossStreaks;
#ifdef FOLDED
uniform vec2 foldSize;    // radius, inset
uniform vec4 foldDepths;  // foot, crease, brim, top
uniform vec2 foldNormals[3];
uniform vec4 foldPaints[3];
out vec4 wall;  // the colour of the upright surface, here and in line with it above
out vec4 kink;  // how the slope's colour draws away from it, per step past the crease
out float past;  // up the band from the crease, where 1 is the band's height
out vec2 sight;  // where the line of sight crosses the crease's depth
out float sinking;  // how much deeper the slope lies than the band, per step past the crease
#endif

const vec3 kUp = vec3(0.0, 0.0, -1.0);
const vec3 kToLight = normalize(vec3(-0.62, -0.1, -0.78));
const float kFill = 0.75;
// A spot on what is rounded, towards the upper left, and a streak down what is upright.
const vec3 kSpot = normalize(vec3(-0.55, -0.1, -0.83));
const vec3 kStreak = normalize(vec3(-0.5, -0.85, -0.15));
const vec3 kCoolShadow = vec3(0.52, 0.5, 0.72);
const float kDeepShadow = 0.7;
const vec3 kRimTint = vec3(0.75, 0.82, 1.0);

// The key light wraps all the way round, and a fill light stands with the viewer.
float Exposure(vec3 n) { return 0.5 + 0.5 * dot(n, kToLight) + kFill * dot(n, toViewer); }

// In shadow a colour grows deeper, and a grey turns blue.
vec3 ShadowOf(vec3 base) {
  vec3 hue = base / max(max(base.r, base.g), max(base.b, 0.001));
  float saturation = 1.0 - min(hue.r, min(hue.g, hue.b));
  return base * mix(kCoolShadow, hue * kDeepShadow, min(saturation * 1.6, 0.85));
}

vec3 Shade(vec3 base, vec3 n) {
  float gloss = finish.y;
  float streak = smoothstep(0.72, 1.0, dot(n, kStreak)) * gloss;
  // 1 on a face that looks up, which therefore shows its own colour.
  float light = Exposure(n) / Exposure(kUp);
  vec3 lit = mix(ShadowOf(base), base, clamp(light + 0.5 * streak, 0.0, 1.0));

  float spot = smoothstep(0.84, 1.0, dot(n, kSpot)) * gloss;
  float rim = 1.0 - abs(dot(n, toViewer));
  vec3 shine = 1.3 * spot + 0.6 * streak + kRimTint * (0.5 * rim * rim * rim * gloss);
  // A glow takes the surface's own hue: added white would turn red coins into pink ones.
  vec3 glow = 1.8 * emission * base;
  return mix(base, mix(lit, vec3(1.0), min(shine, 1.0)), finish.x) + glow;
}

// The cofactors keep a normal upright under uneven scale; the sign undoes their flip in a mirror.
vec3 WorldNormal(vec3 normal) {
  mat3 m = mat3(rows);
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  return normalize(normal * cofactors) * sign(dot(m[0], cofactors[0]));
}

vec4 Premultiplied(vec4 base, vec3 n) { return vec4(Shade(base.rgb, n), 1.0) * base.a; }

#ifdef FOLDED
// Its height on the screen, and its depth.
vec2 OnScreen(vec2 outward, float inset, float depth) {
  vec3 point = vec3(outward * (foldSize.x - inset), depth);
  return (viewProjection * vec4(vec4(point, 1.0) * rows, 1.0)).yz;
}

vec4 FoldColor(vec2 outward, int point) {
  vec2 n = foldNormals[point];
  return Premultiplied(color * foldPaints[point], WorldNormal(vec3(outward * n.x, n.y)));
}

// Interpolated up the band, the colours meet the bent surface's own along each line of the band: upright,
// the band and the surface coincide, and above the crease the slope is matched by its height on the screen.
void Fold() {
  vec2 outward = normalize(position.xy);
  float foot = OnScreen(outward, 0.0, foldDepths.x).x;
  vec2 top = OnScreen(outward, 0.0, foldDepths.w);
  float up = top.x - foot;
  float crease = (OnScreen(outward, 0.0, foldDepths.y).x - foot) / up;
  float brim = (OnScreen(outward, foldSize.y, foldDepths.z).x - foot) / up;
  float along = (position.z - foldDepths.x) / (foldDepths.w - foldDepths.x);
  vec4 atCrease = FoldColor(outward, 1);
  vec4 atFoot = FoldColor(outward, 0);
  wall = mix(atFoot, atCrease, along / crease);
  // Towards the sides the brim shows below the band's top, and past it the slope's colour would run on:
  // there it reaches the brim's at the top.
  kink = (FoldColor(outward, 2) - atCrease) / (max(brim, 1.0) - crease) - (atCrease - atFoot) / crease;
  past = along - crease;
  // The slope lies behind the band: what stands in that gap, as a pane of glass may, must still hide it.
  float toTop = min((1.0 - crease) / (brim - crease), 1.0);
  float behind = OnScreen(outward, foldSize.y * toTop, mix(foldDepths.y, foldDepths.z, toTop)).y;
  sinking = 0.5 * (behind - top.y) / (1.0 - crease);
  vec3 away = -toViewer * inverse(mat3(rows));  // in the mesh's own frame
  vec2 perDepth = away.xy / away.z;
  sight = position.xy + perDepth * (foldDepths.y - position.z);
}
#endif

void main() {
  vec3 world = vec4(position, 1.0) * rows;
  gl_Position = viewProjection * vec4(world, 1.0);
  vec3 n = WorldNormal(normal);
  tint = Premultiplied(color * paint, n);
  if (printed) ink = Premultiplied(decalColor, n);
  decal = vec4(mix(decalUv.xy, decalUv.zw, uv), uv - 0.5);
#ifdef FOLDED
  Fold();
#endif
  // From the object's origin, so that the streaks travel with the pane.
  vec3 offset = world - vec3(rows[0].w, rows[1].w, rows[2].w);
  acrossStreaks = offset.x - finish.z - 0.45 * (offset.y - offset.z);
}
