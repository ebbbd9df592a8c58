/*
 * Draws a frame with OpenGL: enabled mesh renderers and 3D texts per camera, then the canvases,
 * then the immediate GUI. DrawFrame gathers the canvas triangles first, because an opaque graphic
 * over the whole screen lets it skip drawing the world. GPU copies of meshes, textures and
 * rasterised texts are made on first use and kept in maps inside Impl; meshes are refreshed by
 * version, and texts are dropped after a spell without use. The passes share GL state such as the
 * depth mask, culling and blending, so each one restores or sets what the next relies on. Init
 * must succeed before the first DrawFrame, and the GL context must be current in both.
 */
#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

// The library's own code is not ours to warn about.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/core/Component.h"
#include "platform/core/EnabledList.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/GUI.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Skybox.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextRaster.h"
#include "platform/render/TextureLibrary.h"
#include "platform/render/UiFrame.h"
#include "platform/render/UiLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace eng {
namespace {

// Shared by the lit and the unlit program. uUvST holds the texture scale in xy and the offset in
// zw: a uv of 0.5 with scale 2 and offset 0.25 samples at 1.25.
const char* kWorldVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uUvST;
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = uNormalMat * aNormal;
  vUv = aUv * uUvST.xy + uUvST.zw;
  gl_Position = uViewProj * w;
}
)";

// Lit surfaces, or (UNLIT) 3D texts cut out by their alpha. The two are separate programs because a
// shader that can discard makes a software rasteriser test depth after shading instead of before.
const char* kWorldFs = R"(
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uLightDir;   // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamPos;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 oColor;
void main() {
  vec4 base = texture(uTex, vUv) * uColor;
#ifdef UNLIT
  if (base.a < 0.02) discard;
  oColor = base;
#else
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float ndl = max(dot(n, -uLightDir), 0.0);
  vec3 hemi = uAmbient * (0.8 + 0.2 * n.y);
  vec3 lit = base.rgb * (hemi + uLightColor * ndl);
  vec3 toCam = uCamPos - vWorld;
  float dist = length(toCam);
  vec3 h = normalize(toCam / dist - uLightDir);
  // Power 32 by squaring: pow is dear on a software rasteriser.
  float spec = max(dot(n, h), 0.0);
  spec *= spec; spec *= spec; spec *= spec; spec *= spec; spec *= spec;
  lit += uLightColor * spec * 0.12 * ndl;
  float d = dist * uFogDensity;
  lit = mix(lit, uFogColor, 1.0 - exp(-d * d));
  oColor = vec4(lit, base.a);
#endif
}
)";

// The view ray is worked out per corner of the screen triangle: the far-plane point is affine in
// screen position, so interpolating it is exact and spares a matrix product per pixel.
const char* kSkyVs = R"(#version 330 core
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
out vec3 vRay;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
  vRay = far.xyz / far.w - uCamPos;
  gl_Position = vec4(p, 1.0, 1.0);  // the far plane: drawn only where nothing else is
}
)";

// Blends by the height of the view ray: the zenith colour is reached at y = 0.55 and the ground
// colour at y = -0.12. Clouds project the ray onto a flat layer; the added 0.12 keeps the division
// finite at the horizon, where the clouds also fade out. The disc's power is 512 + 64 + 16 + 8 =
// 600, the glow's 8 + 4 = 12.
const char* kSkyFs = R"(#version 330 core
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;   // towards the sun
uniform vec3 uSunColor;
uniform int uClouds;
uniform sampler2D uTex;
uniform vec4 uUvST;
out vec4 oColor;
void main() {
  vec3 dir = normalize(vRay);
  float y = dir.y;
  vec3 c = y >= 0.0 ? mix(uHorizon, uZenith, smoothstep(0.0, 0.55, y))
                    : mix(uHorizon, uGround, smoothstep(0.0, 0.12, -y));
  if (uClouds == 1 && y > 0.0) {
    vec2 uv = dir.xz / (y + 0.12) * 0.12 * uUvST.xy + uUvST.zw;
    float k = texture(uTex, uv).r;
    c = mix(c, vec3(1.0), smoothstep(0.5, 0.78, k) * smoothstep(0.0, 0.25, y) * 0.85);
  }
  // The sun's disc (power 600) and glow (power 12) by squaring: pow is dear on a software rasteriser.
  float s = max(dot(dir, uSunDir), 0.0);
  float s4 = s * s; s4 *= s4;
  float s8 = s4 * s4, s16 = s8 * s8, s64 = s16 * s16; s64 *= s64;
  float s512 = s64 * s64; s512 *= s512; s512 *= s512;
  c += uSunColor * (s512 * s64 * s16 * s8 * 2.0 + s8 * s4 * 0.18);
  oColor = vec4(c, 1.0);
}
)";

// Maps pixels to clip space: on a screen 1280 wide, x = 0 gives -1, x = 320 gives -0.5 and x =
// 1280 gives 1. Depth is fixed at 0, so the order of drawing decides what lies on top.
const char* kUiVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;   // pixels, origin bottom-left
layout(location = 1) in vec2 aUv;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Images, texts and plain rectangles all go through this one tinted lookup; a plain rectangle uses
// the "white" texture.
const char* kUiFs = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColor;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv) * uColor; }
)";

// Returns 0 on failure. The log is appended to err, so the messages of several stages add up.
GLuint Compile(GLenum kind, const char* src, std::string& err) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    err += log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// fsPrefix goes before the fragment shader's source (its version line and defines).
GLuint Program(const char* vs, const char* fs, std::string& err, const char* fsPrefix = "") {
  // A #version line has to come before any other code, so kWorldFs carries none and gets it, with
  // its defines, from the prefix. The other shaders hold their own and use the empty default.
  std::string fsSource = std::string(fsPrefix) + fs;
  // Both stages are compiled before either is checked, so err reports the errors of both at once.
  GLuint v = Compile(GL_VERTEX_SHADER, vs, err), f = Compile(GL_FRAGMENT_SHADER, fsSource.c_str(), err);
  if (!v || !f) return 0;
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // A shader still attached to a program is only marked for deletion; GL frees it together with
  // the program.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    err += log;
    return 0;
  }
  return p;
}

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// The GPU copy of a mesh. The map's key is a raw address that a later mesh may get again, so owner
// tells whether the copy still belongs to the mesh now at that address; version tells whether its
// data is current.
struct GpuMesh {
  std::weak_ptr<Mesh> owner;
  uint64_t version = 0;
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei count = 0;
};

// A rasterised text with its size in pixels. lastUsed is the number of the frame that last asked
// for it, which DropOldTexts compares with the current one.
struct GpuText {
  GLuint tex = 0;
  int w = 0, h = 0;
  long long lastUsed = 0;
};

// The order and size of these floats must match the attribute pointers Init sets for uiVao:
// position at byte 0, uv at byte 8, 16 bytes in total.
struct UiVertex {
  float x, y, u, v;
};

}  // namespace

// Holds the GL objects, the caches and the state of the frame being drawn. GL names start at 0,
// which the destructor takes as "never made", so it also copes with an Init that failed half way.
struct Renderer::Impl {
  // The scratch lists are members so that their storage is reused from frame to frame; their
  // contents are refilled before each use.
  std::vector<MeshRenderer*> renderersScratch;
  std::vector<Button*> buttonsScratch;
  std::vector<TextMesh*> textsScratch;
  GLuint world = 0, unlit = 0, sky = 0, ui = 0;
  // The core profile refuses to draw without a bound vertex array, so the sky, which has no vertex
  // data, binds an empty one.
  GLuint emptyVao = 0, uiVao = 0, uiVbo = 0;
  // Made by EnsureTarget, and only when samples is above 0; otherwise they stay 0.
  GLuint fbo = 0, fboColor = 0, fboDepth = 0, msFbo = 0, msColor = 0;
  int samples = 0;
  // The size the multisampled targets were last allocated for, as opposed to width and height, the
  // size of the frame being drawn.
  int fbW = 0, fbH = 0;
  int width = 0, height = 0;
  long long frame = 0;
  std::unordered_map<const Mesh*, GpuMesh> meshes;
  // Several names may share one GL texture: an unknown name is stored with the texture of "white".
  std::unordered_map<std::string, GLuint> textures;
  std::unordered_set<GLuint> opaqueTextures;  // library textures without a see-through pixel
  // The UI draws its images about pixel for pixel: plain bilinear filtering, without the mipmaps the
  // world needs (a software rasteriser pays for them on every pixel). Index: 0 clamp, 1 repeat,
  // 2 the tiny plain textures, nearest.
  GLuint uiSamplers[3] = {0, 0, 0};
  // Text textures are not entered here; FlushUi gives a texture it does not find the clamping
  // sampler 0.
  std::unordered_map<GLuint, int> uiSamplerOf;
  std::unordered_map<std::string, GpuText> texts;
  std::unordered_map<std::string, bool> warnedTextures;
  std::unordered_map<std::string, int> fitted;  // best-fit font sizes
  // stats counts up while a frame is drawn; at its end it moves to lastStats, so readers see a
  // finished frame's numbers.
  Renderer::Stats stats, lastStats;
  std::string glRenderer;

