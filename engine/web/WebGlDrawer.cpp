#include "engine/web/WebGlDrawer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlyphQuad.h"
#include "engine/web/WebTextures.h"

namespace {

constexpr size_t kBatchVertices = 4 * 4096;

constexpr const char* kVertexShader = R"(#version 300 es
in vec2 position;
in vec4 color;
in vec2 uv;
uniform vec2 screen;
out vec4 vColor;
out vec2 vUv;
void main() {
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
  vColor = color;
  vUv = uv;
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D picture;
out vec4 fragColor;
void main() { fragColor = texture(picture, vUv) * vColor; })";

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
  glBindAttribLocation(program, 0, "position");
  glBindAttribLocation(program, 1, "color");
  glBindAttribLocation(program, 2, "uv");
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

WebGlDrawer::WebGlDrawer(WebTextures& textures, WebFontAtlas& font)
    : textures(textures), font(font), vertices(kBatchVertices) {
  Build();
}

void WebGlDrawer::Restore() {
  program = vertexArray = vertexBuffer = indexBuffer = 0;
  screenUniform = -1;
  batchVertices = 0;
  Build();
}

void WebGlDrawer::Build() {
  program = LinkProgram();
  if (!program) return;
  screenUniform = glGetUniformLocation(program, "screen");
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kBatchVertices * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  // Two triangles for each quad of a full batch, made once.
  std::vector<uint16_t> indices;
  indices.reserve(kBatchVertices / 4 * 6);
  for (size_t base = 0; base < kBatchVertices; base += 4) {
    for (size_t i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(base + i));
  }
  glGenBuffers(1, &indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
}

WebGlDrawer::~WebGlDrawer() {
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteProgram(program);
}

void WebGlDrawer::Draw(const DrawList& list, int width, int height, Color clear) {
  glViewport(0, 0, width, height);
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!program) return;
  glUseProgram(program);
  glUniform2f(screenUniform, static_cast<float>(width), static_cast<float>(height));
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  current = 0;
  for (const DrawCommand& command : list.commands) {
    const Vertex color{0, 0, Channel(command.color.r), Channel(command.color.g), Channel(command.color.b),
                       Channel(command.color.a), 0, 0};
    if (color.a == 0) continue;
    if (command.kind == DrawKind::Glyph) {
      AddGlyph(command, color);
      continue;
    }
    const Rect& r = command.local;
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    AddQuad(textures.Get(command.texture), command.blend, command.toScreen, corners, command.uv, color);
  }
  Flush();
  glBindVertexArray(0);
}

// A glyph new to the atlas is uploaded into its page at once: WebGL keeps no queue of drawing
// that the upload could overtake.
void WebGlDrawer::AddGlyph(const DrawCommand& command, const Vertex& color) {
  if (command.fontSize <= 0) return;
  const int raster = GlyphAtlasLayout::RasterSize(command.fontSize * command.toScreen.ScaleY());
  const WebFontAtlas::Glyph& glyph = font.Find(command.codepoint, raster);
  if (!glyph.texture) return;
  const float unitsPerPixel = command.fontSize / static_cast<float>(raster);
  const Rect uv{glyph.u0, glyph.v0, glyph.u1 - glyph.u0, glyph.v1 - glyph.v0};
  for (int pass = 0; pass < GlyphPasses(command); ++pass) {
    const auto c = GlyphCorners(command, glyph.box, unitsPerPixel, pass);
    const Vector2 corners[4] = {c[0], c[1], c[2], c[3]};
    AddQuad(glyph.texture, BlendMode::Alpha, command.toScreen, corners, uv, color);
  }
}

// Corners go lower-left, lower-right, upper-right, upper-left; v runs down from the top.
void WebGlDrawer::AddQuad(unsigned texture, BlendMode blend, const Affine2D& toScreen, const Vector2 (&corners)[4],
                          Rect uv, const Vertex& color) {
  if (texture != current || blend != currentBlend || batchVertices + 4 > kBatchVertices) {
    Flush();
    current = texture;
    currentBlend = blend;
  }
  const Vector2 texCoords[4] = {{uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}, {uv.xMin(), uv.yMin()}};
  Vertex* out = vertices.data() + batchVertices;
  for (size_t i = 0; i < 4; ++i) {
    const Vector2 p = toScreen.Apply(corners[i]);
    out[i] = color;
    out[i].x = p.x;
    out[i].y = p.y;
    out[i].u = texCoords[i].x;
    out[i].v = texCoords[i].y;
  }
  batchVertices += 4;
}

void WebGlDrawer::Flush() {
  if (batchVertices == 0) return;
  if (currentBlend == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, current);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(batchVertices * sizeof(Vertex)), vertices.data());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batchVertices / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
  batchVertices = 0;
}
