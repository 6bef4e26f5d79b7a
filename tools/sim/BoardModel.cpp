#include "tools/sim/BoardModel.h"

#include "game/board/Prop.h"

namespace {

// Enough for every split of five split props; a board never needs more.
constexpr int kMaxRays = 4096;

struct Ray {
  int column;
  int row;     // 0 at the top; kRows is just below the board
  int dx;      // world direction: x to the right, y up
  int dy;
  BigNumber value;
  uint32_t excluded;  // cells of split props this ray no longer reacts to
};

bool Inside(int column, int row) {
  return column >= 0 && column < BoardModel::kColumns && row >= 0 && row < BoardModel::kRows;
}

}  // namespace

PlannedProp PlannedProp::Of(Prop& prop) {
  PlannedProp planned;
  planned.live = &prop;
  planned.propId = prop.propId;
  planned.level = prop.level;
  planned.knownType = prop.HasKnownType();
  planned.type = planned.knownType ? prop.Type() : PropType::Add;
  planned.values = prop.Values();
  planned.row = prop.dbData;
  return planned;
}

PlannedProp PlannedProp::Upgraded() const {
  PlannedProp next = *this;
  next.live = nullptr;
  ++next.level;
  if (knownType && row) PropEffect::Upgrade(next.values, *row);
  return next;
}

BigNumber BoardModel::Payout() const {
  BigNumber paid;
  std::vector<Ray> rays;
  for (int column : lightColumns) rays.push_back({column, kRows, 0, 1, beamValue, 0});
  int traced = 0;
  while (!rays.empty() && traced < kMaxRays) {
    Ray ray = rays.back();
    rays.pop_back();
    ++traced;
    while (true) {
      ray.column += ray.dx;
      ray.row -= ray.dy;
      if (!Inside(ray.column, ray.row)) {
        paid = paid + ray.value;
        break;
      }
      const int cell = ray.row * kColumns + ray.column;
      const PlannedProp* prop = cells[static_cast<size_t>(cell)];
      if (!prop || !prop->knownType || (ray.excluded & (1u << cell))) continue;
      ray.value = PropEffect::Apply(prop->type, ray.value, prop->values);
      if (prop->type == PropType::Scatte) {
        ray.excluded |= 1u << cell;
        for (int dir : {1, -1}) rays.push_back({ray.column, ray.row, ray.dy * dir, ray.dx * dir, ray.value, ray.excluded});
      } else if (PropEffect::Turns(prop->type)) {
        const int dx = ray.dx;
        ray.dx = ray.dy;
        ray.dy = dx;
      }
    }
  }
  return paid;
}
