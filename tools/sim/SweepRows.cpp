/*
 * Turns players' rows into lines of JSON and back, and keeps them in files with one row per line.
 * Reading is all or nothing: rows are collected aside, checked against the first row's identity
 * and against the seeds already met, and handed over only when all files have passed. Each seed is
 * remembered with its file and line, so that a refusal can name both places of a clash. Writing
 * goes through a temporary file that takes the final name only once it is complete.
 */
#include "tools/sim/SweepRows.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/resources/JsonReader.h"

namespace {

using nlohmann::json;

nlohmann::ordered_json LevelsJson(const std::vector<SimLevel>& levels) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const SimLevel& level : levels) {
    list.push_back({{"level", level.level}, {"reachedAt", level.reachedAt}, {"goldPerSecond", level.goldPerSecond}});
  }
  return list;
}

// The figures of a row are read strictly: a row is only ever written by RowLine, so anything
// else is a damaged or foreign file.
bool Number(const json& object, const char* key, double& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return false;
  out = it->get<double>();
  return std::isfinite(out);
}

bool Text(const json& object, const char* key, std::string& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Whole numbers are never negative in a row: seeds, level ids and beam counts.
template <class Whole>
bool WholeNumber(const json& object, const char* key, Whole& out) {
  const auto it = object.find(key);
  // This holds only for numbers written without sign, fraction or exponent, so both -1 and 3.0 are
  // refused.
  if (it == object.end() || !it->is_number_unsigned()) return false;
  const uint64_t value = it->get<uint64_t>();
  // Checked before the cast, which would change a value too large for the target: 3000000000 does
  // not fit a 32-bit int.
  if (value > static_cast<uint64_t>(std::numeric_limits<Whole>::max())) return false;
  out = static_cast<Whole>(value);
  return true;
}

bool ReadLevels(const json& object, std::vector<SimLevel>& levels) {
  const auto it = object.find("levels");
  // A row must have at least one level; an empty list is refused like a missing one.
  if (it == object.end() || !it->is_array() || it->empty()) return false;
  for (const json& entry : *it) {
    SimLevel level;
    if (!entry.is_object() || !WholeNumber(entry, "level", level.level) ||
        !Number(entry, "reachedAt", level.reachedAt) || !Number(entry, "goldPerSecond", level.goldPerSecond)) {
      return false;
    }
    levels.push_back(level);
  }
  return true;
}

bool ReadFinal(const json& object, SimResult& result) {
  const auto final = object.find("final");
  const auto finalAt = object.find("finalAt");
  if (final == object.end() || !final->is_boolean() || finalAt == object.end()) return false;
  result.final = final->get<bool>();
  // Null says that no final purchase was made, so it contradicts a `final` of true and the row is
  // refused.
  if (finalAt->is_null()) return !result.final;
  double at = 0;
  if (!Number(object, "finalAt", at)) return false;
  result.finalAt = at;
  return true;
}

std::string Where(const std::filesystem::path& file, size_t line) {
  return fmt::format("{} line {}", file.string(), line);
}

// What differs between two identities, for the refusal.
std::string Difference(const SweepIdentity& found, const SweepIdentity& first) {
  // Meant only for identities that compare unequal: the hours are named without a check once
  // tables, build and strategy agree.
  if (found.tables != first.tables) {
    return fmt::format("rows of other tables ({} against {})", found.tables, first.tables);
  }
  if (found.build != first.build) return fmt::format("rows of another build ({} against {})", found.build, first.build);
  if (found.strategy != first.strategy) {
    return fmt::format("rows of strategy {} against {}", found.strategy, first.strategy);
  }
  return fmt::format("rows of {:g} h of play against {:g} h", found.hours, first.hours);
}

struct Origin {
  std::filesystem::path file;
  size_t line = 0;
};

// "3 seeds are missing between 1 and 6 (seeds 2–3, 5)", naming at most a few ranges.
std::string MissingSeeds(const std::map<uint64_t, Origin>& seeds) {
  constexpr size_t kRangesNamed = 5;
  std::vector<std::string> ranges;
  uint64_t missing = 0;
  size_t gaps = 0;
  // Looks at pairs of neighbouring seeds, in the map's ascending order. The map must not be empty,
  // as std::next may not step past the end; ReadRowsFiles makes sure of that before the call.
  for (auto it = seeds.begin(); std::next(it) != seeds.end(); ++it) {
    // The gap between two neighbours, both ends included. Seeds 1, 4 and 6 give 2–3 and then 5–5,
    // three missing in all; for 4 and 5 `from` is 5 and `to` is 4, so there is no gap.
    const uint64_t from = it->first + 1, to = std::next(it)->first - 1;
    if (from > to) continue;
    missing += to - from + 1;
    // Further gaps are still counted, so the total stays right and the text can end in an
    // ellipsis.
    if (++gaps > kRangesNamed) continue;
    ranges.push_back(from == to ? fmt::format("{}", from) : fmt::format("{}–{}", from, to));
  }
  if (missing == 0) return {};
  const std::string named = fmt::format("{}{}", fmt::join(ranges, ", "), gaps > ranges.size() ? ", …" : "");
  return fmt::format("{} seed{} missing between {} and {} (seeds {}); --allow-gaps merges without them", missing,
                     missing == 1 ? " is" : "s are", seeds.begin()->first, seeds.rbegin()->first, named);
}

}  // namespace

