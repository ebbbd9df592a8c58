/*
 * Installs a hit test on the image of the same object: a screen point is mapped into the image's
 * rect, turned into texture coordinates, and its sampled alpha compared with a threshold. Start
 * sets the callback only when the texture's pixels can be read, and OnDestroy clears it. The
 * texture is looked up again on each test, so a changed sprite is followed.
 */
#include "shell/AlphaHitTestImage.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/TextureLibrary.h"
#include "platform/ui/Canvas.h"

void AlphaHitTestImage::Describe(eng::TypeInfo<AlphaHitTestImage>&) {}

namespace {

int Wrap(int i, int n, bool repeat) {
  // The remainder of a negative number is negative in C++, so n is added: -1 with n = 4 gives 3.
  if (repeat) return ((i % n) + n) % n;
  return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

// Bilinear alpha at (u, v), v from the bottom; texel centres sit at half-texel offsets.
float SampleAlpha(const eng::TextureImage& tex, float u, float v) {
  // At width 4, u = 0.5 gives 1.5, halfway between texels 1 and 2.
  const float fx = u * static_cast<float>(tex.width) - 0.5f;
  const float fy = v * static_cast<float>(tex.height) - 0.5f;
  // A plain cast would round -0.5 to 0 and make the blend weight negative; floor gives -1 and a
  // weight of 0.5.
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  auto at = [&](int x, int y) {
    x = Wrap(x, tex.width, tex.repeat);
    y = Wrap(y, tex.height, tex.repeat);
    const size_t row = static_cast<size_t>(tex.height - 1 - y);  // rows are stored from the top
    return static_cast<float>(tex.rgba[(row * static_cast<size_t>(tex.width) + static_cast<size_t>(x)) * 4 + 3]) / 255.f;
  };
  const float bottom = at(x0, y0) * (1.f - tx) + at(x0 + 1, y0) * tx;
  const float top = at(x0, y0 + 1) * (1.f - tx) + at(x0 + 1, y0 + 1) * tx;
  return bottom * (1.f - ty) + top * ty;
}

// Null unless the buffer holds four bytes for each texel, which lets SampleAlpha index it without
// checks of its own.
const eng::TextureImage* Readable(const eng::Image* image) {
  if (!image) return nullptr;
  const eng::TextureImage* tex = eng::TextureLibrary::Get(image->sprite);
  if (!tex || tex->width <= 0 || tex->height <= 0 ||
      tex->rgba.size() < static_cast<size_t>(tex->width) * static_cast<size_t>(tex->height) * 4)
    return nullptr;
  return tex;
}

}  // namespace

void AlphaHitTestImage::Start() {
  _image = GetComponent<eng::Image>();
  if (!Readable(_image.get())) {
    eng::Log::Error("This script need an Image with a readbale Texture2D to work.");
    return;
  }
  eng::Ptr<AlphaHitTestImage> self(this);
  // The callback may outlive this component, so it holds a Ptr and accepts the point once that is
  // empty.
  _image->hitTest = [self](eng::Vector2 p) { return !self || self->IsRaycastLocationValid(p); };
}

void AlphaHitTestImage::OnDestroy() {
  if (_image) _image->hitTest = nullptr;
}

bool AlphaHitTestImage::IsRaycastLocationValid(eng::Vector2 screenPx) const {
  const eng::TextureImage* tex = Readable(_image.get());
  if (!tex) return false;
  const eng::RectTransform* rt = _image->rectTransform();
  eng::Vector2 local;
  if (!rt || !eng::Canvas::ScreenToLocal(rt, screenPx, local)) return false;
  const eng::Vector4 r = rt->rect();
  // An empty rect would divide by zero below.
  if (r.z <= 0.f || r.w <= 0.f) return false;
  const float u = (local.x - r.x) / r.z;
  const float v = (local.y - r.y) / r.w;
  return SampleAlpha(*tex, u, v) > 0.1f;
}
