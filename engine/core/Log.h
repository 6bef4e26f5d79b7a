#pragma once
#include <functional>
#include <string>
#include <string_view>

/// The engine's log. Lines go to stderr (or to a sink that tests install); debug lines are
/// dropped unless the debug switch is on. Nothing logged here is ever shown to the player.
/// Any thread may write; a sink runs under the log's lock and must not write to the log.
namespace Log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void SetDebug(bool enabled);
bool IsDebug();

/// Replaces the output; an empty sink restores stderr. Returns the previous sink.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view line);
inline void Debug(std::string_view line) { Write(Level::Debug, line); }
inline void Info(std::string_view line) { Write(Level::Info, line); }
inline void Warning(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }

}  // namespace Log