  // The triangle count divides by three, so it holds for GL_TRIANGLES, the mode both callers pass.
  void Draw(GLenum mode, GLint first, GLsizei count) {
    glDrawArrays(mode, first, count);
    ++stats.drawCalls;
    stats.triangles += count / 3;
  }
  void DrawIndexed(GLsizei count) {
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += count / 3;
  }

  // Needs the GL context to be current still, so the renderer must go before the window's context
  // does.
  ~Impl() {
    for (auto& [k, m] : meshes) Free(m);
    // A texture shared by several names is passed here more than once; GL silently ignores names
    // that no longer exist.
    for (auto& [k, t] : textures) glDeleteTextures(1, &t);
    for (auto& [k, t] : texts) glDeleteTextures(1, &t.tex);
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (fboColor) glDeleteTextures(1, &fboColor);
    if (fboDepth) glDeleteRenderbuffers(1, &fboDepth);
    if (msFbo) glDeleteFramebuffers(1, &msFbo);
    if (msColor) glDeleteRenderbuffers(1, &msColor);
    GLuint progs[] = {world, unlit, sky, ui};
    for (GLuint p : progs)
      if (p) glDeleteProgram(p);
    // The three samplers are made in one call, so the first stands for all of them.
    if (uiSamplers[0]) glDeleteSamplers(3, uiSamplers);
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
    if (uiVao) glDeleteVertexArrays(1, &uiVao);
    if (uiVbo) glDeleteBuffers(1, &uiVbo);
    TextRaster::Shutdown();
  }

