#include "framework/actions/ActParallel.h"

#include <algorithm>

#include "engine/core/Log.h"

void ActParallel::Play() {
  if (m_playing) {
    Log::Error("行为正在播放中");
    return;
  }
  Act::Play();
  m_playing = true;
  // Each play counts its children's ends afresh, so a finished list can be played again.
  m_finishChildAct.clear();
  if (m_childAct.empty()) {
    Log::Warning("该行为没有子行为节点");
    Finish();
    return;
  }
  // By index: a child that ends at once may end the list and release it.
  for (size_t i = 0; i < m_childAct.size(); ++i) m_childAct[i]->BeginPlay();
}

void ActParallel::OnChildActFinishCallBack(Act& act) {
  if (!m_playing || !IsChild(act)) return;
  if (std::find(m_finishChildAct.begin(), m_finishChildAct.end(), &act) != m_finishChildAct.end()) return;
  m_finishChildAct.push_back(&act);
  if (m_finishChildAct.size() >= m_childAct.size()) Finish();
}

void ActParallel::Stop() {
  Act::Stop();
  for (auto& child : m_childAct) {
    if (std::find(m_finishChildAct.begin(), m_finishChildAct.end(), child.get()) != m_finishChildAct.end()) continue;
    child->Stop();
    m_finishChildAct.push_back(child.get());
  }
  m_playing = false;
}

void ActParallel::Finish() {
  m_playing = false;
  Act::Finish();
}

void ActParallel::Release() {
  Act::Release();
  ReleaseChildren();
  m_finishChildAct.clear();
  m_playing = false;
}
