#include "app/TextsDump.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FontSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace {

using json = nlohmann::ordered_json;

// What the texts are measured with: the font and the main camera.
struct Measure {
  FontMetrics& metrics;
  unsigned revision;
  const Camera* camera;
  const Screen& screen;
};

// A rectangle of screen pixels (y up from the bottom) in window points, y down from the top,
// rounded to tenths.
json InPoints(const Rect& pixels, const Screen& screen) {
  const float scale = screen.pixelsPerPoint();
  const auto tenths = [](float value) { return std::round(value * 10) / 10; };
  const float top = static_cast<float>(screen.height()) - pixels.yMax();
  return json::array({tenths(pixels.x / scale), tenths(top / scale), tenths(pixels.width / scale),
                      tenths(pixels.height / scale)});
}

json Entry(const GameObject& object, const std::string& text, bool overflows, const Rect& pixels,
           const Measure& measure) {
  return {{"path", object.Path()}, {"text", text}, {"overflows", overflows}, {"rect", InPoints(pixels, measure.screen)}};
}

// A canvas's world is the screen in pixels, so a text's object maps its layout onto the screen.
void AddInterfaceText(const GameObject& object, Text& text, const Measure& measure, json& texts) {
  if (!text.enabled() || text.text.empty()) return;
  const Rect pixels = LocalToWorld(object.transform()).ApplyToRect(DrawnBounds(text.Layout(), measure.metrics));
  texts.push_back(Entry(object, text.text, text.Overflows(), pixels, measure));
}

// A world text shrinks into its width, so it never spills; one faded out is not seen.
void AddWorldText(const GameObject& object, TextMesh& text, const Measure& measure, json& texts) {
  if (!text.enabled() || text.text.empty() || text.color.a <= 0 || !measure.camera) return;
  const Rect pixels = text.ScreenBounds(measure.camera->WorldToScreen(), measure.metrics, measure.revision);
  texts.push_back(Entry(object, text.text, false, pixels, measure));
}

void AddTextsOf(const Scene& scene, const Measure& measure, json& texts) {
  for (const auto& object : scene.allObjects()) {
    if (object->destroyRequested() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (auto* text = dynamic_cast<Text*>(component.get())) AddInterfaceText(*object, *text, measure, texts);
      if (auto* mesh = dynamic_cast<TextMesh*>(component.get())) AddWorldText(*object, *mesh, measure, texts);
    }
  }
}

}  // namespace

std::string DumpTexts() {
  Engine& engine = Engine::Get();
  FontSystem& fonts = engine.Subsystem<FontSystem>();
  const Measure measure{fonts.Metrics(), fonts.revision(), engine.Subsystem<RenderSystem>().MainCamera(),
                        engine.Subsystem<Screen>()};
  json texts = json::array();
  AddTextsOf(engine.PersistentScene(), measure, texts);
  for (const auto& scene : engine.scenes()) AddTextsOf(*scene, measure, texts);
  return json{{"texts", std::move(texts)}}.dump(-1, ' ', false, json::error_handler_t::replace);
}
