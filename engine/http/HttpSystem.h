#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/http/HttpTypes.h"

/// Handle of one web request; a default handle refers to nothing.
struct HttpRequestHandle {
  uint64_t id = 0;
  bool operator==(const HttpRequestHandle&) const = default;
};

/// Called once, on the main thread, when a request has ended.
using HttpCallback = std::function<void(const HttpResponse&)>;

/// The engine's web requests. A request is started at once and never blocks the frame: the
/// transfer advances at the start of every frame, and its callback runs there, on the main
/// thread, in the frame after it has ended. Certificates and host names of secure addresses
/// are verified; only http and https are used; redirects are not followed. Addresses are
/// never logged. Reached through Engine::Get().Subsystem<HttpSystem>().
class HttpSystem : public EngineSystem {
 public:
  HttpSystem();
  ~HttpSystem() override;

  /// Posts `fields` URL-encoded to `url`. A request that cannot be started still calls back,
  /// with HttpError::Network, in the next frame.
  HttpRequestHandle PostForm(const std::string& url, const FormFields& fields, HttpCallback done,
                             const HttpRequestOptions& options = {});
  /// Stops the request; its callback will not run. Unknown or ended handles are ignored.
  void Cancel(HttpRequestHandle handle);
  bool IsActive(HttpRequestHandle handle) const;
  /// Requests whose callback has not run yet.
  size_t activeCount() const;

  void BeginFrame() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};
