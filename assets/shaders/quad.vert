// Variants: PLAIN, TEXTURED, GREY (textured, and drained of its colours).
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 projection;

out vec4 tint;
#ifndef PLAIN
out vec2 texel;
#endif

void main() {
  gl_Position = projection * vec4(position, 1.0);
  tint = color;
#ifndef PLAIN
  texel = uv;
#endif
}
