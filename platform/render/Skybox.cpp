/*
 * Registers the sky's material as the component's one described field.
 */
#include "platform/render/Skybox.h"

namespace eng {

void Skybox::Describe(TypeInfo<Skybox>& t) { t.field("material", &Skybox::material); }

}  // namespace eng
