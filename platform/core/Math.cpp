#include "platform/core/Math.h"
