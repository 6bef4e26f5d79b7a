#pragma once
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"

/// Test services on 127.0.0.1 at a free port; nothing in the tests reaches further. Proxies
/// from the environment are switched off so that a request cannot leave the machine.
inline void KeepRequestsOnLoopback() {
  setenv("no_proxy", "*", 1);
  setenv("NO_PROXY", "*", 1);
}

/// One received request, as the fake service saw it.
struct ReceivedRequest {
  std::string path;
  std::string contentType;
  std::string body;
};

/// A fake web service: answers POSTs to the paths given with the handlers given and records
/// every request.
class LoopbackService {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  LoopbackService() {
    KeepRequestsOnLoopback();
    server.set_keep_alive_max_count(1);  // close after each answer, so that stopping is quick
    port = server.bind_to_any_port("127.0.0.1");
    listener = std::thread([this] { server.listen_after_bind(); });
  }
  ~LoopbackService() {
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server.stop();
    listener.join();
  }
  LoopbackService(const LoopbackService&) = delete;
  LoopbackService& operator=(const LoopbackService&) = delete;

  void Post(const std::string& path, Handler handler) {
    server.Post(path, [this, handler](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(mutex);
        received.push_back({req.path, req.get_header_value("Content-Type"), req.body});
      }
      handler(req, res);
    });
  }
  /// Answers every POST to `path` with `status` and `body`.
  void Answer(const std::string& path, int status, std::string body, std::string type = "application/json") {
    Post(path, [status, body, type](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, type.c_str());
    });
  }

  /// Answers every POST to `path` with `bytes` bytes sent in chunks, without a length.
  void AnswerChunked(const std::string& path, size_t bytes) {
    Post(path, [bytes](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [bytes](size_t offset, httplib::DataSink& sink) {
        const std::string chunk(64 * 1024, 'y');
        if (offset >= bytes) {
          sink.done();
          return true;
        }
        return sink.write(chunk.data(), chunk.size());
      });
    });
  }

  std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  std::vector<ReceivedRequest> Received() {
    std::lock_guard lock(mutex);
    return received;
  }

 private:
  httplib::Server server;
  int port = 0;
  std::thread listener;
  std::mutex mutex;
  std::vector<ReceivedRequest> received;
};

/// A port on 127.0.0.1 that takes connections and never answers.
class SilentListener {
 public:
  SilentListener() {
    KeepRequestsOnLoopback();
    socketFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(socketFd, 4);
    socklen_t length = sizeof address;
    getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
  }
  ~SilentListener() { close(socketFd); }
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;

  std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

 private:
  int socketFd = -1;
  int port = 0;
};

/// Runs frames until `done` holds or `limit` of wall time has passed; false on the limit.
inline bool PumpFrames(Engine& engine, const std::function<bool()>& done,
                       std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine.Frame(1.0 / 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
