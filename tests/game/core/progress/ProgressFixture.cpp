#include "ProgressFixture.h"

namespace progress_test {

LevelDBData MakeLevel(int id) {
  LevelDBData row;
  const float n = static_cast<float>(id);
  row.id = id;
  row.proparray = {1, 2};
  row.newpropcost = 5 * n;
  row.newpropcosstmulti = 2;
  row.baseincome = n;
  row.baseincomadd = 0.5f;
  row.incomeupcost = 10 * n;
  row.incomeupcostmulti = 1.5f;
  row.movespeed = 2;
  row.movespeedaddrate = 0.25f;
  row.movespeedupcost = 20 * n;
  row.movespeedupcostmulti = 2;
  row.movespeedmaxlevel = 10;
  row.createspeed = 0.5f;
  row.createspeedaddrate = 0.125f;
  row.createspeedupcost = 30 * n;
  row.createspeedupcostmulti = 1.25f;
  row.createspeedmaxlevel = 10;
  row.newlightsourcecost = std::to_string(100 * id);
  row.newlightsourcecostaddmulti = 3;
  row.newlightsourcemaxlevel = 5;
  row.unlockcost = std::to_string(id) + "K";
  return row;
}

BotsDBData MakeBot(int id, BotsType type, float value, int effectdur, int cdtime) {
  BotsDBData row;
  row.id = id;
  row.botstype = type;
  row.botsname = "bot {0}";
  row.effectvalue = value;
  row.effectdur = effectdur;
  row.cdtime = cdtime;
  return row;
}

MissionDBData MakeStage(MissionType type, int level, std::string target, std::string reward) {
  MissionDBData row;
  row.id = static_cast<int>(type) * 100 + level;
  row.missiontype = type;
  row.level = level;
  row.targetvalue = std::move(target);
  row.rewardcount = std::move(reward);
  return row;
}

ProgressTest::ProgressTest() {
  previousSink = Log::SetSink([this](Log::Level level, std::string_view line) { logLines.emplace_back(level, line); });
  auto counting = std::make_unique<CountingStore>();
  auto manual = std::make_unique<ManualDeviceClock>(startMs);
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

ProgressTest::~ProgressTest() {
  engine.reset();
  Log::SetSink(std::move(previousSink));
}

DataManagerBeamora& ProgressTest::NewData(GameHooks* hooks) {
  GameObject& holder = engine->ActiveScene().CreateObject("DataManagerBeamora");
  DataManagerBeamora& data = holder.AddComponent<DataManagerBeamora>();
  data.levelDB = levels;
  data.propDB = props;
  data.missionDB = missions;
  data.botsDB = bots;
  data.SetHooks(hooks);
  DataManagerBeamora::SetInstance(&data);
  return data;
}

DataManagerBeamora& ProgressTest::Launch(GameHooks* hooks) {
  DataManagerBeamora& data = NewData(hooks);
  data.InitData();
  return data;
}

std::vector<std::string> ProgressTest::Warnings() const {
  std::vector<std::string> lines;
  for (const auto& [level, line] : logLines) {
    if (level >= Log::Level::Warning) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> ProgressTest::Errors() const {
  std::vector<std::string> lines;
  for (const auto& [level, line] : logLines) {
    if (level == Log::Level::Error) lines.push_back(line);
  }
  return lines;
}

}  // namespace progress_test
