/*
 * Form posts run on one libcurl multi handle that BeginFrame drives. PostForm hands out an id, and
 * Start either puts a configured transfer in `running` or queues a failure in `finished`. Each
 * frame advances the transfers, CollectEnded turns the ended ones into responses in `finished`,
 * and Deliver runs the callbacks from there. An id sits in at most one of the two containers,
 * which Cancel, IsActive and activeCount rely on. Nothing is locked, so calls have to come from
 * one thread.
 */
#include "engine/http/HttpSystem.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/http/FormEncoding.h"

namespace {

bool CurlReady() {
  // A function-local static, so the global start-up runs once per process and later calls reuse
  // its result.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

/// One running transfer; its address is the easy handle's private pointer.
struct Transfer {
  uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  size_t maxBodyBytes = 0;
  bool tooLarge = false;
  HttpCallback done;

  // The easy handle goes first because it still refers to the header list. The handle must already
  // be out of the multi handle.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

/// A request that has ended and waits for its callback.
struct Finished {
  uint64_t id = 0;
  HttpCallback done;
  HttpResponse response;
};

// libcurl may call this many times for one answer; a return value other than the byte count makes
// it stop the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // Counts the bytes that really arrive, so the limit also holds when the answer announces no
  // length. With a limit of 1000 and 900 stored, a piece of 100 still fits and one of 101 does
  // not.
  if (transfer.body.size() + bytes > transfer.maxBodyBytes) {
    transfer.tooLarge = true;
    return 0;  // curl aborts the transfer
  }
  transfer.body.append(data, bytes);
  return bytes;
}

HttpError ErrorOf(CURLcode code, bool tooLarge) {
  // Tested before the code, because libcurl reports the abort from AppendBody as a write error,
  // which would otherwise become Network.
  if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) return HttpError::TooLarge;
  switch (code) {
    case CURLE_OK: return HttpError::None;
    case CURLE_OPERATION_TIMEDOUT: return HttpError::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return HttpError::Tls;
    default: return HttpError::Network;
  }
}

HttpResponse Failure(HttpError error, std::string text) {
  HttpResponse response;
  response.error = error;
  response.errorText = std::move(text);
  return response;
}

// Forms carry codes, signatures and tokens: plain http is refused except to this machine, where
// the tests' fake services listen.
bool SecureOrLocal(const std::string& url) {
  CURLU* parsed = curl_url();
  if (!parsed) return false;
  char* scheme = nullptr;
  char* host = nullptr;
  bool ok = false;
  // With no flags given, libcurl refuses an address without a scheme instead of guessing one.
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    const std::string_view s(scheme), h(host);
    // The host is compared whole, so a name that merely begins with "localhost" does not pass.
    ok = s == "https" || (s == "http" && (h == "127.0.0.1" || h == "localhost" || h == "[::1]"));
  }
  // curl_free accepts null, so this also serves when parsing stopped early.
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(parsed);
  return ok;
}

/// Sets every option of a form post; false when libcurl refuses one.
bool Configure(Transfer& transfer, const std::string& url, const std::string& form, const HttpRequestOptions& options) {
  CURL* easy = transfer.easy;
  transfer.headers = curl_slist_append(nullptr, "Expect:");  // send the body at once
  bool ok = transfer.headers != nullptr;
  // After the first refusal `ok` stays false and the remaining options are skipped. Order matters
  // for the post data: the size must be set before CURLOPT_COPYPOSTFIELDS, which copies that many
  // bytes. The copy is needed because the caller's form string is a temporary that is gone before
  // the transfer runs.
  auto set = [&](CURLoption option, auto value) { ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK; };
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_TIMEOUT_MS, options.timeoutMs);
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  set(CURLOPT_HTTPHEADER, transfer.headers);
  set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
  set(CURLOPT_COPYPOSTFIELDS, form.c_str());
  set(CURLOPT_WRITEFUNCTION, &AppendBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
  set(CURLOPT_PRIVATE, static_cast<void*>(&transfer));
  return ok;
}

}  // namespace

struct HttpSystem::Impl {
  CURLM* multi = nullptr;
  uint64_t nextId = 1;
  // Held by unique_ptr because libcurl keeps each transfer's address for AppendBody and
  // CollectEnded, so a transfer must not move.
  std::map<uint64_t, std::unique_ptr<Transfer>> running;
  std::vector<Finished> finished;

  Impl() {
    if (CurlReady()) multi = curl_multi_init();
    if (!multi) Log::Error("web requests are unavailable: libcurl could not be started");
  }

  ~Impl() {
    // Easy handles have to leave the multi handle before either is cleaned up. Without a multi
    // handle Start adds nothing, so the loop is then empty. Callbacks still waiting are dropped
    // uncalled.
    for (auto& [id, transfer] : running) curl_multi_remove_handle(multi, transfer->easy);
    running.clear();
    if (multi) curl_multi_cleanup(multi);
  }

