#pragma once
#include <memory>
#include <span>
#include <vector>

#include "framework/actions/Act.h"

/// An action that plays child actions; it owns them. Children are added and removed only while
/// the list is not playing. Adding a child points its finish callback at this list.
class ActList : public Act {
 public:
  ActList();

  /// Appends `act`; returns it, or none when refused (no action, or the list is playing).
  Act* AddChildAct(std::unique_ptr<Act> act);
  /// Appends each action in order, as the single form does.
  void AddChildAct(std::vector<std::unique_ptr<Act>> acts);
  /// Takes `act` out of the list and hands it back (its finish callback stays as it was);
  /// none when refused or when `act` is not a child.
  std::unique_ptr<Act> RemoveChildAct(Act* act);
  /// Removes each action in order, as the single form does.
  std::vector<std::unique_ptr<Act>> RemoveChildAct(std::span<Act* const> acts);

  virtual void OnChildActFinishCallBack(Act& act);

  int childCount() const { return static_cast<int>(m_childAct.size()); }
  /// The child at `index`; none outside the list.
  Act* child(int index) const {
    return index >= 0 && index < childCount() ? m_childAct[static_cast<size_t>(index)].get() : nullptr;
  }
  bool playing() const { return m_playing; }
  bool IsChild(const Act& act) const;

 protected:
  /// Releases every child and empties the list. The released children stay allocated until
  /// this list is destroyed, so a release from inside a finish callback never frees an action
  /// whose code is still running.
  void ReleaseChildren();

  std::vector<std::unique_ptr<Act>> m_childAct;
  bool m_playing = false;

 private:
  std::vector<std::unique_ptr<Act>> releasedChildAct;
  // Children's finish callbacks reach this list through this link, which dies with the list,
  // so a removed child that outlives it reports to nobody.
  std::shared_ptr<ActList*> selfLink;
};
