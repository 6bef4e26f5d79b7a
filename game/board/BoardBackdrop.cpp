/*
 * Resizes the sky to the camera's view each frame, but fits the plate only once. The plate is
 * retried every frame until the board exists and has a cell width and a corner; plateFitted then
 * ends the attempts.
 */
#include "game/board/BoardBackdrop.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/LightBoard.h"

void BoardBackdrop::LateUpdate() {
  FitSky();
  if (!plateFitted) FitPlate();
}

void BoardBackdrop::FitSky() {
  if (!camera || !sky) return;
  const Screen& screen = Engine::Get().Subsystem<Screen>();
  if (screen.height() <= 0) return;
  // The orthographic size is half the view's height: 5 on a 1080×1920 screen gives 10 high and
  // 5.625 wide.
  const float height = 2 * camera->orthographicSize;
  const float width = height * static_cast<float>(screen.width()) / static_cast<float>(screen.height());
  const Vector3 eye = camera->transform().position();
  sky->transform().SetPosition({eye.x, eye.y, 0});
  sky->size = {width, height};
}

void BoardBackdrop::FitPlate() {
  if (!plate || !LightBoard::HasInstance()) return;
  const LightBoard& board = LightBoard::Instance();
  if (board.cellWidth <= 0 || !board.boardTL) return;
  const float c = board.cellWidth;
  const float top = board.boardTL->position().y;
  // Half the grid's height below its top edge: top 3 with 10 rows of 0.5 puts the centre at 0.5.
  plate->transform().SetPosition({0, top - c * static_cast<float>(board.yCount) / 2, 0});
  plate->size = {c * static_cast<float>(board.xCount) + 2 * plateMargin,
                 c * static_cast<float>(board.yCount) + 2 * plateMargin};
  plateFitted = true;
}
