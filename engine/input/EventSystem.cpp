#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/HandlerSearch.h"
#include "engine/input/PointerArea.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerRaycaster.h"
#include "engine/render/Camera.h"

namespace {

using namespace HandlerSearch;

// Used by Click for its made-up press, which gets no entry in `pointers`.
constexpr int kClickPointerId = -1;

bool Contains(const std::vector<GameObject*>& list, const GameObject* object) {
  return std::find(list.begin(), list.end(), object) != list.end();
}

Vector3 WorldPoint(Vector2 screen) {
  Camera* camera = Camera::Main();
  if (!camera) return {};
  const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {world.x, world.y, 0};  // on the board's plane
}

// Hit-tests the world's pointer areas as the main camera sees them.
class WorldRaycaster final : public PointerRaycaster {
 public:
  explicit WorldRaycaster(const std::vector<PointerArea*>& areas) : areas(areas) {}

  GameObject* Raycast(Vector2 screenPosition) override {
    // Without a camera WorldPoint gives the origin, which would hit whatever area lies there.
    if (areas.empty() || !Camera::Main()) return nullptr;
    const Vector2 world = WorldPoint(screenPosition).XY();
    const PointerArea* best = nullptr;
    for (const PointerArea* area : areas) {
      if (!area->isActiveAndEnabled() || area->gameObject().destroyRequested()) continue;
      if (!area->ContainsWorldPoint(world)) continue;
      // The higher sorting order wins, and among equals the area added later: order 2 beats order
      // 1 whatever their age, and of two areas at order 2 with indices 5 and 9 the second is
      // taken.
      if (!best || area->sortingOrder > best->sortingOrder ||
          (area->sortingOrder == best->sortingOrder && area->creationIndex() > best->creationIndex())) {
        best = area;
      }
    }
    return best ? &best->gameObject() : nullptr;
  }

 private:
  // Refers to the event system's own list, so AddArea and RemoveArea take effect here directly.
  const std::vector<PointerArea*>& areas;
};

}  // namespace

EventSystem::EventSystem() : worldRaycaster(std::make_unique<WorldRaycaster>(worldAreas)) {
  AddRaycaster(*worldRaycaster, kWorldPriority);
}

EventSystem::~EventSystem() = default;

