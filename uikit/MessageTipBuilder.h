#pragma once
#include "engine/core/Template.h"

/// The fly-tip view UIManager clones: a pill with one line of text that rises at a steady
/// speed, hidden until shown. Its rectangle is the pill as seen. It takes no pointer events.
Template MessageTipTemplate();
