/*
 * Registers the fields of a world text by name and keeps the object in the shared list of enabled
 * texts; no drawing is done here.
 */
#include "platform/render/TextMesh.h"

#include "platform/core/EnabledList.h"

namespace eng {

void TextMesh::Describe(TypeInfo<TextMesh>& t) {
  // Each anchor name pairs with the enumerator of the same spelling, so a new TextAnchor3D value
  // needs a row here to have a name.
  t.field("text", &TextMesh::text)
      .field("color", &TextMesh::color)
      .field("fontSize", &TextMesh::fontSize)
      .field("characterSize", &TextMesh::characterSize)
      .enumeration<TextAnchor3D>("TextAnchor3D", {
          {"UpperLeft", TextAnchor3D::UpperLeft}, {"UpperCenter", TextAnchor3D::UpperCenter},
          {"UpperRight", TextAnchor3D::UpperRight}, {"MiddleLeft", TextAnchor3D::MiddleLeft},
          {"MiddleCenter", TextAnchor3D::MiddleCenter}, {"MiddleRight", TextAnchor3D::MiddleRight},
          {"LowerLeft", TextAnchor3D::LowerLeft}, {"LowerCenter", TextAnchor3D::LowerCenter},
          {"LowerRight", TextAnchor3D::LowerRight}})
      .field("anchor", &TextMesh::anchor)
      .field("bold", &TextMesh::bold);
}

void TextMesh::OnEnable() { EnabledList<TextMesh>::Add(this); }
// Mirrors OnEnable, so a disabled text does not stay in the list.
void TextMesh::OnDisable() { EnabledList<TextMesh>::Remove(this); }

}  // namespace eng
