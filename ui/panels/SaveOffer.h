#pragma once
#include <functional>
#include <string>

struct SavePoint;

/// The one way progress is replaced in the game: every import (clipboard, file, phone link) and
/// every restore of the history goes through here. The player sees the save's gold, level,
/// play time and time beside the current progress, is told which is further and warned when
/// it is behind, and confirms; the current progress then stays in the history, and
/// `restartGame` starts the game again on the new progress.
namespace SaveOffer {

/// Where a code was found, for the refusal's wording.
enum class Source { Clipboard, File, Link };

/// Checks `code` against the tables the game plays with; a bad one changes nothing and shows
/// one tip saying what is wrong; a good one is offered.
void OfferCode(const std::string& code, Source source, std::function<void()> restartGame);
/// Offers a point of the history or a backup: only its progress replaces the current one.
void OfferPoint(const SavePoint& point, std::function<void()> restartGame);

/// Local date and time of `atMs` (milliseconds since the Unix epoch), "2025-03-01 14:05".
std::string TimeText(int64_t atMs);

}  // namespace SaveOffer
