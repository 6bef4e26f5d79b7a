/*
 * Raycasts at screen points and sends queued presses to find which object takes the pointer, given
 * sibling order, nesting, canvas order and scene objects behind the interface. HitAt gives the
 * name of the winner alone; the last test instead compares the names that PressLog components
 * append to the fixture's shared list, in order of delivery.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/input/PointerArea.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace {

// Notes which objects heard a pointer press.
struct PressLog : Component, IPointerDownHandler {
  // Has to be set before a press arrives, since the handler writes through it.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(PointerEventData&) override { log->push_back(gameObject().name()); }
};

class HitTestTest : public UiTest {
 protected:
  std::vector<std::string> presses;

  // Anchors and pivot sit in the middle, so position is the offset from the parent's centre.
  Image& MakeImage(const std::string& name, GameObject& parent, Vector2 size, Vector2 position = {}) {
    RectTransform& rect = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    rect.gameObject().AddComponent<PressLog>().log = &presses;
    return rect.gameObject().AddComponent<Image>();
  }

  std::string HitAt(Vector2 p) {
    GameObject* hit = events.RaycastAll(p);
    // An empty name means that nothing was hit.
    return hit ? hit->name() : "";
  }
};

constexpr Vector2 kCentre{540, 960};

TEST_F(HitTestTest, TopmostFirstAndRaycastTargetOffPassesThrough) {
  MakeImage("back", canvasObject, {600, 600});
  Image& front = MakeImage("front", canvasObject, {200, 200});
  Image& overlay = MakeImage("overlay", canvasObject, {1000, 1000});
  overlay.raycastTarget = false;
  EXPECT_EQ(HitAt(kCentre), "front");
  // 250 is beyond front's half width of 100 but within back's 300. At 450 only the overlay,
  // reaching 500, covers the point, and it is no raycast target.
  EXPECT_EQ(HitAt(kCentre + Vector2{250, 0}), "back");
  EXPECT_EQ(HitAt(kCentre + Vector2{450, 0}), "");

  front.transform().SetLocalScale({0, 0, 1});  // a collapsed pop-up takes nothing
  EXPECT_EQ(HitAt(kCentre), "back");
  front.transform().SetLocalScale({1, 1, 1});
  front.SetEnabled(false);
  EXPECT_EQ(HitAt(kCentre), "back");
  front.SetEnabled(true);
  // The first sibling lies lowest, so back now covers front.
  RectTransform::Of(front.gameObject()).SetAsFirstSibling();
  EXPECT_EQ(HitAt(kCentre), "back");
}

TEST_F(HitTestTest, LaterCanvasOrderWinsAndChildrenCoverParents) {
  Image& parent = MakeImage("parent", canvasObject, {400, 400});
  MakeImage("child", parent.gameObject(), {100, 100}, {150, 0});
  // The child spans 100 to 200 right of the centre, within the parent's own 200, so both contain
  // this point.
  EXPECT_EQ(HitAt(kCentre + Vector2{150, 0}), "child");
  EXPECT_EQ(HitAt(kCentre), "parent");

  GameObject& popupCanvas = scene.CreateObject("Popup");
  popupCanvas.AddComponent<Canvas>().sortingOrder = -1;
  MakeImage("behind", popupCanvas, {1080, 1920});
  EXPECT_EQ(HitAt(kCentre), "parent");
  popupCanvas.GetComponent<Canvas>()->sortingOrder = 5;
  EXPECT_EQ(HitAt(kCentre), "behind");
}

TEST_F(HitTestTest, InterfaceTakesThePressBeforeTheWorld) {
  GameObject& cameraObject = scene.CreateObject("Camera");
  cameraObject.AddComponent<Camera>().orthographicSize = 9.6f;  // 100 pixels a unit
  cameraObject.transform().SetLocalPosition({0, 0, -10});
  GameObject& prop = scene.CreateObject("prop");
  // At 100 pixels a unit the prop reaches 100 pixels each way from the centre. The button covers
  // 20 to 80 pixels to the left, so kCentre meets the prop alone and onButton meets both.
  prop.AddComponent<PointerArea>().size = {2, 2};
  prop.AddComponent<PressLog>().log = &presses;
  Image& button = MakeImage("button", canvasObject, {60, 60}, {-50, 0});  // lies over the prop
  const Vector2 onButton = kCentre + Vector2{-50, 0};

  Press(kCentre);
  Lift(kCentre);
  Press(onButton);
  Lift(onButton);
  // Drained before the button stops being a target, so that the first two presses are settled
  // under the old setting.
  events.ProcessQueued();
  button.raycastTarget = false;
  Press(onButton);
  Lift(onButton);
  events.ProcessQueued();
  EXPECT_EQ(presses, (std::vector<std::string>{"prop", "button", "prop"}));
}

}  // namespace
