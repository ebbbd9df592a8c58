#pragma once
#include <string_view>

namespace eng {

// Easing curves of the tween engine: progress 0..1 in, eased progress out (0 at 0, 1 at 1; some
// overshoot in between).
enum class EaseType { Linear, Spring, EaseInSine, EaseOutSine, EaseInOutSine, EaseOutBack, EaseOutBounce, EaseOutExpo };

// By the names pages use ("linear", "spring", "easeInSine", ...). false when unknown.
bool EaseFromName(std::string_view name, EaseType& out);
float Ease(EaseType type, float t);

}  // namespace eng
