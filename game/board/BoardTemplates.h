#pragma once
#include "engine/core/Template.h"

/// The board's object templates. Pictures are sprite paths below assets/ and colours are plain
/// data, so the art can change without touching code.
namespace BoardTemplates {

/// A beam: body, small trigger box on the launch layer "Light1", two tinted sprites.
Template Beam();
/// A light source launching `beam`, with its red launch flash (hidden).
Template LightSource(const Template& beam);
/// A prop: trigger box on layer "Prop", pointer area and drag gesture, body, icon, label and
/// the merge highlight (hidden).
Template Prop();
/// A board slot; background and collider take the board's cell size when it is built.
Template TopSlot();
/// A tray slot; InitSlot sizes it.
Template BottomSlot();
/// A floating number.
Template FlyText();
/// A grid line (sliced sprite).
Template Line();
/// A board edge: sliced sprite and trigger box.
Template Boundary();

}  // namespace BoardTemplates
