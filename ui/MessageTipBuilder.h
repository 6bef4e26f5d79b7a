#pragma once
#include "engine/core/Template.h"

/// The fly-tip view UIManager clones: a pill with one line of text that drifts upwards from
/// just above the middle of the screen, hidden until shown. It takes no pointer events.
Template MessageTipTemplate();
