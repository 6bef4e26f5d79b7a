#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/core/BigNumber.h"
#include "game/core/GameEnums.h"

class LightSource;
class Prop;
class Rigidbody2D;
class SpriteRenderer;
struct PropHit;

/// One beam in flight. It carries a value up the board; a prop it touches carries it to the
/// prop's centre and changes it (adds, multiplies and turns, or splits it in three); a board
/// edge pays its value into the gold and removes it.
class GamePlayLight final : public Component {
 public:
  static constexpr size_t kNotListed = static_cast<size_t>(-1);

  Rigidbody2D* rb = nullptr;  ///< the beam's body, found by Init on its own object
  Vector2 curSpeed;           ///< world units per second; every change also goes to rb
  BigNumber lightValue;
  /// Serial numbers of the props this beam ignores, each once. A serial never comes back,
  /// so a prop that is gone simply never matches again.
  std::vector<uint64_t> excludePropList;
  SpriteRenderer* lightSpriteR = nullptr;   ///< link; coloured like lightSpriteR2
  SpriteRenderer* lightSpriteR2 = nullptr;  ///< link
  Template selfPrefab;                      ///< the template split copies are built from
  size_t lightListIndex = kNotListed;       ///< place in GamePlay::lightList
  /// The source whose pool it belongs to (link); none for a beam built on its own, which is
  /// destroyed when paid out.
  LightSource* source = nullptr;

  /// Starts the beam straight up at the player's beam speed with value `lValue`.
  void Init(const BigNumber& lValue);
  void OnTriggerEnter2D(Collider2D& other) override;
  /// Applies a prop that the beam has reached.
  void ExecutePropEffect(const PropHit& prop);
  /// One of the two side beams of a split; `dir` is +1 or -1.
  void ScatteLight(int dir, const PropHit& prop);
  /// Swaps the velocity's components: the prop mirrors the beam along its rising diagonal.
  void ChangeDir();
  void AddExcludeProp(uint64_t propSerial);
  void AddExcludePropList(const std::vector<uint64_t>& pList);
  bool IsExcluded(const Prop& prop) const;
  void InitColor(PropType pt);
  /// Pays the beam out and destroys it; later calls do nothing.
  void DestoryLight();

  void OnDestroy() override;

  // The pool of its light source.
  /// Just built from `tpl` for `pool`: remembers how the template left it.
  void JoinPool(LightSource& pool, const Template& tpl);
  /// Paid out: its moves stop and it goes inactive.
  void PutAway();
  /// Taken from the pool: back to how the template left it, as a new beam, active.
  void Reuse();

 private:
  void SetSpeed(Vector2 speed);
  void CarryToProp(const Prop& prop);
  void ArriveAtProp(const PropHit& contact);
  void Turn();

  bool paidOut = false;
  // How the template built it, for reuse: what flying changes.
  int builtLayer = 0;
  Vector3 builtAngles;
  Color builtColor, builtColor2;
};
