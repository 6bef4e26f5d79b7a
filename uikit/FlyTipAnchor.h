#pragma once
#include "engine/core/Component.h"
#include "engine/render/Rect.h"

class GameObject;
class Transform;

/// Marks where a screen's fly tips stand: the rectangle of its object, in which a tip sits
/// centred across and low, drifting up inside it. A screen places it where nothing a player
/// reads lies.
class FlyTipAnchor : public Component {};

namespace FlyTipScreens {

/// The screen (a panel of either base) that holds `control`, or none.
const Component* ScreenOf(const GameObject* control);
/// Whether `screen` is shown and not closing.
bool IsOpen(const Component& screen);
/// The place a tip of `screen` may take, in the units of `space` (the tips' canvas): its
/// FlyTipAnchor's rectangle; else, for a pop-up, a band `tipHeight` tall (with its drift) across
/// the lower edge of its window as it stands open, mostly in the margin the window keeps below
/// its content; else none (a zero-sized rect).
Rect AreaOf(const Component& screen, const Transform& space, float tipHeight);

}  // namespace FlyTipScreens
