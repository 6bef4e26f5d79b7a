#pragma once

/// Easing curves of the tweens; t runs from 0 to 1 and so does the result at both ends.
enum class Ease { Linear, OutQuad, OutElastic, InBack, OutBack };

float Evaluate(Ease ease, float t);
