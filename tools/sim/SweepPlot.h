#pragma once
#include <string>
#include <vector>

struct SimResult;

/// A picture of a sweep: the median level of the players over game time in hours, with the
/// band of the 10th to the 90th percentile around it and the median final purchase marked.
std::string SweepPlotSvg(const std::vector<SimResult>& runs, double hours);