void EventSystem::BeginFrame() {
  keysDown.clear();
  keyPresses.clear();
  ProcessQueued();
  if (selected) Execute<IUpdateSelectedHandler>(*selected, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

void EventSystem::ProcessQueued() {
  std::vector<QueuedEvent> pending;
  // The queue is swapped out first, so events that handlers add while this runs wait for the next
  // call and do not disturb the loop.
  pending.swap(queue);
  for (const QueuedEvent& event : pending) {
    std::visit([this](const auto& e) { Handle(e); }, event);
  }
}

void EventSystem::AddRaycaster(PointerRaycaster& raycaster, int priority) {
  // Adding a raycaster again changes its priority instead of listing it twice.
  RemoveRaycaster(raycaster);
  raycasters.emplace_back(priority, &raycaster);
  // Highest priority first; the stable sort keeps raycasters of equal priority in the order they
  // were added.
  std::stable_sort(raycasters.begin(), raycasters.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
}

void EventSystem::RemoveRaycaster(PointerRaycaster& raycaster) {
  std::erase_if(raycasters, [&](const auto& entry) { return entry.second == &raycaster; });
}

GameObject* EventSystem::RaycastAll(Vector2 screenPosition) {
  // The first raycaster with a hit hides all those after it.
  for (const auto& [priority, raycaster] : raycasters) {
    if (GameObject* hit = raycaster->Raycast(screenPosition)) return hit;
  }
  return nullptr;
}

void EventSystem::Handle(const PointerEvent& event) {
  PointerState& state = pointers[event.pointerId];
  PointerEventData& data = state.data;
  data.pointerId = event.pointerId;
  data.touch = event.touch;
  if (event.action != PointerAction::Cancel) {  // a cancelled pointer stays where it was
    // A new press can land far from where the pointer was last seen, so that jump is not counted
    // as movement.
    data.delta = event.action == PointerAction::Down ? Vector2{} : event.position - data.position;
    data.position = event.position;
    data.worldPosition = WorldPoint(event.position);
  }
  switch (event.action) {
    case PointerAction::Down:
      // A second Down without an Up in between ends the old press as cancelled, so its objects
      // hear the pointer lift but no click.
      if (state.pressed) Release(state, true);
      Press(state);
      break;
    case PointerAction::Move:
      Move(state);
      break;
    case PointerAction::Up:
      Release(state, false);
      break;
    case PointerAction::Cancel:
      Release(state, true);
      break;
  }
}

void EventSystem::Press(PointerState& state) {
  PointerEventData& data = state.data;
  GameObject* hit = RaycastAll(data.position);
  UpdateHover(state, hit);
  state.pressed = true;
  state.eligibleForClick = true;
  // Kept apart from the press and drag objects, because ValidatePress later walks up from here to
  // see whether they still belong to the gesture.
  state.rawPress = hit;
  data.dragging = false;
  data.pressPosition = data.position;
  data.pressWorldPosition = data.worldPosition;
  data.pointerPress = nullptr;
  // Runs before the pointer-down call, so the old selection is told first and a handler may then
  // select something new.
  SelectOnPress(hit);
  GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // When no object took the pointer-down, the one that handles clicks stands in, so that Release
  // can match it.
  data.pointerPress = press ? press : FindHandler<IPointerClickHandler>(hit);
  data.pointerDrag = FindHandler<IDragHandler>(hit);
  if (data.pointerPress) lastPress = data.pointerPress;
}

void EventSystem::Move(PointerState& state) {
  PointerEventData& data = state.data;
  if (state.pressed) Drag(state);
  // After the drag, so that an object following the pointer stays under it.
  UpdateHover(state, RaycastAll(data.position));
}

void EventSystem::Drag(PointerState& state) {
  PointerEventData& data = state.data;
  ValidatePress(state);
  // Measured from the press point, not from the last move, so slow movement adds up. With a
  // threshold of 10, an offset of (6, 8) has length 10 and starts the drag.
  if (data.pointerDrag && !data.dragging && (data.position - data.pressPosition).Length() >= dragThreshold) {
    Execute<IBeginDragHandler>(*data.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
    state.eligibleForClick = false;  // a drag is not a tap
    // Another object took the gesture over: the press ends here.
    if (data.pointerPress != data.pointerDrag) {
      // The pressed object gets its pointer-up now, and clearing the link keeps Release from
      // sending a second one.
      if (data.pointerPress) Execute<IPointerUpHandler>(*data.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      data.pointerPress = nullptr;
    }
  }
  // The first drag call follows begin within the same move. The link is tested again because a
  // handler above may have led to Forget.
  if (data.dragging && data.pointerDrag) {
    Execute<IDragHandler>(*data.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

// Ends a press in the order pointer-up, click, end-drag, then resets the state. A cancelled
// release skips the click but still sends the other two.
void EventSystem::Release(PointerState& state, bool cancelled) {
  PointerEventData& data = state.data;
  if (state.pressed) {
    // Brings `state.hit` up to date, since the click test below compares what lies under the
    // pointer now with what was pressed.
    if (!cancelled) UpdateHover(state, RaycastAll(data.position));
    ValidatePress(state);
    GameObject* press = data.pointerPress;
    if (press) Execute<IPointerUpHandler>(*press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // `press` is a local copy that Forget cannot clear. If the pointer-up handler got the object
    // forgotten, `eligibleForClick` is false and the copy is not used again.
    if (!cancelled && press && state.eligibleForClick && FindHandler<IPointerClickHandler>(state.hit) == press) {
      Execute<IPointerClickHandler>(*press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging && data.pointerDrag) {
      Execute<IEndDragHandler>(*data.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
  }
  state.pressed = false;
  state.eligibleForClick = false;
  state.rawPress = nullptr;
  data.dragging = false;
  data.pointerPress = nullptr;
  data.pointerDrag = nullptr;
  // A lifted finger points at nothing, while a mouse goes on hovering where it is.
  if (data.touch || cancelled) UpdateHover(state, nullptr);
}

void EventSystem::UpdateHover(PointerState& state, GameObject* newHit) {
  state.data.pointerEnter = newHit;
  if (newHit == state.hit) return;
  // Parents the old hit object has since left are dropped silently: they may be gone.
  const std::vector<GameObject*> oldPath = PathToRoot(state.hit);
  std::vector<GameObject*> old;
  for (GameObject* g : state.hovered) {
    if (Contains(oldPath, g)) old.push_back(g);
  }
  std::vector<GameObject*> path = PathToRoot(newHit);
  state.hit = newHit;
  state.hovered = path;
  // Only the difference between the two lines of parents is told. Moving from child A to child B
  // of one parent sends exit to A and enter to B, and the parent hears nothing. Exits come before
  // enters, and the state already describes the new hit when they run.
  for (GameObject* g : old) {
    if (!Contains(path, g)) Execute<IPointerExitHandler>(*g, [&](IPointerExitHandler& h) { h.OnPointerExit(state.data); });
  }
  for (GameObject* g : path) {
    if (!Contains(old, g)) Execute<IPointerEnterHandler>(*g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(state.data); });
  }
}

// The press and drag objects are the hit object or its parents; one that has since left that
// line of parents no longer hears the gesture.
void EventSystem::ValidatePress(PointerState& state) {
  const std::vector<GameObject*> path = PathToRoot(state.rawPress);
  if (state.data.pointerPress && !Contains(path, state.data.pointerPress)) state.data.pointerPress = nullptr;
  if (state.data.pointerDrag && !Contains(path, state.data.pointerDrag)) {
    state.data.pointerDrag = nullptr;
    state.data.dragging = false;
  }
}

// A press can clear the selection but does not set one. Pressing something whose select handler is
// the selected object itself leaves it selected.
void EventSystem::SelectOnPress(GameObject* hit) {
  if (FindHandler<ISelectHandler>(hit) != selected) SetSelectedGameObject(nullptr);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  // `selecting` makes calls from within OnDeselect or OnSelect do nothing, so the two cannot
  // recurse.
  if (object == selected || selecting) return;
  selecting = true;
  GameObject* previous = selected;
  // While OnDeselect runs nothing counts as selected.
  selected = nullptr;
  if (previous) Execute<IDeselectHandler>(*previous, [](IDeselectHandler& h) { h.OnDeselect(); });
  selected = object;
  if (object) Execute<ISelectHandler>(*object, [](ISelectHandler& h) { h.OnSelect(); });
  selecting = false;
}

bool EventSystem::WantsTextInput() const {
  if (!selected) return false;
  for (const auto& c : selected->components()) {
    // The cast gives null for components that take no text; one enabled component that wants input
    // is enough.
    auto* handler = dynamic_cast<ITextInputHandler*>(c.get());
    if (handler && c->isActiveAndEnabled() && handler->WantsTextInput()) return true;
  }
  return false;
}

void EventSystem::Handle(const KeyEvent& event) {
  keysDown.insert(event.key);
  // A key typed into a text field is the field's, even one that ends its typing (Escape).
  if (!WantsTextInput()) keyPresses.push_back(event);
  if (selected) Execute<ITextInputHandler>(*selected, [&](ITextInputHandler& h) { h.OnKey(event.key); });
}

void EventSystem::Handle(const TextInputEvent& event) {
  if (!selected) return;
  Execute<ITextInputHandler>(*selected, [&](ITextInputHandler& h) {
    // Text still being composed is passed with its cursor, apart from finished text.
    if (event.composing) {
      h.OnTextComposition(event.text, event.cursor);
    } else {
      h.OnTextInput(event.text);
    }
  });
}

// Plays a whole press and click on `target` without hit-testing, hover or pointer state. It
// returns true only when the object that took the press also handles the click: a child that takes
// the pointer-down under a parent that handles clicks gives false.
bool EventSystem::Click(GameObject& target) {
  PointerEventData data;
  data.pointerId = kClickPointerId;
  data.position = data.pressPosition = target.transform().position().XY();
  data.worldPosition = data.pressWorldPosition = target.transform().position();
  data.pointerEnter = &target;
  SelectOnPress(&target);
  GameObject* press = ExecuteHierarchy<IPointerDownHandler>(&target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  if (!press) press = FindHandler<IPointerClickHandler>(&target);
  data.pointerPress = press;
  if (press) lastPress = press;
  if (press) Execute<IPointerUpHandler>(*press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clicked = FindHandler<IPointerClickHandler>(&target);
  if (!clicked || clicked != press) return false;
  Execute<IPointerClickHandler>(*clicked, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  return true;
}

bool EventSystem::IsPointerDown(int pointerId) const {
  auto it = pointers.find(pointerId);
  // An id that has sent no event yet counts as not pressed.
  return it != pointers.end() && it->second.pressed;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers.find(pointerId);
  return it != pointers.end() && it->second.hit != nullptr;
}

void EventSystem::AddArea(PointerArea& area) {
  // The growing index settles ties between areas of equal sorting order.
  area.SetCreationIndex(nextAreaCreation++);
  worldAreas.push_back(&area);
}

void EventSystem::RemoveArea(PointerArea& area) { std::erase(worldAreas, &area); }

// Drops every link to the object without calling handlers on it. `pressed` stays set, so the
// pointer's later Up still goes through Release, with nobody left to hear it.
void EventSystem::Forget(GameObject& object) {
  for (auto& [id, state] : pointers) {
    // The whole hover line is dropped even if the object was just one parent in it; the next hover
    // update starts from nothing.
    if (state.hit == &object || Contains(state.hovered, &object)) {
      state.hit = nullptr;
      state.hovered.clear();
      state.data.pointerEnter = nullptr;
    }
    if (state.rawPress == &object || state.data.pointerPress == &object || state.data.pointerDrag == &object) {
      state.rawPress = nullptr;
      state.data.pointerPress = nullptr;
      state.data.pointerDrag = nullptr;
      state.data.dragging = false;
      state.eligibleForClick = false;
    }
  }
  if (selected == &object) selected = nullptr;
  if (lastPress == &object) lastPress = nullptr;
}
