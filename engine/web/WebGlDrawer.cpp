/*
 * Turns a frame's draw list into instanced quads and draws them with one shader program. Draw
 * first walks the commands, where AddGlyph and AddQuad fill instances and group neighbours with
 * the same texture and blend mode into batches; then Upload sends the instances in one go and each
 * batch is drawn from its range of that buffer. Build makes the GL objects, for the constructor
 * and again for Restore. If the program cannot be built, Draw only clears the screen.
 */
#include "engine/web/WebGlDrawer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlyphQuad.h"
#include "engine/web/WebTextures.h"

namespace {

// An instance is a parallelogram given by an origin and two edges in screen pixels with y up; on
// an 800 wide screen x 200 becomes -0.5. The v coordinate runs from uvRect.w at the bottom to
// uvRect.y at the top, so a picture whose first row is its top stands upright.
constexpr const char* kVertexShader = R"(#version 300 es
in vec2 corner;
in vec2 origin;
in vec2 edgeX;
in vec2 edgeY;
in vec4 uvRect;
in vec4 color;
uniform vec2 screen;
out vec4 vColor;
out vec2 vUv;
void main() {
  vec2 position = origin + edgeX * corner.x + edgeY * corner.y;
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
  vColor = color;
  vUv = vec2(mix(uvRect.x, uvRect.z, corner.x), mix(uvRect.w, uvRect.y, corner.y));
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D picture;
out vec4 fragColor;
void main() { fragColor = texture(picture, vUv) * vColor; })";

// Attribute locations.
enum : GLuint { kCorner, kOrigin, kEdgeX, kEdgeY, kUvRect, kColor };

// Rounds to the nearest step, so 0.5 gives 128; the clamp keeps values outside 0 to 1 from
// overflowing the byte.
uint8_t Channel(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

GLuint CompileShader(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[512] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  Log::Error(std::string("WebGL shader did not compile: ") + log);
  glDeleteShader(shader);
  return 0;
}

GLuint LinkProgram() {
  const GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vertex || !fragment) return 0;
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Locations take effect at the next link, so they have to be bound before glLinkProgram; Build
  // and PointInstancesAt rely on them.
  glBindAttribLocation(program, kCorner, "corner");
  glBindAttribLocation(program, kOrigin, "origin");
  glBindAttribLocation(program, kEdgeX, "edgeX");
  glBindAttribLocation(program, kEdgeY, "edgeY");
  glBindAttribLocation(program, kUvRect, "uvRect");
  glBindAttribLocation(program, kColor, "color");
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  Log::Error("WebGL program did not link");
  glDeleteProgram(program);
  return 0;
}

}  // namespace

WebGlDrawer::WebGlDrawer(WebTextures& textures, WebFontAtlas& font) : textures(textures), font(font) { Build(); }

void WebGlDrawer::Restore() {
  // These names belonged to the lost context and are forgotten, not deleted. The zero capacity
  // makes the next Upload allocate storage for the new instance buffer.
  program = vertexArray = cornerBuffer = indexBuffer = instanceBuffer = 0;
  instanceCapacity = 0;
  screenUniform = -1;
  Build();
}

