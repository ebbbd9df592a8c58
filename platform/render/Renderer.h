#pragma once
// OpenGL 3.3 drawing of a frame (player only): the world through every camera, then the canvases,
// then the immediate-mode GUI. Needs a current GL context.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Renderer {
 public:
  Renderer();
  ~Renderer();
  // Compiles shaders and opens the fonts. false with err when the context cannot do it.
  bool Init(std::string& err);
  // Draws one frame of width × height pixels into the window's back buffer and returns without
  // waiting for the drawing to finish; swapping the window shows it.
  void DrawFrame(int width, int height);
  // The last drawn frame as RGBA rows from the top, read from the back buffer: call it before the
  // frame is swapped.
  bool ReadFrame(std::vector<unsigned char>& rgba, int& width, int& height);
  // Writes the last drawn frame as a PNG. Returns an error text, empty on success.
  std::string SaveScreenshot(const std::string& file);

  // What the last frame sent to GL (the player's frame report).
  struct Stats {
    int drawCalls = 0;
    long long triangles = 0;
  };
  const Stats& lastFrameStats() const;
  // The GL driver's name of itself (GL_RENDERER), known after Init.
  const std::string& glRenderer() const;

  // Runs after the components' GUI pass, to add GUI commands over everything (the player's notices).
  std::function<void()> overlay;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Writes RGBA rows from the top as a PNG. Returns an error text, empty on success.
std::string WritePng(const std::string& file, const std::vector<unsigned char>& rgba, int width, int height);

}  // namespace eng
