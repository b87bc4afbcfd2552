#version 310 es
// Each pixel is the mean of its samples, premultiplied, laid over the picture beneath: as blending in the
// samples is linear, that is what the samples would have held had the picture been painted among them.
precision highp float;

uniform highp sampler2DMS samples;
uniform sampler2D beneath;
uniform bool pictured;  // or nothing is beneath
out vec4 pixel;

#if defined FOUR_SAMPLES
const int kSamples = 4;
#endif

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  vec4 sum = vec4(0.0);
  for (int i = 0; i < kSamples; ++i) sum += texelFetch(samples, at, i);
  vec4 world = sum / float(kSamples);
  pixel = pictured ? world + (1.0 - world.a) * texelFetch(beneath, at, 0) : world;
}
