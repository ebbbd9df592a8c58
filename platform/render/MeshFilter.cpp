/*
 * Registers the mesh field so scene data can name a primitive.
 */
#include "platform/render/MeshFilter.h"

namespace eng {

void MeshFilter::Describe(TypeInfo<MeshFilter>& t) { t.field("mesh", &MeshFilter::mesh); }

}  // namespace eng