void WebGlDrawer::Build() {
  program = LinkProgram();
  if (!program) return;
  screenUniform = glGetUniformLocation(program, "screen");
  glGenVertexArrays(1, &vertexArray);
  // The vertex array records the attribute setup and the index buffer binding made below, so Draw
  // only has to bind it again.
  glBindVertexArray(vertexArray);
  // The unit square every quad is drawn from, as two triangles.
  const float corners[] = {0, 0, 1, 0, 1, 1, 0, 1};
  glGenBuffers(1, &cornerBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(kCorner);
  glVertexAttribPointer(kCorner, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  const uint16_t indices[] = {0, 1, 2, 0, 2, 3};
  glGenBuffers(1, &indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
  glGenBuffers(1, &instanceBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  for (GLuint attribute : {kOrigin, kEdgeX, kEdgeY, kUvRect, kColor}) {
    glEnableVertexAttribArray(attribute);
    // Divisor 1 advances these once per quad, while the corner advances per vertex. Their pointers
    // are set later, per batch.
    glVertexAttribDivisor(attribute, 1);
  }
  glBindVertexArray(0);
}

WebGlDrawer::~WebGlDrawer() {
  glDeleteBuffers(1, &cornerBuffer);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteBuffers(1, &instanceBuffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteProgram(program);
}

void WebGlDrawer::Draw(const DrawList& list, int width, int height, Color clear) {
  glViewport(0, 0, width, height);
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!program) return;
  instances.clear();
  batches.clear();
  for (const DrawCommand& command : list.commands) {
    // An alpha that rounds to 0 adds nothing in either blend mode, as both scale the source colour
    // by it.
    if (Channel(command.color.a) == 0) continue;
    if (command.kind == DrawKind::Glyph) {
      AddGlyph(command, command.color);
      continue;
    }
    const Rect& r = command.local;
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    AddQuad(textures.Get(command.texture), command.blend, command.toScreen, corners, command.uv, command.color);
  }
  if (instances.empty()) return;
  glUseProgram(program);
  glUniform2f(screenUniform, static_cast<float>(width), static_cast<float>(height));
  glBindVertexArray(vertexArray);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  // Upload leaves the instance buffer bound, which PointInstancesAt needs: glVertexAttribPointer
  // takes the buffer bound at the time of the call.
  Upload();
  for (const Batch& batch : batches) {
    // Both modes keep the cleared alpha of 1: additive leaves the target's alpha alone, and the
    // other gives a + 1 * (1 - a) = 1.
    if (batch.blend == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    PointInstancesAt(batch.first);
    glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(batch.count));
  }
  glBindVertexArray(0);
}

// The frame's instances in one upload; the buffer grows when a frame needs more.
void WebGlDrawer::Upload() {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const auto bytes = [](size_t count) { return static_cast<GLsizeiptr>(count * sizeof(Instance)); };
  if (instances.size() > instanceCapacity) {
    // Growing to at least double keeps reallocations rare: from 100, a frame of 120 makes room for
    // 200, one of 250 for exactly 250.
    instanceCapacity = std::max(instances.size(), 2 * instanceCapacity);
    glBufferData(GL_ARRAY_BUFFER, bytes(instanceCapacity), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes(instances.size()), instances.data());
}

// WebGL 2 has no base instance: each batch points the instance attributes at its first quad.
void WebGlDrawer::PointInstancesAt(size_t first) {
  // The pointer argument is a byte offset into the bound buffer. Each attribute reads on from the
  // member named, so originX has to be followed directly by its y, and likewise for the edges, uv
  // and colour bytes.
  const auto at = [first](size_t member) { return reinterpret_cast<void*>(first * sizeof(Instance) + member); };
  constexpr GLsizei stride = sizeof(Instance);
  glVertexAttribPointer(kOrigin, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, originX)));
  glVertexAttribPointer(kEdgeX, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, edgeXx)));
  glVertexAttribPointer(kEdgeY, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, edgeYx)));
  glVertexAttribPointer(kUvRect, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, uv)));
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Instance, r)));
}

// A glyph new to the atlas is uploaded into its page at once, before any of the frame's
// drawing: WebGL keeps no queue of drawing that the upload could overtake.
void WebGlDrawer::AddGlyph(const DrawCommand& command, const Color& color) {
  if (command.fontSize <= 0) return;
  const int raster = GlyphAtlasLayout::RasterSize(command.fontSize * command.toScreen.ScaleY());
  const WebFontAtlas::Glyph& glyph = font.Find(command.codepoint, raster);
  if (!glyph.texture) return;
  // Converts raster pixels back to local units: size 24 drawn at scale 2 and rastered at 48 gives
  // 0.5, which toScreen doubles to one screen pixel.
  const float unitsPerPixel = command.fontSize / static_cast<float>(raster);
  const Rect uv{glyph.u0, glyph.v0, glyph.u1 - glyph.u0, glyph.v1 - glyph.v0};
  for (int pass = 0; pass < GlyphPasses(command); ++pass) {
    const auto c = GlyphCorners(command, glyph.box, unitsPerPixel, pass);
    const Vector2 corners[4] = {c[0], c[1], c[2], c[3]};
    AddQuad(glyph.texture, BlendMode::Alpha, command.toScreen, corners, uv, color);
  }
}

// Corners go lower-left, lower-right, upper-right, upper-left, and make a parallelogram (an
// affine image of a rectangle), so the lower-right and upper-left ones give the edges.
void WebGlDrawer::AddQuad(unsigned texture, BlendMode blend, const Affine2D& toScreen, const Vector2 (&corners)[4],
                          Rect uv, const Color& color) {
  // Only neighbours are joined, since later quads have to cover earlier ones: textures A, A, B, A
  // make three batches.
  if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend) {
    // The new batch starts at the index that the quad pushed below will get.
    batches.push_back({texture, blend, instances.size(), 0});
  }
  ++batches.back().count;
  const Vector2 origin = toScreen.Apply(corners[0]);
  const Vector2 right = toScreen.Apply(corners[1]);
  const Vector2 up = toScreen.Apply(corners[3]);
  instances.push_back({origin.x, origin.y, right.x - origin.x, right.y - origin.y, up.x - origin.x, up.y - origin.y,
                       {uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax()}, Channel(color.r), Channel(color.g),
                       Channel(color.b), Channel(color.a)});
}
