precision highp float;

in vec4 tint;
out vec4 pixel;

#ifdef TEXTURED
in vec2 texel;
uniform sampler2D picture;

// Only the nearest level is read, so lean to the larger one rather than blur.
const float kSharpness = -0.4;

void main() { pixel = tint * texture(picture, texel, kSharpness); }
#else
void main() { pixel = tint; }
#endif
