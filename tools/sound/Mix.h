#pragma once
#include "tools/sound/Samples.h"

namespace Synth {

/// Adds `part` × `gain` into `out` from `atSeconds` on, growing `out` when the part runs past
/// its end.
void MixInto(Samples& out, const Samples& part, double atSeconds, float gain = 1);
/// Adds `part` × `gain` into the loop `out` from `atSeconds` on; what runs past the end comes
/// back in at the start, so a looping clip has no seam.
void MixWrapped(Samples& out, const Samples& part, double atSeconds, float gain = 1);
/// One-pole low-pass filter, for softening bright tones and noise.
void LowPass(Samples& samples, double cutoffHz);
/// The same filter on a loop: it starts from the state the loop's end leaves, so the filtered
/// loop still has no seam.
void LowPassLoop(Samples& loop, double cutoffHz);
/// Echoes of the loop itself, `taps` repeats `delaySeconds` apart, each `feedback` times the
/// one before; read around the loop, so the tail of the end sounds over its start.
void LoopEcho(Samples& loop, double delaySeconds, float feedback, int taps);
/// Scales the clip so that its loudest sample reaches `peak`; silence stays silence.
void Normalize(Samples& samples, float peak);
/// Short fades at both ends, so a clip never starts or stops with a click.
void FadeEdges(Samples& samples, double seconds);

}  // namespace Synth
