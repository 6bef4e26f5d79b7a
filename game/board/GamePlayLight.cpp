/*
 * Flies a beam from Init to its payout. A trigger contact with a prop starts a move to the prop's
 * centre, and on arrival the effect changes the value and then the direction, or adds two side
 * beams. A contact with a boundary ends in DestoryLight, which pays the value and hands the beam
 * back to its source, or destroys it if it has none. A pooled beam needs JoinPool before its first
 * flight, to record the state that flying changes, and Reuse followed by Init before each later
 * one.
 */
#include "game/board/GamePlayLight.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Util.h"
#include "framework/sound/SoundManager.h"
#include "game/board/GamePlay.h"
#include "game/board/LightSource.h"
#include "game/board/Prop.h"
#include "game/board/PropEffect.h"
#include "game/board/PropHit.h"
#include "game/board/PropIconAnimator.h"
#include "game/core/BeamoraTool.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "game/core/UConst.h"

namespace {

constexpr float kTurnTime = 0.01f;
constexpr float kPianoVolume = 0.1f;

constexpr int kLayerLight2 = PhysicsLayers::LayerFromName(UConst::Layer_Light2);
constexpr int kLayerBoundary1 = PhysicsLayers::LayerFromName(UConst::Layer_Boundary1);
constexpr int kLayerBoundary2 = PhysicsLayers::LayerFromName(UConst::Layer_Boundary2);
constexpr int kLayerProp = PhysicsLayers::LayerFromName(UConst::Layer_Prop);

// Read afresh at each use, so a changed speed applies from the next Init or carry. Without player
// data it is 0 and a new beam stands still.
float BeamSpeed() {
  const PlayerData* player = DataManagerBeamora::Instance().playerData.get();
  return player ? player->finalMoveSpeed : 0.0f;
}

}  // namespace

void GamePlayLight::Init(const BigNumber& lValue) {
  // Found before SetSpeed, which passes the velocity on only if the body is known.
  rb = gameObject().GetComponent<Rigidbody2D>();
  SetSpeed({0, BeamSpeed()});
  lightValue = lValue;
  GamePlay::Instance().AddLight(*this);
}

void GamePlayLight::SetSpeed(Vector2 speed) {
  curSpeed = speed;
  if (rb) rb->SetVelocity(speed);
}

void GamePlayLight::OnTriggerEnter2D(Collider2D& other) {
  if (paidOut) return;
  // Happens at the first contact of any kind, even with a prop that is then ignored.
  gameObject().layer = kLayerLight2;
  const int layer = other.gameObject().layer;
  if (layer == kLayerBoundary1 || layer == kLayerBoundary2) {
    DestoryLight();
    return;
  }
  if (layer != kLayerProp) return;
  const Prop* prop = other.gameObject().GetComponent<Prop>();
  if (!prop || prop->propState != PropState::Normal || IsExcluded(*prop)) return;
  if (prop->iconAni) prop->iconAni->PlayHit();
  CarryToProp(*prop);
  // Only split props are excluded, so a beam may meet any other prop again later.
  if (prop->Type() == PropType::Scatte) AddExcludeProp(prop->serial);
}

// The move decides where the beam is until it arrives, so the body stands still meanwhile;
// it takes up its speed again at the centre, where the prop's effect may change it.
void GamePlayLight::CarryToProp(const Prop& prop) {
  const PropHit contact = PropHit::Of(prop);
  const Vector3 here = transform().position();
  const float distance = (contact.position.XY() - here.XY()).Length();
  const float speed = BeamSpeed();
  // A distance of 0.5 at speed 5 takes 0.1 seconds. A speed of 0 gives duration 0 instead of a
  // division by zero.
  const float duration = speed > 0 ? distance / speed : 0;
  // Set on the body directly, because SetSpeed would overwrite curSpeed, which ArriveAtProp needs
  // to resume the flight.
  if (rb) rb->SetVelocity({0, 0});
  Engine::Get()
      .Tweens()
      .Move(transform(), contact.position, duration)
      .SetEase(Ease::Linear)
      .OnComplete([this, contact] { ArriveAtProp(contact); });
}

void GamePlayLight::ArriveAtProp(const PropHit& contact) {
  if (gameObject().destroyRequested()) return;
  // The prop may have changed or gone during the move. If it still exists its present state
  // applies, otherwise the copy taken at contact does.
  const Prop* live = GamePlay::Instance().FindProp(contact.serial);
  const PropHit hit = live ? PropHit::Of(*live) : contact;
  SetSpeed(curSpeed);
  ExecutePropEffect(hit);
}

void GamePlayLight::ExecutePropEffect(const PropHit& prop) {
  DataManagerBeamora& data = DataManagerBeamora::Instance();
  const PlayerData* player = data.playerData.get();
  if (player && player->pianoSoundEffect) {
    // Levels cycle through the clips "1" to "7": level 1 plays "2", level 6 plays "7" and level 7
    // plays "1".
    SoundManager::Instance().PlayAudio(std::to_string(prop.level % 7 + 1), false, kPianoVolume);
  }
  InitColor(prop.type);
  if (!prop.knownType) return;
  if (prop.type == PropType::Scatte) {
    data.AddMissionValue(MissionType::ScatteLightTimes, 1);
    // The value has to be updated before the split, because both side beams start with a copy of
    // it. This beam flies on in its old direction as the third.
    lightValue = PropEffect::Apply(prop.type, lightValue, prop.values);
    ScatteLight(1, prop);
    ScatteLight(-1, prop);
    return;
  }
  lightValue = PropEffect::Apply(prop.type, lightValue, prop.values);
  if (!PropEffect::Turns(prop.type)) return;
  Turn();
  data.AddMissionValue(MissionType::ReflectLightTimes, 1);
}

