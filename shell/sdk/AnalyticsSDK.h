#pragma once
#include <string>

#include "engine/core/Component.h"

/// Placeholder adapter of the analytics SDK: it keeps the app key and channel id it was
/// started with.
class AnalyticsSDK : public Component {
 public:
  std::string appKey;
  std::string channelId;
  bool started = false;

  /// Starts analytics with the Android app key and the channel's name; not in an editor run.
  void StartAnalytics();
  void StartAnalytics(const std::string& key, const std::string& channel);
};
