#include "framework/actions/ActSerial.h"

#include <algorithm>

void ActSerial::Play() {
  if (m_playing) return;
  // Marked as playing before the first child starts: a child that ends at once must find the
  // list playing, and the list's own end must not be undone afterwards.
  Act::Play();
  m_playing = true;
  m_curIndex = 0;
  PlayNextAct();
}

// Each step either starts a child or reports the end, and touches nothing afterwards, since
// the end may release the whole tree.
void ActSerial::PlayNextAct() {
  if (m_curIndex >= 0 && m_curIndex < childCount()) {
    m_childAct[static_cast<size_t>(m_curIndex)]->BeginPlay();
    return;
  }
  Finish();
}

void ActSerial::OnChildActFinishCallBack(Act&) {
  if (!m_playing) return;
  ++m_curIndex;
  PlayNextAct();
}

void ActSerial::Stop() {
  Act::Stop();
  for (int i = std::max(m_curIndex, 0); i < childCount(); ++i) m_childAct[static_cast<size_t>(i)]->Stop();
  m_curIndex = childCount();
  m_playing = false;
}

void ActSerial::Finish() {
  m_playing = false;
  Act::Finish();
}

void ActSerial::Release() {
  Act::Release();
  m_playing = false;
  ReleaseChildren();
}