std::string RowLine(const PlayerRow& row) {
  const SimResult& result = row.result;
  nlohmann::ordered_json out;  // the agreed key order, so that files read well
  out["seed"] = row.seed;
  out["strategy"] = row.identity.strategy;
  out["hours"] = row.identity.hours;
  out["tables"] = row.identity.tables;
  out["build"] = row.identity.build;
  out["levels"] = LevelsJson(result.levels);
  out["final"] = result.final;
  out["finalAt"] = result.finalAt ? nlohmann::ordered_json(*result.finalAt) : nlohmann::ordered_json(nullptr);
  out["gameSeconds"] = result.gameSeconds;
  out["wallSeconds"] = result.wallSeconds;
  out["peakBeams"] = result.peakBeams;
  return out.dump();
}

bool ReadRowLine(std::string_view line, PlayerRow& row, std::string& error) {
  json object;
  if (!JsonReader::Parse(line, "row", object, error)) return false;
  // Filled aside and moved out at the end, so the caller's row stays untouched when a field is
  // refused.
  PlayerRow read;
  SweepIdentity& identity = read.identity;
  SimResult& result = read.result;
  const bool good = object.is_object() && WholeNumber(object, "seed", read.seed) &&
                    Text(object, "strategy", identity.strategy) && Number(object, "hours", identity.hours) &&
                    Text(object, "tables", identity.tables) && Text(object, "build", identity.build) &&
                    ReadLevels(object, result.levels) && ReadFinal(object, result) &&
                    Number(object, "gameSeconds", result.gameSeconds) &&
                    Number(object, "wallSeconds", result.wallSeconds) &&
                    WholeNumber(object, "peakBeams", result.peakBeams);
  if (!good) {
    error = "not a player's row of beamora sim";
    return false;
  }
  row = std::move(read);
  return true;
}

bool WriteRowsFile(const std::vector<PlayerRow>& rows, const std::filesystem::path& file, std::string& error) {
  // The temporary file lies beside the target, so the rename stays within one file system. The
  // process id keeps two processes writing the same target from sharing it.
  std::filesystem::path temporary = file;
  temporary += fmt::format(".part-{}", getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    for (const PlayerRow& row : rows) out << RowLine(row) << '\n';
    // Flushing first brings out errors of text still in the buffer. A failed open shows up in the
    // same check, and the block's end closes the file before the rename.
    out.flush();
    if (!out) {
      error = "cannot write " + temporary.string();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code renameError;
  // Replaces an existing file in one step, so a reader finds either the old rows or all the new
  // ones.
  std::filesystem::rename(temporary, file, renameError);
  if (renameError) {
    error = fmt::format("cannot rename {} to {}: {}", temporary.string(), file.string(), renameError.message());
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return true;
}

bool ReadRowsFiles(const std::vector<std::filesystem::path>& files, const MergeRules& rules,
                   std::vector<PlayerRow>& rows, std::string& error) {
  std::vector<PlayerRow> read;
  std::map<uint64_t, Origin> seeds;
  Origin first;  // of the row the others must match
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      error = "cannot read " + file.string();
      return false;
    }
    std::string text;
    size_t lineNumber = 0, rowsInFile = 0;
    while (std::getline(in, text)) {
      ++lineNumber;
      // Blank lines are skipped but have been counted, so the line numbers in the messages match
      // the file.
      if (text.empty()) continue;
      PlayerRow row;
      if (!ReadRowLine(text, row, error)) {
        error = Where(file, lineNumber) + ": " + error;
        return false;
      }
      if (!read.empty() && !(row.identity == read.front().identity)) {
        error = fmt::format("{}: {}; the first row is {}", Where(file, lineNumber),
                            Difference(row.identity, read.front().identity), Where(first.file, first.line));
        return false;
      }
      // emplace leaves a known seed's entry as it is, so `known` points to where the seed was
      // first read. Naming the same file twice is refused here, at its first row.
      const auto [known, added] = seeds.emplace(row.seed, Origin{file, lineNumber});
      if (!added) {
        error = fmt::format("{}: seed {} is already in {}", Where(file, lineNumber), row.seed,
                            Where(known->second.file, known->second.line));
        return false;
      }
      // Must come before the push, while `read` is still empty; later rows that do not match are
      // reported against this place.
      if (read.empty()) first = Origin{file, lineNumber};
      read.push_back(std::move(row));
      ++rowsInFile;
    }
    if (rowsInFile == 0) {
      error = file.string() + ": no rows";
      return false;
    }
  }
  if (read.empty()) {
    error = "no row files";
    return false;
  }
  // Only gaps between the lowest and the highest seed can be seen. Seeds absent before the first
  // or after the last go unnoticed, as nothing here tells how many were meant to be played.
  if (const std::string missing = MissingSeeds(seeds); !missing.empty() && !rules.allowGaps) {
    error = missing;
    return false;
  }
  // Seeds are unique by now, so the result is the same in whatever order the files were named.
  std::sort(read.begin(), read.end(), [](const PlayerRow& a, const PlayerRow& b) { return a.seed < b.seed; });
  rows = std::move(read);
  return true;
}
