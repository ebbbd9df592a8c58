#include "platform/render/TextMesh.h"

#include "platform/core/EnabledList.h"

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

void TextMesh::OnEnable() { EnabledList<TextMesh>::Add(this); }
void TextMesh::OnDisable() { EnabledList<TextMesh>::Remove(this); }

}  // namespace eng
