#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/board/FlyTextPlaces.h"
#include "game/core/BigNumber.h"

class TextMesh;

/// A floating number at one exit of the board: it shows what the beams leaving there paid, pops
/// as it appears and as values come in, rises in its strip and fades. Values leaving while it is
/// young go into it; later ones wait for the number that follows it at the same exit, so an exit
/// never shows two numbers at once. GamePlay places and pools it.
class LightFlyText final : public Component {
 public:
  static constexpr float kLife = 0.9f;         ///< seconds a number is shown
  static constexpr float kCollectTime = 0.5f;  ///< seconds it takes in further values
  static constexpr float kPopTime = 0.2f;      ///< seconds of its pop
  static constexpr float kFadeTime = 0.3f;     ///< the last seconds of its life, in which it fades

  TextMesh* textMesh = nullptr;  ///< the number shown (link)
  int boardExit = -1;            ///< the board exit it shows; -1 while idle

  void ShowFlyText(const std::string& str);
  /// Starts a number's life at exit `exitIndex` showing `value`, popping up to `peakScale`
  /// (or not at all when `still`).
  void Begin(int exitIndex, const FlyTextPlace& place, const BigNumber& value, float peakScale, bool still);
  /// A further value leaving at this number's exit.
  void Take(const BigNumber& value);
  /// The amount shown and the amount waiting for the next number.
  const BigNumber& Shown() const { return shown; }
  const BigNumber& Waiting() const { return waiting; }

  void Update() override;

 private:
  void Pose();

  FlyTextPlace place;
  BigNumber shown;
  BigNumber waiting;
  float age = 0;
  float popAge = 0;
  float peak = 1;
  bool still = false;
  bool textStale = false;  // the text is written once a frame, however many values came in
};
