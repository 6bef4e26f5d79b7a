#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <variant>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputEvents.h"
#include "engine/input/PointerEventData.h"

class GameObject;
class PointerArea;
class PointerRaycaster;

/// Routes input to components. Backends and the driver inject raw events; at the start of each
/// frame they are handled in arrival order: a pointer event hit-tests the interface first and the
/// world (PointerArea objects) second, and the handlers of the hit object receive down, up, click,
/// enter, exit and drag events. A press that lands on the interface never reaches the world.
/// Typed text and keys go to the selected object. Reached through
/// Engine::Get().Subsystem<EventSystem>().
class EventSystem : public EngineSystem {
 public:
  static constexpr int kInterfacePriority = 100;
  static constexpr int kWorldPriority = 0;

  EventSystem();
  ~EventSystem() override;

  float dragThreshold = 10;  ///< pixels a pressed pointer moves before a drag begins

  void Inject(const PointerEvent& event) { queue.emplace_back(event); }
  void Inject(const KeyEvent& event) { queue.emplace_back(event); }
  void Inject(const TextInputEvent& event) { queue.emplace_back(event); }
  /// Handles the queued events now; the frame does this before the components' Update.
  void ProcessQueued();
  void BeginFrame() override;

  /// Raycasters are asked from the highest priority down; the first hit wins.
  void AddRaycaster(PointerRaycaster& raycaster, int priority);
  void RemoveRaycaster(PointerRaycaster& raycaster);
  GameObject* RaycastAll(Vector2 screenPosition);

  /// Clicks `target` the way a pointer does: press, release and click reach the handlers found
  /// from it up through its parents, and selection follows. The event position is the object's
  /// position (screen pixels for interface objects). False when no active click handler was
  /// found or it is not the one that took the press.
  bool Click(GameObject& target);

  GameObject* currentSelectedGameObject() const { return selected; }
  /// The object that took the latest press, from a pointer or Click (none once it is gone).
  GameObject* lastPressedGameObject() const { return lastPress; }
  /// Deselects the previous object and selects this one (none: nothing).
  void SetSelectedGameObject(GameObject* object);
  /// Whether the selected object is taking typed text (the window turns the input method on).
  bool WantsTextInput() const;

  bool IsPointerDown(int pointerId) const;
  /// Whether the pointer's last position was over an object that takes pointer events.
  bool IsPointerOverGameObject(int pointerId) const;
  /// Keys pressed during this frame's input.
  bool GetKeyDown(Key key) const { return keysDown.count(key) != 0; }
  /// The key presses of this frame's input, in order, with their modifiers; not those a text
  /// field took.
  const std::vector<KeyEvent>& KeyPresses() const { return keyPresses; }

  void AddArea(PointerArea& area);
  void RemoveArea(PointerArea& area);
  /// Drops every link to an object that is going away, without sending it anything.
  void Forget(GameObject& object);

 private:
  struct PointerState {
    PointerEventData data;
    GameObject* hit = nullptr;
    std::vector<GameObject*> hovered;  // the hit object and its parents, sent enter
    GameObject* rawPress = nullptr;    // the object hit when the pointer went down
    bool pressed = false;
    bool eligibleForClick = false;
  };
  using QueuedEvent = std::variant<PointerEvent, KeyEvent, TextInputEvent>;

  void Handle(const PointerEvent& event);
  void Handle(const KeyEvent& event);
  void Handle(const TextInputEvent& event);
  void Press(PointerState& state);
  void Move(PointerState& state);
  void Drag(PointerState& state);
  void Release(PointerState& state, bool cancelled);
  void UpdateHover(PointerState& state, GameObject* newHit);
  void ValidatePress(PointerState& state);
  void SelectOnPress(GameObject* hit);

  std::vector<QueuedEvent> queue;
  std::vector<std::pair<int, PointerRaycaster*>> raycasters;
  std::vector<PointerArea*> worldAreas;
  std::unique_ptr<PointerRaycaster> worldRaycaster;  // reads worldAreas
  uint64_t nextAreaCreation = 0;
  std::map<int, PointerState> pointers;
  std::set<Key> keysDown;
  std::vector<KeyEvent> keyPresses;
  GameObject* selected = nullptr;
  GameObject* lastPress = nullptr;
  bool selecting = false;  // a select or deselect handler is running
};