  // Queues the failure instead of calling back at once, so `done` does not run inside PostForm,
  // before the caller has its handle.
  void Fail(uint64_t id, HttpCallback done, const std::string& reason) {
    Log::Warning("web request not started: " + reason);
    finished.push_back({id, std::move(done), Failure(HttpError::Network, reason)});
  }

  void Start(uint64_t id, const std::string& url, const FormFields& fields, HttpCallback done,
             const HttpRequestOptions& options) {
    if (!multi) return Fail(id, std::move(done), "libcurl unavailable");
    if (!SecureOrLocal(url)) return Fail(id, std::move(done), "only https addresses (or http on this machine) are used");
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->easy = curl_easy_init();
    transfer->maxBodyBytes = options.maxBodyBytes;
    // On failure here the unique_ptr frees whatever was set up so far.
    if (!transfer->easy || !Configure(*transfer, url, FormEncoding::EncodeFields(fields), options) ||
        curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
      return Fail(id, std::move(done), "request could not be set up");
    }
    // Moved only after the set-up succeeded; until then Fail still needs the callback.
    transfer->done = std::move(done);
    running.emplace(id, std::move(transfer));
  }

  void Remove(Transfer& transfer) {
    curl_multi_remove_handle(multi, transfer.easy);
    running.erase(transfer.id);
  }

  /// Moves every transfer that libcurl reports as ended to `finished`.
  void CollectEnded() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      void* address = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &address);
      auto& transfer = *static_cast<Transfer*>(address);
      // Everything is taken out before Remove, which frees the transfer and also ends the life of
      // `message`.
      finished.push_back({transfer.id, std::move(transfer.done), Outcome(transfer, message->data.result)});
      Remove(transfer);
    }
  }

  static HttpResponse Outcome(Transfer& transfer, CURLcode code) {
    const HttpError error = ErrorOf(code, transfer.tooLarge);
    if (error == HttpError::TooLarge) {
      return Failure(error, "answer larger than " + std::to_string(transfer.maxBodyBytes) + " bytes");
    }
    if (error != HttpError::None) return Failure(error, curl_easy_strerror(code));
    HttpResponse response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer.body);
    return response;
  }

  /// Runs the callbacks of the requests that had ended when it was called; requests started or
  /// cancelled by a callback are left to their own frame.
  void Deliver() {
    // Works from a copy of the ids, since callbacks can add to `finished` through PostForm or
    // erase from it through Cancel.
    std::vector<uint64_t> due;
    for (const Finished& entry : finished) due.push_back(entry.id);
    for (uint64_t id : due) {
      auto it = std::find_if(finished.begin(), finished.end(), [id](const Finished& f) { return f.id == id; });
      // An earlier callback in this round cancelled the request.
      if (it == finished.end()) continue;
      // Moved out and erased before the call, so the callback can change `finished` freely and
      // IsActive is already false for this request.
      Finished entry = std::move(*it);
      finished.erase(it);
      if (!entry.response.received()) Log::Warning("web request failed: " + entry.response.errorText);
      if (entry.done) entry.done(entry.response);
    }
  }
};

HttpSystem::HttpSystem() : impl(std::make_unique<Impl>()) {}

HttpSystem::~HttpSystem() = default;

HttpRequestHandle HttpSystem::PostForm(const std::string& url, const FormFields& fields, HttpCallback done,
                                       const HttpRequestOptions& options) {
  // Ids count up from 1, so none equals the 0 of a default handle.
  const uint64_t id = impl->nextId++;
  impl->Start(id, url, fields, std::move(done), options);
  return {id};
}

void HttpSystem::Cancel(HttpRequestHandle handle) {
  // A running transfer is cut off at once; one that has ended only loses its waiting callback.
  if (auto it = impl->running.find(handle.id); it != impl->running.end()) {
    impl->Remove(*it->second);
    return;
  }
  std::erase_if(impl->finished, [&](const Finished& f) { return f.id == handle.id; });
}

bool HttpSystem::IsActive(HttpRequestHandle handle) const {
  if (impl->running.count(handle.id) != 0) return true;
  return std::any_of(impl->finished.begin(), impl->finished.end(),
                     [&](const Finished& f) { return f.id == handle.id; });
}

size_t HttpSystem::activeCount() const { return impl->running.size() + impl->finished.size(); }

void HttpSystem::BeginFrame() {
  // Deliver runs even with no transfer under way, as requests that failed to start wait in
  // `finished`.
  if (impl->multi && !impl->running.empty()) {
    int stillRunning = 0;
    curl_multi_perform(impl->multi, &stillRunning);
    impl->CollectEnded();
  }
  impl->Deliver();
}
