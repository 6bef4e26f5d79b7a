#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

class Button;
class CanvasScaler;
class GameObject;
class Image;
class Text;

/// The look every panel of the game shares, at the 1080 × 1920 reference of the interface
/// canvas: the art under Sprites/UI, its colours and text sizes, and small builders for the
/// objects panels are made of. Sizes and positions are canvas units.
namespace UISkin {

// Text sizes; at the smallest window (540 × 960) a canvas unit is half a pixel.
constexpr float kTitleSize = 56;
constexpr float kBodySize = 44;
constexpr float kButtonTextSize = 46;
constexpr float kTipSize = 42;

// Colours of texts on the night-blue surfaces of the art.
constexpr Color kTextLight{0.91f, 0.92f, 0.94f, 1};
constexpr Color kTextWhite{1, 1, 1, 1};
constexpr Color kTextShade{0.56f, 0.61f, 0.88f, 1};
constexpr Color kTextWarning{1, 0.6f, 0.55f, 1};  ///< a refusal, light enough to read on the panels

// The pictures panels use, by resource path.
inline Sprite PanelSprite() { return {"Sprites/UI/Panel"}; }
inline Sprite HeaderSprite() { return {"Sprites/UI/PanelHeader"}; }
inline Sprite CloseSprite() { return {"Sprites/UI/Close"}; }
inline Sprite DimSprite() { return {"Sprites/UI/Dim"}; }
inline Sprite TipBackSprite() { return {"Sprites/UI/TipBack"}; }
inline Sprite LoadingSprite() { return {"Sprites/UI/Loading"}; }

/// Button faces: the blue one has pressed and disabled pictures, the others tint when pressed.
enum class ButtonStyle { Blue, Green, Gold };

/// Makes the nine-slice borders of the art (assets/Sprites/manifest.json) known to the
/// renderer, so sliced images stretch without blurring their rims. Sprites whose border is
/// already set keep it; a missing or broken manifest leaves them plain, with a warning.
void LoadSpriteBorders();

/// The smallest side of a control a finger uses: 44 CSS pixels on a phone 390 pixels wide,
/// where 1080 canvas units span the screen, with a little to spare.
constexpr float kTouchSize = 124;

/// Whether the current screen is as wide as tall or wider: panels then lay their rows out
/// across the width (see RowGrid), as the main screen sets its controls beside the board.
bool IsWideScreen();
/// The interface canvas's size in canvas units on the current screen (the canvas scaler's rule:
/// the reference's short side across the screen's short side, unless that leaves the long side
/// short of the reference).
Vector2 CanvasSize();
/// Gives a canvas of its own (the start-up screens', the start-up box's) the interface canvas's
/// units on the current screen: the reference for the screen's orientation, all of it visible,
/// so a window laid out for the interface fits a landscape screen too.
void FitToScreen(CanvasScaler& scaler);
/// Scale (at most 1) at which a window of `size` fits the canvas with a small margin.
float FitScale(Vector2 size);

/// A child with a rectangle of `size` whose centre sits at `position` from the parent's centre.
GameObject& Child(GameObject& parent, const std::string& name, Vector2 size, Vector2 position = {});
/// A child that covers its parent, less `inset` on every side.
GameObject& Stretched(GameObject& parent, const std::string& name, float inset = 0);
/// A picture filling the object's rectangle.
Image& AddImage(GameObject& object, const Sprite& sprite, Color color = {});
/// A nine-slice picture: its rim keeps its size however far the middle stretches.
Image& AddSliced(GameObject& object, const Sprite& sprite, Color color = {});
/// Text that takes no pointer events, so clicks reach the button under it, and that shrinks
/// (to half its size at most) when it does not fit its rectangle.
Text& AddText(GameObject& object, const std::string& text, float fontSize, Color color = kTextLight,
              TextAnchor alignment = TextAnchor::MiddleCenter);

/// A button and its label (a child named "Text" over the face, a little inside its rim so a
/// long label shrinks, on one line, before it touches the edge).
struct LabelledButton {
  Button& button;
  Text& label;
};
LabelledButton AddButton(GameObject& parent, const std::string& name, Vector2 size, Vector2 position,
                         const std::string& label, ButtonStyle style = ButtonStyle::Blue);
/// Gives a button built by AddButton another face (and the pressed look that goes with it).
void SetButtonStyle(Button& button, ButtonStyle style);

/// AddText and AddButton for fixed labels: they show the text under `key` in the current
/// language and follow every switch of language.
Text& AddLocalizedText(GameObject& object, const std::string& key, float fontSize, Color color = kTextLight,
                       TextAnchor alignment = TextAnchor::MiddleCenter);
LabelledButton AddLocalizedButton(GameObject& parent, const std::string& name, Vector2 size, Vector2 position,
                                  const std::string& labelKey, ButtonStyle style = ButtonStyle::Blue);

/// The round close button of a window, set into its upper right corner.
Button& AddCloseButton(GameObject& window, const std::string& name = "CloseBtn");

}  // namespace UISkin
