#include "platform/ui/Text.h"

#include "platform/core/Registry.h"

namespace eng {

void Text::Describe(TypeInfo<Text>& t) {
  t.base<Graphic>()
      .field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("alignment", &Text::alignment)
      .field("bestFit", &Text::bestFit)
      .field("fontStyle", &Text::fontStyle);
}
REGISTER_TYPE(Text)

}  // namespace eng