  // Resetting the struct clears the names, owner and version too, so a second call does nothing
  // and Upload can fill the same entry again.
  static void Free(GpuMesh& m) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ebo) glDeleteBuffers(1, &m.ebo);
    m = {};
  }

  // Uniform locations, looked up once per program and name (names are string literals).
  std::unordered_map<const char*, GLint> uniforms[4];
  // The cache compares the address of the name, not its text. The same name written in two places
  // may therefore be looked up twice, which is harmless, but a pointer into a temporary string
  // must not be passed. A uniform the program does not use yields -1, which is cached as well and
  // which glUniform calls ignore.
  GLint U(GLuint p, const char* name) {
    auto& cache = uniforms[p == world ? 0 : p == unlit ? 1 : p == sky ? 2 : 3];
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, glGetUniformLocation(p, name)).first;
    return it->second;
  }

  // --- targets ---
  // Without multisampling the frame is drawn straight into the window's back buffer. With it, it is
  // drawn into a multisampled target, resolved into a plain one of the same format (a resolve cannot
  // change formats) and copied to the back buffer.
  void EnsureTarget(int w, int h) {
    // Nothing to do without multisampling or while the size is unchanged. On a resize the names
    // are kept and only their storage is allocated anew.
    if (samples <= 0 || (fbo && fbW == w && fbH == h)) return;
    if (!fbo) {
      glGenFramebuffers(1, &fbo);
      glGenTextures(1, &fboColor);
      glGenRenderbuffers(1, &fboDepth);
      glGenFramebuffers(1, &msFbo);
      glGenRenderbuffers(1, &msColor);
    }
    glBindTexture(GL_TEXTURE_2D, fboColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fboColor, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, fboDepth);
    // Depth and colour must have the same number of samples, or the framebuffer is incomplete and
    // draws nothing.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, msColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fboDepth);
    fbW = w, fbH = h;
  }
  // Framebuffer 0 is the window's own.
  GLuint DrawTarget() const { return samples > 0 ? msFbo : 0; }

  // --- resources ---
  GLuint Texture(const std::string& name) {
    // An empty name means no texture. Mapping it to "white" leaves the material's colour unchanged
    // in the shader and lets callers pass their texture field as it is.
    std::string key = name.empty() ? "white" : name;
    if (auto it = textures.find(key); it != textures.end()) return it->second;
    const TextureImage* img = TextureLibrary::Get(key);
    if (!img) {
      if (!warnedTextures[key]) Log::Warning("Unknown texture \"" + key + "\", drawn plain");
      warnedTextures[key] = true;
      GLuint w = Texture("white");
      // Stored under the unknown name too, so later calls return from the first lookup without
      // asking the library or warning again.
      textures[key] = w;
      return w;
    }
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Library images are rows from the top; GL wants the bottom row first.
    std::vector<uint8_t> flipped(img->rgba.size());
    // Four bytes per pixel; row y of the image goes to row height - 1 - y, so v = 0 samples the
    // picture's bottom edge.
    const size_t row = static_cast<size_t>(img->width * 4);
    for (int y = 0; y < img->height; ++y)
      std::copy_n(img->rgba.begin() + static_cast<ptrdiff_t>(row * y), row,
                  flipped.begin() + static_cast<ptrdiff_t>(row * (img->height - 1 - y)));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img->width, img->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // The world samples with these mipmaps; the UI replaces the filtering through its samplers.
    glGenerateMipmap(GL_TEXTURE_2D);
    GLint wrap = img->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    // Textures up to four pixels wide are magnified without smoothing, so their pixels keep hard
    // edges. The sampler choice for the UI below uses the same limit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, img->width <= 4 ? GL_NEAREST : GL_LINEAR);
    textures[key] = t;
    uiSamplerOf[t] = img->width <= 4 ? 2 : img->repeat ? 1 : 0;
    // Looks at the alpha byte of each pixel and stops at the first one below 255. The UI uses the
    // result to draw without blending and to find graphics that hide the screen.
    bool opaque = true;
    for (size_t i = 3; i < img->rgba.size() && opaque; i += 4) opaque = img->rgba[i] == 255;
    if (opaque) opaqueTextures.insert(t);
    return t;
  }

  // Returns the mesh's GPU copy, uploading it when it is new or has changed. A change counts only
  // if MarkChanged raised the version; editing the vertices alone leaves the old copy on screen.
  const GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& g = meshes[mesh.get()];
    // A new entry has an empty owner, which counts as expired. The comparison catches a different
    // mesh at the address of a destroyed one, whose version could be equal by chance.
    bool stale = g.owner.expired() || g.owner.lock() != mesh;
    if (!stale && g.version == mesh->version() && g.vao) return &g;
    Free(g);
    g.owner = mesh;
    g.version = mesh->version();
    const size_t n = mesh->vertices.size();
    std::vector<float> data;
    data.reserve(n * 8);
    for (size_t i = 0; i < n; ++i) {
      Vector3 p = mesh->vertices[i];
      // Missing normals point up and missing uvs are zero, so a mesh filled in only partly still
      // uploads with eight floats per vertex.
      Vector3 nn = i < mesh->normals.size() ? mesh->normals[i] : Vector3(0, 1, 0);
      Vector2 t = i < mesh->uv.size() ? mesh->uv[i] : Vector2(0.f);
      data.insert(data.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, t.x, t.y});
    }
    std::vector<uint32_t> idx;
    idx.reserve(mesh->triangles.size());
    for (uint32_t i : mesh->triangles)
      if (i < n) idx.push_back(i);
    // Cuts a trailing incomplete triangle: 8 indices become 8 / 3 * 3 = 6.
    idx.resize(idx.size() / 3 * 3);
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &g.ebo);
    // The vertex array records the index buffer bound while it is bound itself, so this must come
    // after glBindVertexArray; DrawMesh then needs to bind only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
    // 32 bytes per vertex: position at 0, normal at 12 and uv at 24, for locations 0, 1 and 2 of
    // kWorldVs.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    // Unbound so that later index buffer bindings cannot alter this mesh's array.
    glBindVertexArray(0);
    // Counts the indices kept above, which may be fewer than the mesh lists.
    g.count = static_cast<GLsizei>(idx.size());
    return &g;
  }

  // A text texture, kept while it is drawn; textures unused for a while are freed. UI texts are drawn
  // pixel for pixel and need no mipmaps; 3D texts shrink with distance and do.
  // boxHeight > 0: the label's box, past which no line is rasterised.
  const GpuText* TextTexture(const std::string& text, int px, bool bold, int wrap, TextRaster::Align align,
                             bool mipmaps = false, int boxHeight = 0) {
    // Everything that changes the bitmap is in the key, with the free text last so it cannot be
    // confused with the numbers: "Hi" at 24 pixels, regular, wrap 300, box 40, alignment 0 gives
    // "24r300x40/0/Hi". Colour is left out because the shader tints the texture.
    std::string key = std::to_string(px) + (bold ? "b" : "r") + (mipmaps ? "m" : "") + std::to_string(wrap) + "x" +
                      std::to_string(boxHeight) + "/" + std::to_string(static_cast<int>(align)) + "/" + text;
    auto it = texts.find(key);
    if (it == texts.end()) {
      TextBitmap bmp;
      // A failure is not remembered, so the next call tries again.
      if (!TextRaster::Render(text, px, bold, wrap, align, bmp, boxHeight)) return nullptr;
      GpuText t;
      glGenTextures(1, &t.tex);
      glBindTexture(GL_TEXTURE_2D, t.tex);
      std::vector<uint8_t> flipped(bmp.rgba.size());
      const size_t row = static_cast<size_t>(bmp.width * 4);
      for (int y = 0; y < bmp.height; ++y)
        std::copy_n(bmp.rgba.begin() + static_cast<ptrdiff_t>(row * y), row,
                    flipped.begin() + static_cast<ptrdiff_t>(row * (bmp.height - 1 - y)));
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bmp.width, bmp.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
      if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      t.w = bmp.width, t.h = bmp.height;
      it = texts.emplace(key, t).first;
    }
    // Marks the text as used in this frame. The returned pointer survives later insertions, since
    // an unordered_map does not move its elements, but not DropOldTexts.
    it->second.lastUsed = frame;
    return &it->second;
  }

  // Frees text textures not drawn for more than 120 frames: one last used in frame 100 goes at the
  // end of frame 221. GPU copies of destroyed meshes go in the same sweep.
  void DropOldTexts() {
    for (auto it = texts.begin(); it != texts.end();) {
      if (frame - it->second.lastUsed > 120) {
        glDeleteTextures(1, &it->second.tex);
        it = texts.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = meshes.begin(); it != meshes.end();) {
      if (it->second.owner.expired()) {
        Free(it->second);
        it = meshes.erase(it);
      } else {
        ++it;
      }
    }
  }

  // --- world ---
  struct DrawItem {
    // The renderer is a plain pointer because an item lives only as long as one DrawWorld call;
    // the mesh is held by a shared pointer for that time.
    MeshRenderer* r;
    std::shared_ptr<Mesh> mesh;
    Matrix4 model;
    float dist;
  };

  // Tests the object-space bounds in clip space, where a visible point has x, y and z between -w
  // and w, so no division is needed and corners behind the camera cause no trouble.
  static bool InFrustum(const Matrix4& mvp, const Mesh& m) {
    // Outside when all eight corners lie beyond one clip plane.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    // The bits of i pick the corner: i = 5 (binary 101) takes the largest x, the smallest y and
    // the largest z.
    for (int i = 0; i < 8; ++i) {
      Vector3 c((i & 1) ? m.boundsMax.x : m.boundsMin.x, (i & 2) ? m.boundsMax.y : m.boundsMin.y,
                (i & 4) ? m.boundsMax.z : m.boundsMin.z);
      Vector4 p = mvp * Vector4(c, 1.f);
      outside[0] += p.x < -p.w;
      outside[1] += p.x > p.w;
      outside[2] += p.y < -p.w;
      outside[3] += p.y > p.w;
      outside[4] += p.z < -p.w;
      outside[5] += p.z > p.w;
    }
    // Errs towards drawing: a box near a corner of the view may be kept though it is outside,
    // because its corners are beyond different planes.
    for (int k : outside)
      if (k == 8) return false;
    return true;
  }

  struct SkyColors {
    Vector3 zenith, horizon, ground;
  };

  // Derives all three colours from the material's one. With the default sky's red of 0.32 the
  // horizon gets 0.32 * 0.4 + 0.92 * 0.6 = 0.68; the ground then starts from that horizon.
  static SkyColors SkyOf(const Material& skyMat) {
    SkyColors c;
    c.zenith = Rgb(skyMat.color);
    c.horizon = glm::mix(c.zenith, Vector3(0.92f, 0.94f, 0.96f), 0.6f);
    c.ground = glm::mix(c.horizon, Vector3(0.35f, 0.36f, 0.33f), 0.55f);
    return c;
  }

  // Drawn after the opaque objects, at the far plane, so only the pixels they leave are shaded.
  void DrawSky(const Camera& cam, const Matrix4& viewProj, const Material& skyMat, const SkyColors& colors,
               Light* sun) {
    glUseProgram(sky);
    // Takes the corners of the screen triangle back from clip space to the world, which gives the
    // shader its view rays.
    Matrix4 inv = glm::inverse(viewProj);
    glUniformMatrix4fv(U(sky, "uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
    Vector3 camPos = cam.transform()->position();
    glUniform3fv(U(sky, "uCamPos"), 1, glm::value_ptr(camPos));
    glUniform3fv(U(sky, "uZenith"), 1, glm::value_ptr(colors.zenith));
    glUniform3fv(U(sky, "uHorizon"), 1, glm::value_ptr(colors.horizon));
    glUniform3fv(U(sky, "uGround"), 1, glm::value_ptr(colors.ground));
    // Without a sun the colour is zero, so the direction does not matter and neither disc nor glow
    // appears.
    Vector3 sunDir(0, 1, 0), sunColor(0.f);
    if (sun) {
      // forward is the way the light travels; the sky shader wants the direction towards the sun.
      sunDir = -sun->transform()->forward();
      sunColor = Rgb(sun->color) * std::min(sun->intensity, 1.5f);
    }
    glUniform3fv(U(sky, "uSunDir"), 1, glm::value_ptr(sunDir));
    glUniform3fv(U(sky, "uSunColor"), 1, glm::value_ptr(sunColor));
    bool clouds = !skyMat.mainTexture.empty();
    glUniform1i(U(sky, "uClouds"), clouds ? 1 : 0);
    glUniform4f(U(sky, "uUvST"), skyMat.mainTextureScale.x, skyMat.mainTextureScale.y, skyMat.mainTextureOffset.x,
                skyMat.mainTextureOffset.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Texture(clouds ? skyMat.mainTexture : "white"));
    glUniform1i(U(sky, "uTex"), 0);
    // The sky passes the depth test where nothing was drawn and leaves the depth buffer alone for
    // the transparent objects that follow.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);  // the screen triangle winds the other way
    // The vertex shader makes its three corners from gl_VertexID, so no buffer is needed. The
    // triangle reaches beyond the screen and covers it whole.
    glBindVertexArray(emptyVao);
    Draw(GL_TRIANGLES, 0, 3);
    // Depth writes and culling go back on for the meshes. The sky program stays in use, so the
    // caller has to run SetupWorld again.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
  }

  // Set for each camera before SetupWorld, which passes it to the shader.
  Vector3 fogColor{0.8f};

  // Makes prog current and sets what stays the same for a camera's whole pass. DrawMesh and
  // DrawTextMeshes set the values of single objects and rely on this having run.
  void SetupWorld(GLuint prog, const Matrix4& viewProj, const Vector3& camPos, Light* sun, float fogDensity) {
    glUseProgram(prog);
    glUniformMatrix4fv(U(prog, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform1i(U(prog, "uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    // The unlit variant reads neither light nor fog.
    if (prog != world) return;
    Vector3 dir = sun ? sun->transform()->forward() : Vector3(0, -1, 0);
    // Without a sun only the ambient light remains; the direction above is then multiplied by
    // zero.
    Vector3 lc = sun ? Rgb(sun->color) * sun->intensity : Vector3(0.f);
    glUniform3fv(U(world, "uLightDir"), 1, glm::value_ptr(dir));
    glUniform3fv(U(world, "uLightColor"), 1, glm::value_ptr(lc));
    Vector3 amb = Rgb(RenderSettings::ambientLight);
    glUniform3fv(U(world, "uAmbient"), 1, glm::value_ptr(amb));
    glUniform3fv(U(world, "uCamPos"), 1, glm::value_ptr(camPos));
    glUniform3fv(U(world, "uFogColor"), 1, glm::value_ptr(fogColor));
    glUniform1f(U(world, "uFogDensity"), fogDensity);
  }

  // Expects the world program to be current, since glUniform calls act on the program in use.
  void DrawMesh(const GpuMesh& g, const Matrix4& model, const Material& mat) {
    glUniformMatrix4fv(U(world, "uModel"), 1, GL_FALSE, glm::value_ptr(model));
    // Normals need the inverse transpose to stay at right angles to a surface that is scaled
    // unevenly: a scale of (2, 1, 1) multiplies the normal's x by 0.5. The fragment shader
    // restores the length.
    glm::mat3 nm = glm::inverseTranspose(glm::mat3(model));
    glUniformMatrix3fv(U(world, "uNormalMat"), 1, GL_FALSE, glm::value_ptr(nm));
    glUniform4f(U(world, "uColor"), mat.color.r, mat.color.g, mat.color.b, mat.color.a);
    glUniform4f(U(world, "uUvST"), mat.mainTextureScale.x, mat.mainTextureScale.y, mat.mainTextureOffset.x,
                mat.mainTextureOffset.y);
    glBindTexture(GL_TEXTURE_2D, Texture(mat.mainTexture));
    glBindVertexArray(g.vao);
    DrawIndexed(g.count);
  }

  // draw false: only finds what the cameras see (the UI covers the whole screen).
  void DrawWorld(std::vector<MeshRenderer*>& seen, bool draw) {
    // A copy, because cameras that would be painted over are removed from it below.
    std::vector<Camera*> cams = Camera::allCameras();
    const float aspect = height > 0 ? static_cast<float>(width) / height : 1.f;
    Light* sun = Light::Sun();
    // The kept lists of enabled renderers, not a walk of the hierarchy.
    std::vector<MeshRenderer*>& renderers = renderersScratch;
    std::vector<TextMesh*>& texts3d = textsScratch;
    EnabledList<MeshRenderer>::Collect(renderers);
    EnabledList<TextMesh>::Collect(texts3d);
    // With no camera the screen is black and seen stays empty, so the enabled renderers are
    // reported invisible.
    if (cams.empty()) {
      if (!draw) return;
      glClearColor(0.f, 0.f, 0.f, 1.f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      return;
    }
    // A camera that clears the screen hides whatever cameras below it drew: they are skipped.
    for (size_t i = cams.size(); i-- > 1;)
      if (cams[i]->clearFlags == CameraClearFlags::SolidColor || cams[i]->clearFlags == CameraClearFlags::Skybox) {
        // The search runs from the last camera down and ignores index 0, which has nothing below
        // it. With four cameras of which the first and third clear, it stops at index 2 and
        // removes the first two. Removed cameras do not count for visibility either.
        cams.erase(cams.begin(), cams.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    std::vector<DrawItem> opaque, blended;
    for (Camera* cam : cams) {
      Matrix4 view = cam->worldToCameraMatrix();
      Matrix4 viewProj = cam->projectionMatrix(aspect) * view;
      Vector3 camPos = cam->transform()->position();
      opaque.clear();
      blended.clear();
      for (MeshRenderer* r : renderers) {
        if (!r->enabled()) continue;
        auto* mf = r->GetComponent<MeshFilter>();
        if (!mf || !mf->mesh || mf->mesh->triangles.empty()) continue;
        Matrix4 model = r->transform()->localToWorldMatrix();
        // Relies on the mesh's stored bounds. Geometry made in code needs RecalculateBounds,
        // otherwise the box is a single point at the origin and the mesh vanishes when that point
        // leaves the view.
        if (!InFrustum(viewProj * model, *mf->mesh)) continue;
        // A renderer seen by two cameras is listed twice, which the binary search in DrawFrame
        // tolerates.
        seen.push_back(r);
        if (!draw) continue;
        // Distance to the bounds' centre: sorts a long road strip by where it lies, not by its pivot.
        Vector3 centre = Vector3(model * Vector4((mf->mesh->boundsMin + mf->mesh->boundsMax) * 0.5f, 1.f));
        DrawItem it{r, mf->mesh, model, glm::length(centre - camPos)};
        (r->material().color.a < 0.999f ? blended : opaque).push_back(std::move(it));
      }
      if (!draw) continue;

      // Each camera starts with fresh depth, so what it draws lies over the pictures of earlier
      // cameras whatever their distances.
      glClear(GL_DEPTH_BUFFER_BIT);
      // Distant objects fade into this colour; with a sky it is replaced below by the horizon
      // colour, so they melt into the sky behind them.
      fogColor = Rgb(cam->backgroundColor);
      const Material* skyMat = nullptr;
      SkyColors skyColors{};
      if (cam->clearFlags == CameraClearFlags::SolidColor) {
        const Color& c = cam->backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
      } else if (cam->clearFlags == CameraClearFlags::Skybox) {
        const Skybox* sb = cam->GetComponent<Skybox>();
        // An enabled Skybox on the camera's object takes precedence over the scene's.
        skyMat = sb && sb->enabled() ? &sb->material : &RenderSettings::skybox;
        skyColors = SkyOf(*skyMat);
        fogColor = skyColors.horizon;
      }
      // Fits the fog to the view distance. At the far plane d is 3 and exp(-9) is about 0.0001, so
      // objects are wholly fog there; at half that distance d is 1.5 and about 89 percent is fog.
      // The lower limit of 1 avoids a division by zero.
      float fogDensity = 3.f / std::max(cam->farClipPlane, 1.f);
      SetupWorld(world, viewProj, camPos, sun, fogDensity);
      // Near to far, so hidden surfaces fail the depth test before they are shaded.
      std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) { return a.dist < b.dist; });
      // The text pass of the camera before this one leaves blending on.
      glDisable(GL_BLEND);
      for (auto& it : opaque)
        if (const GpuMesh* g = Upload(it.mesh)) DrawMesh(*g, it.model, it.r->material());
      if (skyMat) {
        DrawSky(*cam, viewProj, *skyMat, skyColors, sun);
        // DrawSky switched programs, and the transparent objects below use the world program
        // again.
        SetupWorld(world, viewProj, camPos, sun, fogDensity);
      }
      // Far to near, because blending mixes each surface with what is already on the screen and so
      // depends on the order.
      std::sort(blended.begin(), blended.end(), [](const DrawItem& a, const DrawItem& b) { return a.dist > b.dist; });
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      // Transparent surfaces are still hidden by opaque ones in front but write no depth, so they
      // do not cut out others drawn later.
      glDepthMask(GL_FALSE);
      for (auto& it : blended)
        if (const GpuMesh* g = Upload(it.mesh)) DrawMesh(*g, it.model, it.r->material());
      SetupWorld(unlit, viewProj, camPos, sun, fogDensity);
      DrawTextMeshes(texts3d);
      // Must be on again before the next camera: glClear leaves the depth buffer unchanged while
      // depth writes are off.
      glDepthMask(GL_TRUE);
    }
  }

  // Runs with the unlit program, blending on and depth writes off, as DrawWorld leaves them. One
  // quad serves all texts; only its matrix, colour and texture change.
  void DrawTextMeshes(const std::vector<TextMesh*>& items) {
    auto quad = Mesh::Primitive("Quad");
    const GpuMesh* g = Upload(quad);
    if (!g) return;
    // Texts are visible from both sides, mirrored from behind.
    glDisable(GL_CULL_FACE);
    const glm::mat3 nm(1.f);
    glUniformMatrix3fv(U(unlit, "uNormalMat"), 1, GL_FALSE, glm::value_ptr(nm));
    glUniform4f(U(unlit, "uUvST"), 1.f, 1.f, 0.f, 0.f);
    glBindVertexArray(g->vao);
    for (TextMesh* tm : items) {
      if (!tm->enabled() || tm->text.empty()) continue;
      // The size to rasterise at: 0 or less means 48, and 500 is cut to 256.
      int px = std::clamp(tm->fontSize > 0 ? tm->fontSize : 48, 8, 256);
      const GpuText* t = TextTexture(tm->text, px, tm->bold, 0, TextRaster::Align::Center, true);
      if (!t) continue;
      // Converts bitmap pixels to object units. At 48 pixels and characterSize 1 a line is 4.8
      // units, so a bitmap 240 wide and 96 high becomes a quad 24 wide and 9.6 high.
      float lineH = px * tm->characterSize * 0.1f;
      float h = lineH * t->h / static_cast<float>(px), w = h * t->w / static_cast<float>(t->h);
      // The anchor counts in rows of three: a % 3 is left, centre, right and a / 3 is upper,
      // middle, lower. For 0 the quad moves half its width right and half its height down, which
      // puts its upper left corner on the object.
      int a = static_cast<int>(tm->anchor);
      // Offset of the quad's centre from the object for the anchor.
      float ox = (a % 3 == 0) ? w / 2 : (a % 3 == 2) ? -w / 2 : 0.f;
      float oy = (a / 3 == 0) ? -h / 2 : (a / 3 == 2) ? h / 2 : 0.f;
      Matrix4 model = tm->transform()->localToWorldMatrix();
      // The offset is applied before the scale, so it is in text units and is not multiplied by
      // the quad's size.
      model = glm::translate(model, Vector3(ox, oy, 0.f));
      // The quad faces -z: a camera looking along the object's forward axis reads the text.
      model = glm::scale(model, Vector3(w, h, 1.f));
      glUniformMatrix4fv(U(unlit, "uModel"), 1, GL_FALSE, glm::value_ptr(model));
      glUniform4f(U(unlit, "uColor"), tm->color.r, tm->color.g, tm->color.b, tm->color.a);
      glBindTexture(GL_TEXTURE_2D, t->tex);
      DrawIndexed(g->count);
    }
    glEnable(GL_CULL_FACE);
  }

  // --- UI ---
  void BeginUi() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends as usual, but alpha gets a source factor of one: 0.5 over an opaque 1 gives
    // 0.5 + 1 * 0.5 = 1. The plain factors would give 0.75 and leave the target partly
    // transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(ui);
    glUniform2f(U(ui, "uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(U(ui, "uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(uiVao);
    // The array buffer binding is not part of the vertex array, so FlushUi's glBufferData needs it
    // bound here.
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
  }

  // UI triangles are gathered for the whole pass and sent in one upload: re-filling a buffer between
  // draws makes a software GL wait for the previous draw each time.
  // A scissor box in drawing pixels; off draws unclipped.
  struct UiClip {
    bool on = false;
    GLint x = 0, y = 0;
    GLsizei w = 0, h = 0;
    // Lets FlushUi touch the scissor state only when the clip differs from the previous batch's.
    bool operator==(const UiClip&) const = default;
  };
  struct UiBatch {
    // An index into uiVerts, which holds the vertices of all batches one after another.
    GLint first;
    GLsizei count;
    GLuint tex;
    Color color;
    UiClip clip;
  };
  UiClip uiClip;  // the clip of what is being gathered
  std::vector<UiVertex> uiVerts;
  std::vector<UiBatch> uiBatches;

  // Adds one batch drawn with one texture, colour and the current uiClip. Empty or fully
  // transparent input adds nothing. With a frame the points are given in the rectangle's own
  // upright box and are mapped to the screen in the stored copy.
  void Tris(const std::vector<UiVertex>& v, GLuint tex, const Color& c, const UiFrame* frame = nullptr) {
    if (v.empty() || c.a <= 0.f) return;
    const size_t from = uiVerts.size();
    uiBatches.push_back({static_cast<GLint>(from), static_cast<GLsizei>(v.size()), tex, c, uiClip});
    uiVerts.insert(uiVerts.end(), v.begin(), v.end());
    if (frame)
      for (size_t i = from; i < uiVerts.size(); ++i) {
        const Vector2 p = frame->Map({uiVerts[i].x, uiVerts[i].y});
        uiVerts[i].x = p.x, uiVerts[i].y = p.y;
      }
  }

  // Draws the gathered batches from fromBatch on, then empties both lists even if nothing was
  // drawn, so a later pass starts from index 0.
  void FlushUi(size_t fromBatch = 0) {
    if (fromBatch < uiBatches.size()) {
      BeginUi();
      // Sends the vertices of skipped batches too, because each batch's first counts from the
      // start of the whole list.
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVerts.size() * sizeof(UiVertex)), uiVerts.data(),
                   GL_STREAM_DRAW);
      const GLint colorAt = U(ui, "uColor");
      const GLuint white = Texture("white");
      // These two mirror the GL state at this point: BeginUi turned blending on, and the scissor
      // test is off between passes.
      bool blending = true;
      UiClip clip;
      for (size_t i = fromBatch; i < uiBatches.size(); ++i) {
        const UiBatch& b = uiBatches[i];
        if (!(b.clip == clip)) {
          clip = b.clip;
          if (clip.on) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(clip.x, clip.y, clip.w, clip.h);
          } else {
            glDisable(GL_SCISSOR_TEST);
          }
        }
        // A plain page over the whole screen is a clear, far cheaper than drawing it.
        if (i == fromBatch && uiCovers && b.tex == white) {
          glClearColor(b.color.r, b.color.g, b.color.b, 1.f);
          glClear(GL_COLOR_BUFFER_BIT);
          continue;
        }
        // Opaque images need no blending, which spares reading back what lies under them.
        const bool opaque = b.color.a >= 0.999f && opaqueTextures.count(b.tex);
        // True when the wanted state differs from the current one, so GL is called only on a
        // change.
        if (opaque == blending) {
          blending = !opaque;
          if (blending) glEnable(GL_BLEND); else glDisable(GL_BLEND);
        }
        auto sampler = uiSamplerOf.find(b.tex);
        glBindSampler(0, uiSamplers[sampler == uiSamplerOf.end() ? 0 : sampler->second]);
        glBindTexture(GL_TEXTURE_2D, b.tex);
        glUniform4f(colorAt, b.color.r, b.color.g, b.color.b, b.color.a);
        Draw(GL_TRIANGLES, b.first, b.count);
      }
      // A bound sampler overrides the texture's own settings; left bound, it would take the
      // mipmaps from the world's textures in the next frame.
      glBindSampler(0, 0);
      glEnable(GL_BLEND);
      // A scissor box left on would also cut later clears and the copy to the window.
      glDisable(GL_SCISSOR_TEST);
    }
    uiVerts.clear();
    uiBatches.clear();
  }

  // Two triangles with (x0, y0) at the bottom left, matching textures stored bottom row first.
  // Their winding does not matter, as BeginUi turns culling off.
  static void PushQuad(std::vector<UiVertex>& v, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                       float v1) {
    v.push_back({x0, y0, u0, v0});
    v.push_back({x1, y0, u1, v0});
    v.push_back({x1, y1, u1, v1});
    v.push_back({x0, y0, u0, v0});
    v.push_back({x1, y1, u1, v1});
    v.push_back({x0, y1, u0, v1});
  }

  // Cuts the rectangle into nine quads so that the corners keep their size while edges and centre
  // stretch.
  void Sliced(std::vector<UiVertex>& v, Vector2 mn, Vector2 mx, float borderPx, float borderUv) {
    // The border takes at most half of either side, so opposite corners never overlap: a box 20 by
    // 100 with a border of 12 uses 10, and its middle column has no width.
    float b = std::min({borderPx, (mx.x - mn.x) / 2, (mx.y - mn.y) / 2});
    float xs[4] = {mn.x, mn.x + b, mx.x - b, mx.x}, ys[4] = {mn.y, mn.y + b, mx.y - b, mx.y};
    float us[4] = {0, borderUv, 1 - borderUv, 1};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) PushQuad(v, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], us[j], us[i + 1], us[j + 1]);
  }

  static void Filled(std::vector<UiVertex>& v, const Image& img, Vector2 mn, Vector2 mx) {
    float f = img.fillAmount();
    if (f <= 0.f) return;
    if (img.fillMethod == Image::FillMethod::Radial360) {
      Vector2 c = (mn + mx) * 0.5f, half = (mx - mn) * 0.5f;
      // Start edge: 0 bottom, 1 right, 2 top, 3 left; the fill runs clockwise.
      const float start[4] = {-90.f, 0.f, 90.f, 180.f};
      float a0 = start[std::clamp(img.fillOrigin, 0, 3)] * 0.0174533f;
      // The number of slices grows with the filled part: 64 for a full turn, 32 for half, and at
      // least 2.
      const int steps = std::max(2, static_cast<int>(64 * f));
      auto at = [&](float a) {
        // Project the direction onto the rectangle's edge so the corners fill too.
        Vector2 d(std::cos(a), std::sin(a));
        // Dividing by the larger component puts the point on the edge of a square: at 45 degrees
        // both are 0.707, so k is 1.414 and the point is the corner (1, 1), which half then
        // stretches to the rectangle.
        float k = 1.f / std::max(std::fabs(d.x), std::fabs(d.y));
        Vector2 p = c + d * k * half;
        return UiVertex{p.x, p.y, (p.x - mn.x) / (mx.x - mn.x), (p.y - mn.y) / (mx.y - mn.y)};
      };
      for (int i = 0; i < steps; ++i) {
        // Angles decrease, which is clockwise with y pointing up. From the top (90 degrees) a fill
        // of 0.25 ends at 0 degrees, the right.
        float t0 = a0 - 6.2831853f * f * i / steps, t1 = a0 - 6.2831853f * f * (i + 1) / steps;
        v.push_back({c.x, c.y, 0.5f, 0.5f});
        v.push_back(at(t0));
        v.push_back(at(t1));
      }
      return;
    }
    // The same fractions cut both position and texture, so the picture is uncovered rather than
    // squeezed. Origin 1 fills from the right or the top: with f = 0.25 the range is 0.75 to 1.
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (img.fillMethod == Image::FillMethod::Horizontal) {
      if (img.fillOrigin == 1) u0 = 1 - f; else u1 = f;
    } else {
      if (img.fillOrigin == 1) v0 = 1 - f; else v1 = f;
    }
    PushQuad(v, mn.x + (mx.x - mn.x) * u0, mn.y + (mx.y - mn.y) * v0, mn.x + (mx.x - mn.x) * u1,
             mn.y + (mx.y - mn.y) * v1, u0, v0, u1, v1);
  }

  static TextRaster::Align HAlign(Text::Alignment a) {
    // The alignments count in rows of three, left, centre, right, so the remainder gives the
    // horizontal part.
    int i = static_cast<int>(a) % 3;
    return i == 0 ? TextRaster::Align::Left : i == 1 ? TextRaster::Align::Center : TextRaster::Align::Right;
  }

  // Where a block of w x h pixels goes in the box [mn, mx] for an alignment (bottom-left corner).
  static Vector2 Place(Text::Alignment align, Vector2 mn, Vector2 mx, float w, float h) {
    const int a = static_cast<int>(align);
    const float x = (a % 3 == 0) ? mn.x : (a % 3 == 1) ? (mn.x + mx.x - w) / 2 : mx.x - w;
    // Row 0 is the upper one; y grows upwards, so the block then hangs from mx.y.
    const float y = (a / 3 == 0) ? mx.y - h : (a / 3 == 1) ? (mn.y + mx.y - h) / 2 : mn.y;
    return {std::round(x), std::round(y)};
  }

  // Lays the text out in its rectangle's unscaled box (so it wraps the same while a panel scales),
  // then carries the result onto the box mn..mx as drawn. Returns the pixel size the text was laid out
  // at (bestFit may shrink it), 0 when nothing was drawn.
  int DrawText(const std::string& s, int px, bool bold, Text::Alignment align, bool bestFit, Vector2 unscaled,
               Vector2 mn, Vector2 mx, const Color& c, const UiFrame* frame = nullptr) {
    // The layout box needs at least one pixel each way; the second check refuses a drawn box
    // without area, such as a panel scaled to nothing.
    if (s.empty() || px <= 0 || unscaled.x < 1.f || unscaled.y < 1.f) return 0;
    if (mx.x <= mn.x || mx.y <= mn.y) return 0;
    int wrap = std::max(1, static_cast<int>(unscaled.x));
    const int boxH = std::max(1, static_cast<int>(unscaled.y));
    if (bestFit) {
      // Fitting measures by rendering, so the fitted size is remembered for the label's box.
      std::string key = std::to_string(px) + (bold ? "b" : "r") + std::to_string(wrap) + "x" + std::to_string(boxH) + "/" + s;
      auto it = fitted.find(key);
      if (it == fitted.end()) {
        // Changing texts, such as counters, would make the list grow without end. Past 512 entries
        // it is emptied and sizes are measured again as needed.
        if (fitted.size() > 512) fitted.clear();
        it = fitted.emplace(key, FitTextSize(s, px, bold, wrap, boxH)).first;
      }
      px = it->second;
    }
    // The bitmap depends only on the horizontal alignment; PlaceText gets the full one to position
    // the block.
    const GpuText* t = TextTexture(s, px, bold, wrap, HAlign(align), false, boxH);
    if (!t) return 0;
    Vector2 q0, q1;
    if (!PlaceText(unscaled, mn, mx, Vector2(t->w, t->h), static_cast<int>(align), q0, q1)) return 0;
    // Unscaled text lands on whole pixels, so it stays sharp.
    if (glm::all(glm::lessThan(glm::abs(mx - mn - unscaled), Vector2(0.5f)))) {
      // The size is kept and only the corner is rounded; rounding both corners could change the
      // size by a pixel and blur the text.
      const Vector2 size = q1 - q0;
      q0 = glm::round(q0);
      q1 = q0 + size;
    }
    // A line wider than the label is cut at its sides, in the label's own box so turned ones are too.
    float x0 = q0.x, x1 = q1.x, u0 = 0.f, u1 = 1.f;
    // The layout size is returned even when the clip leaves nothing, since the caller uses it for
    // the field's caret.
    if (!UiFrame::ClipSpan(x0, x1, u0, u1, mn.x, mx.x)) return px;
    std::vector<UiVertex> v;
    PushQuad(v, x0, q0.y, x1, q1.y, u0, 0, u1, 1);
    Tris(v, t->tex, c, frame);
    return px;
  }

  // The focused field's selection and blinking caret over its first line of text, cut to the box.
  void DrawFieldMarks(const InputField& field, const Text& label, int px, float scale, Vector2 mn, Vector2 mx,
                      const Color& c, const UiFrame* frame) {
    const bool bold = label.fontStyle == Text::FontStyle::Bold;
    const std::string& s = label.text;
    int w = 0, h = 0, lineH = 0, unused = 0;
    // Measuring an empty text yields the line height, so an empty field can still show its caret.
    if (!TextRaster::Measure("", px, bold, 0, unused, lineH)) return;
    if (!s.empty() && !TextRaster::Measure(s, px, bold, std::max(1, static_cast<int>(mx.x - mn.x)), w, h,
                                           std::max(1, static_cast<int>(mx.y - mn.y))))
      return;
    // The block is at least one line high, so the caret of an empty field sits where its first
    // letter will appear.
    const Vector2 at = Place(label.alignment, mn, mx, static_cast<float>(w), static_cast<float>(std::max(h, lineH)));
    const float top = at.y + static_cast<float>(std::max(h, lineH)), bottom = top - static_cast<float>(lineH);
    // x of the caret before character i of the line.
    auto xAt = [&](int i) {
      size_t b = 0;
      for (int n = 0; b < s.size(); ++b)
        if ((static_cast<unsigned char>(s[b]) & 0xC0) != 0x80 && n++ == i) break;
      int pw = 0, ph = 0;
      if (b > 0) TextRaster::Measure(s.substr(0, b), px, bold, 0, pw, ph);
      return at.x + static_cast<float>(pw);
    };
    auto mark = [&](float x0, float x1, const Color& color) {
      float u0 = 0.f, u1 = 1.f;
      if (!UiFrame::ClipSpan(x0, x1, u0, u1, mn.x, mx.x)) return;
      std::vector<UiVertex> v;
      PushQuad(v, x0, bottom, x1, top, 0, 0, 1, 1);
      Tris(v, Texture("white"), color, frame);
    };
    // Equal anchor and caret mean that nothing is selected. The anchor may lie on either side of
    // the caret, hence the min and max.
    if (field.selectionAnchor() != field.caretPosition()) {
      Color sel = field.selectionColor;
      // The selection fades with its label, whose colour already includes dimming and group alpha.
      sel.a *= c.a;
      mark(xAt(std::min(field.selectionAnchor(), field.caretPosition())),
           xAt(std::max(field.selectionAnchor(), field.caretPosition())), sel);
    }
    if (field.caretVisible()) {
      const float cx = xAt(field.caretPosition());
      // The caret scales with the canvas but is at least one whole pixel wide, so it does not
      // vanish on small screens.
      mark(cx, cx + std::max(1.f, std::round(field.caretWidth * scale)), c);
    }
  }

  // For text whose layout box is the box it is drawn in.
  int DrawText(const std::string& s, int px, bool bold, Text::Alignment align, bool bestFit, Vector2 mn, Vector2 mx,
               const Color& c, const UiFrame* frame = nullptr) {
    return DrawText(s, px, bold, align, bestFit, mx - mn, mn, mx, c, frame);
  }

  // The first UI batch worth drawing: the last graphic that hides the whole screen, or 0. What lies
  // under such a graphic (the world too) is not drawn.
  size_t uiCover = 0;
  bool uiCovers = false;

  // Asks for an unclipped, opaque graphic that reaches past or up to all four screen edges.
  // Callers also exclude turned rectangles and filled images, which may leave parts of the screen
  // open.
  bool Hides(GLuint tex, const Color& c, Vector2 mn, Vector2 mx) const {
    return !uiClip.on && c.a >= 0.999f && opaqueTextures.count(tex) && mn.x <= 0.f && mn.y <= 0.f && mx.x >= width &&
           mx.y >= height;
  }

  // Gathers the canvases' triangles; FlushUi draws them.
  void BuildUi() {
    uiCover = 0;
    uiCovers = false;
    auto graphics = Canvas::GraphicsInDrawOrder();
    if (graphics.empty()) return;
    // Graphics shown dimmed because their button cannot be pressed.
    std::unordered_map<const Graphic*, bool> dimmed;
    Button::OnActiveObjects(buttonsScratch);
    for (Button* b : buttonsScratch)
      if (b->targetGraphic && !b->IsInteractable()) dimmed[b->targetGraphic.get()] = true;
    const EventSystem* events = EventSystem::current();
    const InputField* focusedField = events ? events->focusedField() : nullptr;
    for (Graphic* gr : graphics) {
      Vector2 q[4];
      // Graphics without usable screen corners are skipped.
      if (!Canvas::ScreenCorners(gr->rectTransform(), q)) continue;
      Vector2 mn = glm::min(glm::min(q[0], q[1]), glm::min(q[2], q[3]));
      Vector2 mx = glm::max(glm::max(q[0], q[1]), glm::max(q[2], q[3]));
      // Inside a scroll view only what its viewport shows is drawn.
      Vector2 clipLo, clipHi;
      // Reset for each graphic, so one outside a scroll view does not inherit the clip of the one
      // before.
      uiClip = {};
      if (ScrollRect::ClipAt(gr->transform(), clipLo, clipHi)) {
        if (clipHi.x <= mn.x || clipLo.x >= mx.x || clipHi.y <= mn.y || clipLo.y >= mx.y) continue;
        // Rounded outwards, so pixels the viewport covers in part are still drawn: 10.4 to 50.2
        // becomes 10 to 51.
        const Vector2 lo = glm::floor(clipLo), hi = glm::ceil(clipHi);
        uiClip = {true, static_cast<GLint>(lo.x), static_cast<GLint>(lo.y), static_cast<GLsizei>(hi.x - lo.x),
                  static_cast<GLsizei>(hi.y - lo.y)};
      }
      // A turned rectangle is laid out in its own upright box, then carried onto its corners.
      UiFrame frame;
      Vector2 box;
      const UiFrame* turned = nullptr;
      if (UiFrame::FromCorners(q, frame, box)) {
        if (box.x <= 0.f || box.y <= 0.f) continue;  // a line shows nothing
        turned = &frame;
        // From here on mn and mx are in the rectangle's own box, and the shapes reach the screen
        // through the frame passed to Tris.
        mn = Vector2(0.f), mx = box;
      }
      Color c = gr->color;
      c.a *= CanvasGroup::AlphaAt(gr->transform());
      // Darkens to 78 percent and halves the alpha; this comes before the check below, so a dimmed
      // graphic that is almost invisible is dropped too.
      if (dimmed.count(gr)) c = {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a * 0.5f};
      if (c.a <= 0.001f) continue;
      Canvas* canvas = Canvas::RootOf(gr->transform());
      float scale = canvas ? canvas->scaleFactor() : 1.f;
      if (auto* text = dynamic_cast<Text*>(gr)) {
        // Rasterising at the scaled size keeps text sharp: font size 14 on a canvas scaled by 1.5
        // gives 21 pixels.
        int px = static_cast<int>(std::lround(text->fontSize * scale));
        const int drawnPx = DrawText(text->text, px, text->fontStyle == Text::FontStyle::Bold, text->alignment,
                                     text->bestFit, UnscaledBoxPx(*text), mn, mx, c, turned);
        // The marks use the size the text was really drawn at, which bestFit may have reduced;
        // when no text was drawn, the nominal size still places the caret.
        if (focusedField && focusedField->textComponent.get() == text)
          DrawFieldMarks(*focusedField, *text, drawnPx > 0 ? drawnPx : px, scale, mn, mx, c, turned);
      } else if (auto* img = dynamic_cast<Image*>(gr)) {
        if (img->preserveAspect) {
          Vector2 size = mx - mn, centre = (mn + mx) * 0.5f;
          float s = std::min(size.x, size.y) * 0.5f;  // library sprites are square
          // The largest centred square: a box 200 by 100 draws the sprite 100 by 100.
          mn = centre - Vector2(s), mx = centre + Vector2(s);
        }
        std::vector<UiVertex> v;
        const TextureImage* ti = img->sprite.empty() ? nullptr : TextureLibrary::Get(img->sprite);
        // A sliced image whose sprite is unknown or has no border falls through to the plain quad.
        if (img->type == Image::Type::Filled)
          Filled(v, *img, mn, mx);
        else if (img->type == Image::Type::Sliced && ti && ti->border > 0)
          Sliced(v, mn, mx, ti->border * 0.5f * scale, static_cast<float>(ti->border) / ti->width);
        else
          PushQuad(v, mn.x, mn.y, mx.x, mx.y, 0, 0, 1, 1);
        const GLuint tex = Texture(img->sprite);
        // Cover must run before Tris, because it records the index of the batch that Tris is about
        // to add.
        if (!turned && img->type != Image::Type::Filled && Hides(tex, c, mn, mx)) Cover();
        Tris(v, tex, c, turned);
      } else if (auto* raw = dynamic_cast<RawImage*>(gr)) {
        std::vector<UiVertex> v;
        // uvRect is a corner and a size, so the far corner is r.x + r.z, r.y + r.w.
        const Vector4& r = raw->uvRect;
        PushQuad(v, mn.x, mn.y, mx.x, mx.y, r.x, r.y, r.x + r.z, r.y + r.w);
        const GLuint tex = Texture(raw->texture);
        if (!turned && Hides(tex, c, mn, mx)) Cover();
        Tris(v, tex, c, turned);
      } else {
        // Any other kind of graphic is a plain rectangle in its colour.
        std::vector<UiVertex> v;
        PushQuad(v, mn.x, mn.y, mx.x, mx.y, 0, 0, 1, 1);
        const GLuint tex = Texture("white");
        if (!turned && Hides(tex, c, mn, mx)) Cover();
        Tris(v, tex, c, turned);
      }
    }
    // The GUI drawn later uses the same Tris and must not be clipped.
    uiClip = {};
  }

  // A later hiding graphic overwrites the index of an earlier one, so the topmost wins.
  void Cover() {
    uiCover = uiBatches.size();
    uiCovers = true;
  }

  // Turns the queued GUI commands into batches and draws them. Notices are issued first, so they
  // are in place when the commands are read.
  void DrawGui() {
    // Notices sit over everything, top centre, oldest first.
    float y = 20.f;
    for (const std::string& n : GUI::ActiveNotices()) {
      GUI::Box(Rect(width / 2.f - 320.f, y, 640.f, 30.f), n);
      // 30 for the box and 8 of space, so notices start at 20, 58, 96 and so on.
      y += 38.f;
    }
    const auto& cmds = GUI::commands();
    if (cmds.empty()) return;
    const TextureImage* panel = TextureLibrary::Get("ui_panel");
    const float panelUv = static_cast<float>(panel->border) / panel->width;
    for (const auto& cmd : cmds) {
      // GUI rectangles are from the top left; drawing is from the bottom left.
      Vector2 mn(cmd.rect.x, height - cmd.rect.y - cmd.rect.height);
      Vector2 mx(cmd.rect.x + cmd.rect.width, height - cmd.rect.y);
      std::vector<UiVertex> v;
      switch (cmd.kind) {
        case GUI::Kind::Box:
          Sliced(v, mn, mx, 6.f, panelUv);
          Tris(v, Texture("ui_panel"), {0.f, 0.f, 0.f, 0.6f});
          DrawText(cmd.text, cmd.fontSize, false, Text::Alignment::UpperCenter, false, mn + Vector2(4, 4),
                   mx - Vector2(4, 3), cmd.color);
          break;
        case GUI::Kind::Panel:
          if (cmd.rounded) {
            Sliced(v, mn, mx, 12.f, panelUv);
            Tris(v, Texture("ui_panel"), cmd.color);
          } else {
            PushQuad(v, mn.x, mn.y, mx.x, mx.y, 0, 0, 1, 1);
            Tris(v, Texture("white"), cmd.color);
          }
          break;
        case GUI::Kind::Label:
          DrawText(cmd.text, cmd.fontSize, cmd.centred,
                   cmd.centred ? Text::Alignment::MiddleCenter : Text::Alignment::UpperLeft, false, mn, mx, cmd.color);
          break;
      }
    }
    FlushUi();
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

// Compiles the programs and makes the objects that live as long as the renderer. On failure err
// says why and the frame must not be drawn.
bool Renderer::Init(std::string& err) {
  Impl& r = *impl_;
  r.world = Program(kWorldVs, kWorldFs, err, "#version 330 core\n");
  r.unlit = Program(kWorldVs, kWorldFs, err, "#version 330 core\n#define UNLIT\n");
  r.sky = Program(kSkyVs, kSkyFs, err);
  r.ui = Program(kUiVs, kUiFs, err);
  if (!r.world || !r.unlit || !r.sky || !r.ui) {
    err = "shader: " + err;
    return false;
  }
  // A software rasteriser shades every sample: multisampling would cost it several times the frame.
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString may return null, which a std::string must not be built from.
  r.glRenderer = name ? name : "";
  const std::string& renderer = r.glRenderer;
  const bool software = renderer.find("llvmpipe") != std::string::npos ||
                        renderer.find("softpipe") != std::string::npos || renderer.find("SWR") != std::string::npos ||
                        renderer.find("Software") != std::string::npos;
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // At most four samples; 0 makes DrawTarget choose the window and skips the resolve in DrawFrame.
  r.samples = software ? 0 : std::clamp(maxSamples, 0, 4);
  GLint maxTexture = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
  TextRaster::SetDriverMaxTextureSize(maxTexture);
  glGenSamplers(3, r.uiSamplers);
  // Samplers in the order uiSamplerOf refers to: 0 smooth and clamped, 1 smooth and repeating, 2
  // nearest and clamped.
  for (int i = 0; i < 3; ++i) {
    const GLint filter = i == 2 ? GL_NEAREST : GL_LINEAR, wrap = i == 1 ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glSamplerParameteri(r.uiSamplers[i], GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(r.uiSamplers[i], GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(r.uiSamplers[i], GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(r.uiSamplers[i], GL_TEXTURE_WRAP_T, wrap);
  }
  glGenVertexArrays(1, &r.emptyVao);
  glGenVertexArrays(1, &r.uiVao);
  glGenBuffers(1, &r.uiVbo);
  glBindVertexArray(r.uiVao);
  // glVertexAttribPointer stores the buffer bound at that moment in the vertex array. The buffer
  // may be refilled later without setting the attributes again.
  glBindBuffer(GL_ARRAY_BUFFER, r.uiVbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(2 * sizeof(float)));
  glBindVertexArray(0);
  return TextRaster::Init(err);
}

// Draws one frame into the back buffer and leaves the swap to the caller. Visibility messages and
// the overlay run inside this call.
void Renderer::DrawFrame(int width, int height) {
  Impl& r = *impl_;
  // A minimised window may report no area; the frame is then skipped and not counted.
  if (width <= 0 || height <= 0) return;
  ++r.frame;
  r.width = width, r.height = height;
  r.EnsureTarget(width, height);
  // The canvases first: a page that hides the whole screen spares drawing the world under it.
  r.BuildUi();
  const bool worldShows = !r.uiCovers;
  glBindFramebuffer(GL_FRAMEBUFFER, r.DrawTarget());
  glViewport(0, 0, width, height);
  // Set in every frame, because the UI pass turns depth testing and culling off at its end.
  glEnable(GL_DEPTH_TEST);
  // The sky lies exactly at the far plane, the value depth is cleared to, so a strict less-than
  // would reject it.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // left-handed meshes wind clockwise seen from the front
  glDisable(GL_BLEND);
  if (worldShows) {
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  std::vector<MeshRenderer*> seen;
  // Runs even when the UI hides the world, to find what the cameras see; the renderers then stay
  // visible in the sense of their messages.
  r.DrawWorld(seen, worldShows);
  // Visibility changes after drawing, as the engine reports them.
  std::sort(seen.begin(), seen.end());
  // Disabled ones turned invisible as they were disabled.
  for (MeshRenderer* mr : EnabledList<MeshRenderer>::Collect())
    mr->SetVisible(std::binary_search(seen.begin(), seen.end(), mr));

  // Starts at the covering graphic, if there is one, and so drops the batches beneath it.
  r.FlushUi(r.uiCover);
  // The pass and the overlay come before DrawGui, which reads the commands gathered by then.
  GUI::RunPass();
  if (overlay) overlay();
  r.DrawGui();

  if (r.samples > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, r.msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, r.fbo);
    // Averages the samples into the plain target. Such a resolve needs equal rectangles on both
    // sides; the second copy then takes the result to the window.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, r.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Starts the drawing now; the caller swaps later, so the engine's next frame runs meanwhile.
  glFlush();
  // Comes after the drawing, so texts used in this frame carry its number and are kept.
  r.DropOldTexts();
  r.lastStats = r.stats;
  r.stats = {};
}

const Renderer::Stats& Renderer::lastFrameStats() const { return impl_->lastStats; }
const std::string& Renderer::glRenderer() const { return impl_->glRenderer; }

// Reads the back buffer, so it has to be called after DrawFrame and before the swap, which leaves
// that buffer's contents undefined. Returns false until a frame has been drawn.
bool Renderer::ReadFrame(std::vector<unsigned char>& rgba, int& width, int& height) {
  Impl& r = *impl_;
  if (r.frame == 0 || r.width <= 0 || r.height <= 0) return false;
  width = r.width, height = r.height;
  std::vector<unsigned char> up(static_cast<size_t>(width * height * 4));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  rgba.resize(up.size());
  const size_t row = static_cast<size_t>(width * 4);
  // GL delivers the bottom row first, while the result starts at the top.
  for (int y = 0; y < height; ++y)
    std::copy_n(up.begin() + static_cast<ptrdiff_t>(row * y), row,
                rgba.begin() + static_cast<ptrdiff_t>(row * (height - 1 - y)));
  // Blending can leave alpha below 255 in the buffer; a picture of the window should show no
  // holes.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return true;
}

// Returns an empty text on success and the reason otherwise, as WritePng does.
std::string Renderer::SaveScreenshot(const std::string& file) {
  std::vector<unsigned char> px;
  int w = 0, h = 0;
  if (!ReadFrame(px, w, h)) return "no frame has been drawn yet";
  return WritePng(file, px, w, h);
}

std::string WritePng(const std::string& file, const std::vector<unsigned char>& rgba, int width, int height) {
  // A buffer larger than needed is accepted and its excess ignored; a smaller one would be read
  // past its end.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width * height * 4)) return "empty image";
  if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) return "cannot write " + file;
  return {};
}

}  // namespace eng
