#pragma once
#include <cstdint>
#include <vector>

#include "tools/sound/Samples.h"

namespace Synth {

/// Loudness over a note's life: a linear rise over `attack`, then an exponential fall with
/// time constant `decay` towards `sustain`, and a linear fade to silence over the last
/// `release` seconds of the note.
struct Envelope {
  double attack = 0.005;
  double decay = 0.25;
  double sustain = 0;
  double release = 0.02;

  /// Level at `t` seconds into a note of `length` seconds; `decayScale` shortens the fall
  /// (upper partials of struck strings die sooner).
  double At(double t, double length, double decayScale = 1) const;
};

/// One sine component of a tone: frequency ratio to the fundamental, gain, and how much
/// faster than the fundamental it decays.
struct Partial {
  double ratio = 1;
  double gain = 1;
  double decayScale = 1;
};

/// A note built from sine partials, optionally gliding exponentially in pitch.
struct ToneParams {
  double frequency = 440;
  double glideTo = 0;  ///< end frequency; 0 keeps the pitch
  double seconds = 0.5;
  std::vector<Partial> partials{Partial{}};
  Envelope envelope;
  double vibratoHz = 0;
  double vibratoDepth = 0;  ///< fraction of the frequency
};

/// Renders the tone; partials above the audible band of the sample rate are left out.
Samples Tone(const ToneParams& tone);
/// White noise under an envelope, repeatable for a seed.
Samples Noise(double seconds, const Envelope& envelope, uint32_t seed);

// Partial sets for common timbres, band-limited so they do not alias.
std::vector<Partial> Sine();
std::vector<Partial> Triangle(int harmonics = 7);
std::vector<Partial> SoftSquare(int harmonics = 7);
std::vector<Partial> SoftSaw(int harmonics = 8);
/// A struck string: slightly stretched harmonics whose upper ones fade first.
std::vector<Partial> StruckString();
/// A small bell: inharmonic partials.
std::vector<Partial> Bell();

/// Frequency of a note `semitones` away from A4 (440 Hz).
double NoteHz(int semitonesFromA4);

}  // namespace Synth