void GamePlayLight::Turn() {
  const Vector3 angles = transform().localEulerAngles();
  Engine::Get().Tweens().Rotate(transform(), angles + Vector3{0, 0, 90}, kTurnTime);
  ChangeDir();
}

// A beam flying up at (0, 5) leaves to the right at (5, 0), and a second such prop sends it up
// again.
void GamePlayLight::ChangeDir() { SetSpeed({curSpeed.y, curSpeed.x}); }

void GamePlayLight::ScatteLight(int dir, const PropHit& prop) {
  GamePlayLight* copy = source ? source->TakeBeam() : Util::CreateItem<GamePlayLight>(selfPrefab, transform().parent());
  if (!copy) {
    Log::Error("the beam template has no GamePlayLight; no split beam");
    return;
  }
  // A copy without a source needs the template for splits of its own; a pooled beam receives it in
  // JoinPool.
  if (!source) copy->selfPrefab = selfPrefab;
  copy->gameObject().layer = gameObject().layer;
  copy->transform().SetLocalEulerAngles(transform().localEulerAngles());
  copy->AddExcludePropList(excludePropList);
  // The copy starts inside this prop, so without the exclusion it could be split again at once.
  copy->AddExcludeProp(prop.serial);
  // Finds the body and sets the speed straight up, so it must come before the SetSpeed call below,
  // which gives the real direction.
  copy->Init(lightValue);
  const Vector3 turned = transform().localEulerAngles() + Vector3{0, 0, 90.0f * static_cast<float>(dir)};
  Engine::Get().Tweens().Rotate(copy->transform(), turned, kTurnTime);
  // From where this beam is: the prop may have been picked up while the beam was carried to it.
  copy->transform().SetPosition(transform().position());
  const float d = static_cast<float>(dir);
  // For a beam flying up at (0, 5), dir 1 gives (5, 0) and dir -1 gives (-5, 0).
  copy->SetSpeed({curSpeed.y * d, curSpeed.x * d});
  copy->InitColor(prop.type);
}

void GamePlayLight::AddExcludeProp(uint64_t propSerial) {
  if (std::find(excludePropList.begin(), excludePropList.end(), propSerial) == excludePropList.end()) {
    excludePropList.push_back(propSerial);
  }
}

void GamePlayLight::AddExcludePropList(const std::vector<uint64_t>& pList) {
  for (uint64_t serial : pList) AddExcludeProp(serial);
}

bool GamePlayLight::IsExcluded(const Prop& prop) const {
  return std::find(excludePropList.begin(), excludePropList.end(), prop.serial) != excludePropList.end();
}

void GamePlayLight::InitColor(PropType pt) {
  const Color color = BeamoraTool::Instance().GetPropColor(pt);
  if (lightSpriteR) lightSpriteR->color = color;
  if (lightSpriteR2) lightSpriteR2->color = color;
}

// A beam touching two edges in one step (a corner) is paid once.
void GamePlayLight::DestoryLight() {
  if (paidOut) return;
  paidOut = true;
  DataManagerBeamora& data = DataManagerBeamora::Instance();
  PlayerData* player = data.playerData.get();
  // The position is read before the beam is returned or destroyed. The setting affects only the
  // floating number; the value is paid either way.
  if (player && player->showFlyText) GamePlay::Instance().ShowFlyText(transform().position(), lightValue);
  if (player) player->PayBeam(lightValue);
  GamePlay::Instance().RemoveLight(*this);
  // A source that is itself being destroyed cannot take the beam back, so the beam is destroyed
  // too.
  if (source && !source->gameObject().destroyRequested()) source->ReturnBeam(*this);
  else Engine::Get().Destroy(gameObject());
}

void GamePlayLight::JoinPool(LightSource& pool, const Template& tpl) {
  source = &pool;
  selfPrefab = tpl;
  builtLayer = gameObject().layer;
  builtAngles = transform().localEulerAngles();
  if (lightSpriteR) builtColor = lightSpriteR->color;
  if (lightSpriteR2) builtColor2 = lightSpriteR2->color;
}

// As a destroyed beam's would, its tweens end without completing.
void GamePlayLight::PutAway() {
  // A move or rotation left running would act on the beam in its next flight, and a finished move
  // would apply an old prop.
  Engine::Get().Tweens().KillAll(transform());
  gameObject().SetActive(false);
}

// What Util::CreateItem does to a beam just built: local position zero, scale 1, active.
void GamePlayLight::Reuse() {
  // While this is set, OnTriggerEnter2D and DestoryLight return at once. Speed and value are not
  // reset here, because Init sets both.
  paidOut = false;
  excludePropList.clear();
  gameObject().layer = builtLayer;
  if (lightSpriteR) lightSpriteR->color = builtColor;
  if (lightSpriteR2) lightSpriteR2->color = builtColor2;
  transform().SetLocalEulerAngles(builtAngles);
  transform().SetLocalPosition(Vector3::Zero());
  transform().SetLocalScale(Vector3::One());
  gameObject().PrepareReuse();
  // Activated last, once the template's state is back in place.
  gameObject().SetActive(true);
}

void GamePlayLight::OnDestroy() {
  // Covers beams destroyed without a payout; for one already taken out of the list RemoveLight
  // does nothing.
  if (GamePlay::HasInstance()) GamePlay::Instance().RemoveLight(*this);
}
