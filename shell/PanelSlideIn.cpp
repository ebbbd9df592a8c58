/*
 * Only exposes the panel's slide settings by name; enabling the panel moves nothing, since
 * OnEnable is empty.
 */
#include "shell/PanelSlideIn.h"

void PanelSlideIn::Describe(eng::TypeInfo<PanelSlideIn>& t) {
  t.field("moveTime", &PanelSlideIn::moveTime)
      .field("moveDelay", &PanelSlideIn::moveDelay)
      .field("defaultValue", &PanelSlideIn::defaultValue)
      .field("_InitialPosition", &PanelSlideIn::_InitialPosition);
}
