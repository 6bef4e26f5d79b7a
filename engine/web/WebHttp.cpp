// Web requests in the browser, through fetch (library_beamora.js): the same contract as the
// desktop's libcurl backend. The browser verifies certificates itself; a failed secure
// connection reaches us as a network failure.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/http/FormEncoding.h"
#include "engine/http/HttpSystem.h"
#include "engine/web/BrowserCalls.h"

namespace {

HttpResponse Failure(HttpError error, std::string text) {
  HttpResponse response;
  response.error = error;
  response.errorText = std::move(text);
  return response;
}

// The host of an absolute http(s) address, brackets kept for IPv6; empty when there is none.
std::string_view HostOf(std::string_view url, std::string_view& scheme) {
  const size_t colon = url.find("://");
  if (colon == std::string_view::npos) return {};
  scheme = url.substr(0, colon);
  std::string_view rest = url.substr(colon + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  if (rest.starts_with('[')) return rest.substr(0, rest.find(']') + 1);
  return rest.substr(0, rest.find(':'));
}

// Forms carry codes, signatures and tokens: plain http is refused except to this machine.
bool SecureOrLocal(const std::string& url) {
  std::string_view scheme;
  const std::string_view host = HostOf(url, scheme);
  if (host.empty()) return false;
  return scheme == "https" || (scheme == "http" && (host == "127.0.0.1" || host == "localhost" || host == "[::1]"));
}

}  // namespace

struct HttpSystem::Impl {
  struct Finished {
    uint64_t id = 0;
    HttpCallback done;
    HttpResponse response;
  };
  uint64_t nextId = 1;
  std::map<uint64_t, HttpCallback> running;
  std::vector<Finished> arrived;   // answered since the start of the frame
  std::vector<Finished> finished;  // due in this frame

  /// Called by the browser when a request has ended; kind 0 is an answer, 1 a time-out, 2 an
  /// answer over the size limit, else a network failure.
  static void Arrived(void* owner, unsigned id, int status, int kind, char* body, char* reason) {
    const std::string text = TakeBrowserText(body), why = TakeBrowserText(reason);
    Impl& impl = *static_cast<Impl*>(owner);
    auto it = impl.running.find(id);
    if (it == impl.running.end()) return;
    const HttpError error = kind == 0   ? HttpError::None
                            : kind == 1 ? HttpError::TimedOut
                            : kind == 2 ? HttpError::TooLarge
                                        : HttpError::Network;
    HttpResponse response = error == HttpError::None ? HttpResponse{status, text, error, {}} : Failure(error, why);
    impl.arrived.push_back({id, std::move(it->second), std::move(response)});
    impl.running.erase(it);
  }

  void Fail(uint64_t id, HttpCallback done, const std::string& reason) {
    Log::Warning("web request not started: " + reason);
    arrived.push_back({id, std::move(done), Failure(HttpError::Network, reason)});
  }
};

HttpSystem::HttpSystem() : impl(std::make_unique<Impl>()) {}

HttpSystem::~HttpSystem() {
  for (const auto& [id, done] : impl->running) beamora_http_cancel(static_cast<unsigned>(id));
}

HttpRequestHandle HttpSystem::PostForm(const std::string& url, const FormFields& fields, HttpCallback done,
                                       const HttpRequestOptions& options) {
  const uint64_t id = impl->nextId++;
  if (!SecureOrLocal(url)) {
    impl->Fail(id, std::move(done), "only https addresses (or http on this machine) are used");
  } else {
    impl->running.emplace(id, std::move(done));
    beamora_http_post(&Impl::Arrived, impl.get(), static_cast<unsigned>(id), url.c_str(), FormEncoding::EncodeFields(fields).c_str(),
                      static_cast<int>(options.timeoutMs), static_cast<double>(options.maxBodyBytes));
  }
  return HttpRequestHandle{id};
}

void HttpSystem::Cancel(HttpRequestHandle handle) {
  if (impl->running.erase(handle.id) > 0) beamora_http_cancel(static_cast<unsigned>(handle.id));
  auto drop = [&](std::vector<Impl::Finished>& list) {
    std::erase_if(list, [&](const Impl::Finished& f) { return f.id == handle.id; });
  };
  drop(impl->arrived);
  drop(impl->finished);
}

bool HttpSystem::IsActive(HttpRequestHandle handle) const {
  auto has = [&](const std::vector<Impl::Finished>& list) {
    return std::any_of(list.begin(), list.end(), [&](const Impl::Finished& f) { return f.id == handle.id; });
  };
  return impl->running.contains(handle.id) || has(impl->arrived) || has(impl->finished);
}

size_t HttpSystem::activeCount() const { return impl->running.size() + impl->arrived.size() + impl->finished.size(); }

// Answers that arrived before this frame run now; a callback's new requests wait for their own.
void HttpSystem::BeginFrame() {
  impl->finished = std::move(impl->arrived);
  impl->arrived.clear();
  while (!impl->finished.empty()) {
    Impl::Finished entry = std::move(impl->finished.front());
    impl->finished.erase(impl->finished.begin());
    if (!entry.response.received()) Log::Warning("web request failed: " + entry.response.errorText);
    if (entry.done) entry.done(entry.response);
  }
}
