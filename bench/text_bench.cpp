// What floating numbers cost a frame before the window draws them: 500 world texts turned
// into draw commands, with texts that stay the same (layout cached) and texts that change
// every frame (layout redone), and with colour tags.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"

namespace {

constexpr int kNumbers = 500;

// Each benchmark builds its own copy, so scene setup stays outside the timed loop. The engine is
// declared first because the scene reference is initialised from it, and the text pointers are
// borrowed, not owned.
struct FloatingNumbers {
  Engine engine;
  Scene& scene = engine.LoadScene("Bench");
  std::vector<TextMesh*> texts;
  DrawList list;

  FloatingNumbers() {
    GameObject& camera = scene.CreateObject("Camera");
    camera.AddComponent<Camera>().orthographicSize = 9;
    camera.transform().SetLocalPosition({0, 0, -10});
    for (int i = 0; i < kNumbers; ++i) {
      GameObject& number = scene.CreateObject("number");
      // Lays the texts out in 20 rows of 25: number 27 is in column 2 of row 1, at x = 2 * 0.2 -
      // 2.5 = -2.1 and y = 0.4 - 4 = -3.6.
      number.transform().SetLocalPosition({static_cast<float>(i % 25) * 0.2f - 2.5f, static_cast<float>(i / 25) * 0.4f - 4, 0});
      auto& text = number.AddComponent<TextMesh>();
      text.text = "+" + std::to_string(1000 + i) + "K";
      text.fontSize = 40;
      texts.push_back(&text);
    }
  }
  size_t Build() {
    // The list is reused between frames, so emptying it first makes the returned count that of one
    // build.
    list.Clear();
    engine.Subsystem<RenderSystem>().AppendWorld(list);
    return list.commands.size();
  }
};

void BM_FloatingNumbersUnchanged(benchmark::State& state) {
  FloatingNumbers numbers;
  size_t commands = 0;
  for (auto _ : state) benchmark::DoNotOptimize(commands = numbers.Build());
  state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_FloatingNumbersUnchanged)->Unit(benchmark::kMicrosecond);

void BM_FloatingNumbersNewTextEachFrame(benchmark::State& state) {
  FloatingNumbers numbers;
  int frame = 0;
  std::vector<std::string> values;
  // Made before the timed loop so that formatting is not measured; the numbers run from 12345 to
  // 511242.
  for (int i = 0; i < 64; ++i) values.push_back("+" + std::to_string(12345 + i * 7919) + ".5aa");
  for (auto _ : state) {
    ++frame;
    // Shifting by the frame gives each text a different string from last time: text 0 gets
    // values[1], then values[2].
    for (int i = 0; i < kNumbers; ++i) numbers.texts[static_cast<size_t>(i)]->text = values[static_cast<size_t>((i + frame) % 64)];
    benchmark::DoNotOptimize(numbers.Build());
  }
}
BENCHMARK(BM_FloatingNumbersNewTextEachFrame)->Unit(benchmark::kMicrosecond);

void BM_RichTextNumbersNewEachFrame(benchmark::State& state) {
  FloatingNumbers numbers;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < kNumbers; ++i) {
      // Unlike the plain texts above, these strings are built inside the timed loop, so their
      // formatting counts too.
      numbers.texts[static_cast<size_t>(i)]->text = "<color=#29CB4D>+" + std::to_string(frame + i) + "</color>";
    }
    benchmark::DoNotOptimize(numbers.Build());
  }
}
BENCHMARK(BM_RichTextNumbersNewEachFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
