precision highp float;

in vec4 tint;
out vec4 pixel;

#ifndef PLAIN
in vec2 texel;
uniform sampler2D picture;

// Only the nearest level is read, so lean to the larger one rather than blur.
const float kSharpness = -0.4;

void main() {
  pixel = tint * texture(picture, texel, kSharpness);
#ifdef GREY
  // Flatter and a little cool, to sit well among the game's blues.
  float light = mix(dot(pixel.rgb, vec3(0.3, 0.59, 0.11)), 0.75 * pixel.a, 0.3);
  pixel.rgb = light * vec3(0.94, 0.95, 1.04);
#endif
}
#else
void main() { pixel = tint; }
#endif
