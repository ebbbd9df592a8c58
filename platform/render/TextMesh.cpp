#include "platform/render/TextMesh.h"

namespace eng {

void TextMesh::Describe(TypeInfo<TextMesh>& t) {
  t.field("text", &TextMesh::text)
      .field("color", &TextMesh::color)
      .field("fontSize", &TextMesh::fontSize)
      .field("characterSize", &TextMesh::characterSize)
      .field("anchor", &TextMesh::anchor)
      .field("bold", &TextMesh::bold);
}
REGISTER_TYPE(TextMesh)

}  // namespace eng
