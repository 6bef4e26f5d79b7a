#pragma once
#include "tools/art/Sdf.h"

/// Symbol silhouettes shared by props, icons and buttons. Each is drawn in a unit space: centred
/// on the origin and fitting within a radius of about 1; `Place` puts it where it is needed.
namespace Art::Glyph {

Shape Place(Shape unit, Vec2 centre, float radius);

Shape Plus();
Shape Times();
Shape Shield();
/// A prism sending out three rays: a beam split in three.
Shape Fan();
Shape Bolt();
Shape Stopwatch();
Shape Coin();
Shape Crown();
Shape Gear();
Shape DoubleChevron();
Shape Clipboard();
Shape Book();
Shape Robot();
Shape Flag();
Shape Cube();
Shape Speaker();
Shape SpeakerWaves();
Shape Note();
Shape Slash();
Shape Gift();
Shape Lock();
Shape Check();
Shape Merge();
Shape Launch();
Shape Reflect();
Shape MapPin();
Shape StarBadge();
/// A four-pointed sparkle.
Shape Sparkle();

}  // namespace Art::Glyph
