/*
 * Registers the label's fields with Graphic as base. Both enumerations are registered just ahead
 * of the field that uses them, pairing each enumerator with its name, so an enumerator added to
 * the class needs an entry in these tables as well.
 */
#include "platform/ui/Text.h"

#include "platform/core/Registry.h"

namespace eng {

void Text::Describe(TypeInfo<Text>& t) {
  t.base<Graphic>()
      .field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .enumeration<Text::Alignment>("Text.Alignment", {
          {"UpperLeft", Text::Alignment::UpperLeft}, {"UpperCenter", Text::Alignment::UpperCenter},
          {"UpperRight", Text::Alignment::UpperRight}, {"MiddleLeft", Text::Alignment::MiddleLeft},
          {"MiddleCenter", Text::Alignment::MiddleCenter}, {"MiddleRight", Text::Alignment::MiddleRight},
          {"LowerLeft", Text::Alignment::LowerLeft}, {"LowerCenter", Text::Alignment::LowerCenter},
          {"LowerRight", Text::Alignment::LowerRight}})
      .field("alignment", &Text::alignment)
      .field("bestFit", &Text::bestFit)
      .enumeration<Text::FontStyle>("Text.FontStyle", {
          {"Normal", Text::FontStyle::Normal}, {"Bold", Text::FontStyle::Bold}})
      .field("fontStyle", &Text::fontStyle);
}

}  // namespace eng
