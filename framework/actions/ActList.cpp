/*
 * Keeps the ordered children an action list owns and wires each child's finish callback back to
 * the list. Adding and removing are refused during a play, so the indexes and end counts of
 * derived lists stay valid. A child's end travels through a weak link to the virtual
 * OnChildActFinishCallBack, where a derived list decides what follows.
 */
#include "framework/actions/ActList.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"

ActList::ActList() : selfLink(std::make_shared<ActList*>(this)) {}

Act* ActList::AddChildAct(std::unique_ptr<Act> act) {
  if (!act) {
    Log::Error("行为节点为空");
    return nullptr;
  }
  // A refused action is destroyed on return, since the parameter owns it.
  if (m_playing) {
    Log::Error("行为正在播放中，不能新增子节点");
    return nullptr;
  }
  std::weak_ptr<ActList*> link = selfLink;
  act->SetFinishCallBack([link](Act& finished) {
    if (auto list = link.lock()) (*list)->OnChildActFinishCallBack(finished);
  });
  Log::Info("新增行为节点");
  m_childAct.push_back(std::move(act));
  return m_childAct.back().get();
}

void ActList::AddChildAct(std::vector<std::unique_ptr<Act>> acts) {
  if (m_playing) {
    Log::Error("行为正在播放中，不能新增子节点列表");
    return;
  }
  for (auto& act : acts) AddChildAct(std::move(act));
}

std::unique_ptr<Act> ActList::RemoveChildAct(Act* act) {
  if (!act) {
    Log::Error("要移除的子节点为null");
    return nullptr;
  }
  if (m_playing) {
    Log::Error("行为正在播放，不能移除子节点");
    return nullptr;
  }
  auto it = std::find_if(m_childAct.begin(), m_childAct.end(), [act](auto& c) { return c.get() == act; });
  if (it == m_childAct.end()) return nullptr;
  // Ownership moves out first; erasing a slot that still held the child would destroy it.
  std::unique_ptr<Act> removed = std::move(*it);
  m_childAct.erase(it);
  return removed;
}

std::vector<std::unique_ptr<Act>> ActList::RemoveChildAct(std::span<Act* const> acts) {
  std::vector<std::unique_ptr<Act>> removed;
  if (m_playing) {
    Log::Error("行为正在播放中，不能移除子节点列表");
    return removed;
  }
  for (Act* act : acts) {
    if (auto taken = RemoveChildAct(act)) removed.push_back(std::move(taken));
  }
  return removed;
}

void ActList::OnChildActFinishCallBack(Act&) {}

bool ActList::IsChild(const Act& act) const {
  return std::any_of(m_childAct.begin(), m_childAct.end(), [&](auto& c) { return c.get() == &act; });
}

// Children are released while still in the list, then moved rather than freed, so the final clear
// only drops emptied pointers.
void ActList::ReleaseChildren() {
  for (auto& act : m_childAct) act->Release();
  std::move(m_childAct.begin(), m_childAct.end(), std::back_inserter(releasedChildAct));
  m_childAct.clear();
}
