/*
 * Prepares the ground the progress tests stand on: an engine with a counting store and a
 * hand-moved clock, five level rows and two prop rows. NewData puts a manager over them and Launch
 * also builds its data, so a second Launch acts as a restart on the same store.
 */
#include "ProgressFixture.h"

namespace progress_test {

LevelDBData MakeLevel(int id) {
  LevelDBData row = game_test::LevelRow(id);
  const float n = static_cast<float>(id);
  row.proparray = {1, 2};
  row.newpropcost = 5 * n;
  row.newpropcosstmulti = 2;
  row.baseincome = n;
  // The fractions in this row are sums of powers of two, so a float holds them exactly.
  row.baseincomadd = 0.5f;
  row.incomeupcost = 10 * n;
  row.movespeed = 2;
  row.movespeedaddrate = 0.25f;
  row.movespeedupcost = 20 * n;
  row.movespeedupcostmulti = 2;
  row.createspeed = 0.5f;
  row.createspeedaddrate = 0.125f;
  row.createspeedupcost = 30 * n;
  row.createspeedupcostmulti = 1.25f;
  row.newlightsourcecost = std::to_string(100 * id);
  row.newlightsourcecostaddmulti = 3;
  row.unlockcost = std::to_string(id) + "K";
  return row;
}

ProgressTest::ProgressTest() {
  auto counting = std::make_unique<CountingStore>();
  auto manual = std::make_unique<ManualDeviceClock>(startMs);
  // Both raw pointers must be taken before the moves below, which leave the unique_ptrs empty.
  // From then on the config, and later the engine, owns the objects.
  store = counting.get();
  clock = manual.get();
  EngineConfig config;
  config.prefs = std::move(counting);
  config.deviceClock = std::move(manual);
  config.seed = 1;
  engine = std::make_unique<Engine>(std::move(config));
  engine->LoadScene("Game");
  for (int id = 1; id <= 5; ++id) levels.dataList.push_back(MakeLevel(id));
  PropDBData add;
  add.id = 1;
  PropDBData scatte;
  scatte.id = 2;
  scatte.proptype = PropType::Scatte;
  props.dataList = {add, scatte};
}

ProgressTest::~ProgressTest() { engine.reset(); }

DataManagerBeamora& ProgressTest::NewData(GameHooks* hooks) {
  GameObject& holder = engine->ActiveScene().CreateObject("DataManagerBeamora");
  DataManagerBeamora& data = holder.AddComponent<DataManagerBeamora>();
  GiveTables(data);
  data.SetHooks(hooks);
  DataManagerBeamora::SetInstance(&data);
  return data;
}

DataManagerBeamora& ProgressTest::Launch(GameHooks* hooks) {
  DataManagerBeamora& data = NewData(hooks);
  data.InitData();
  return data;
}

}  // namespace progress_test
