precision highp float;

// All that the shared vertex stage gives, which a stage paired with it must take whole.
in vec4 tint;
in vec4 ink;
in vec4 decal;
in float acrossStreaks;
out vec4 pixel;

#if defined DECAL
uniform sampler2D picture;

// Only the nearest level is read, so lean to the larger one rather than blur.
const float kSharpness = -0.4;

void main() {
  float inside = step(max(abs(decal.z), abs(decal.w)), 0.5);
  vec4 print = ink * texture(picture, decal.xy, kSharpness) * inside;
  pixel = print + tint * (1.0 - print.a);
}

#elif defined GLASS

const float kPeriod = 2.3;
const float kSoftness = 0.015;

float Streak(float x, float centre, float halfWidth) {
  return clamp((halfWidth - abs(x - centre)) / (2.0 * kSoftness) + 0.5, 0.0, 1.0);
}

void main() {
  float x = (fract(acrossStreaks / kPeriod + 0.5) - 0.5) * kPeriod;
  float light = 0.4 * Streak(x, -0.45, 0.13) + 0.3 * Streak(x, -0.18, 0.04);
  // The streaks leave with a pane that fades away.
  pixel = mix(tint, vec4(1.0), light * min(tint.a * 4.0, 1.0));
}

#elif defined FOLDED
in vec4 wall;
in vec4 kink;
in float past;
in vec2 sight;
in float sinking;
uniform vec2 foldSize;  // radius, inset
uniform vec4 foldArc;   // the direction of its middle, and the cosine of half its span

// Past the crease, the line of sight meets the bent surface if it crosses the crease's depth within the
// wall and the band's arc. Between those depths the slope is a cone, and the square of the distance outside
// it along the line is a quadratic that bends down while the line of sight is steeper than the slope, so its
// ends settle it, as long as the line cannot have come in over the brim.
void main() {
  float radius = foldSize.x;
  bool meets = dot(sight, sight) <= radius * radius && dot(sight, foldArc.xy) >= foldArc.z * length(sight);
  if (past > 0.0 && !meets) discard;
  pixel = wall + kink * max(past, 0.0);
  gl_FragDepth = gl_FragCoord.z + sinking * max(past, 0.0);
}

#else
void main() { pixel = tint; }
#endif
