/*
 * Posts forms through the engine's HTTP subsystem to servers inside the test process and checks
 * what is sent, what comes back, when and on which thread the callback runs, and how failures are
 * reported. Callbacks arrive while frames are run, so a test pumps frames until its answer is
 * there. Local listeners play the normal server, the one that stays silent, the closed port and
 * the TLS server with an untrusted certificate.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/http/HttpSystem.h"
#include "engine/http/LoopbackService.h"

namespace {

using namespace std::chrono_literals;

class HttpSystemTest : public ::testing::Test {
 protected:
  /// Posts and runs frames until the callback has run; none when it never did.
  std::optional<HttpResponse> PostAndWait(const std::string& url, const FormFields& fields,
                                          const HttpRequestOptions& options = {}) {
    std::optional<HttpResponse> answer;
    http.PostForm(url, fields, [&](const HttpResponse& r) { answer = r; }, options);
    // The pump gives up after five seconds by default, which is less than the default request
    // time-out of 10000 ms. A test that waits for a time-out therefore has to set a shorter one.
    PumpFrames(engine, [&] { return answer.has_value(); });
    return answer;
  }

  // The service is declared last and so is torn down first, stopping its listener thread while the
  // engine still exists.
  Engine engine;
  HttpSystem& http = engine.Subsystem<HttpSystem>();
  LoopbackService service;
};

TEST_F(HttpSystemTest, PostsTheExactFormAndHandsBackStatusAndBody) {
  service.Answer("/form", 200, R"({"ok":true})");
  const auto answer = PostAndWait(service.Url("/form"), {{"code", "A1 B2"}, {"sign", "ab&role=admin"}});
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->received());
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, R"({"ok":true})");
  const auto received = service.Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].body, "code=A1+B2&sign=ab%26role%3Dadmin");
  EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
}

TEST_F(HttpSystemTest, ATypedValueCannotAddOrChangeAField) {
  // A multimap keeps repeated keys, so a second sign field would show up beside the first. The
  // server has decoded the values by then: %41 must arrive as those three characters and not as A,
  // and the plus must not turn into a space.
  std::multimap<std::string, std::string> params;
  service.Post("/form", [&](const httplib::Request& req, httplib::Response& res) {
    params = req.params;
    res.set_content("{}", "application/json");
  });
  ASSERT_TRUE(PostAndWait(service.Url("/form"), {{"gift_code", "X&sign=forged&a=%41+"}, {"sign", "real"}}));
  const std::multimap<std::string, std::string> expected = {{"gift_code", "X&sign=forged&a=%41+"}, {"sign", "real"}};
  EXPECT_EQ(params, expected);
}

TEST_F(HttpSystemTest, CallbackRunsInALaterFrameOnTheMainThread) {
  service.Answer("/form", 200, "done");
  const auto mainThread = std::this_thread::get_id();
  bool called = false;
  std::thread::id calledOn;
  const HttpRequestHandle handle = http.PostForm(service.Url("/form"), {}, [&](const HttpResponse&) {
    called = true;
    calledOn = std::this_thread::get_id();
  });
  // Leaves the local answer time to arrive while no frame runs. The callback must still wait for a
  // frame, and the handle stays active until then.
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(called);
  EXPECT_TRUE(http.IsActive(handle));
  ASSERT_TRUE(PumpFrames(engine, [&] { return called; }));
  EXPECT_EQ(calledOn, mainThread);
  EXPECT_FALSE(http.IsActive(handle));
  EXPECT_EQ(http.activeCount(), 0u);
}

TEST_F(HttpSystemTest, ErrorStatusStillCarriesItsBody) {
  service.Answer("/form", 500, "<html>oops", "text/html");
  const auto answer = PostAndWait(service.Url("/form"), {});
  ASSERT_TRUE(answer);
  // An answer counts as received whatever its status; the error kinds are for requests that got no
  // usable answer.
  EXPECT_TRUE(answer->received());
  EXPECT_EQ(answer->status, 500);
  EXPECT_EQ(answer->body, "<html>oops");
}

TEST_F(HttpSystemTest, NoAnswerEndsAtTheTimeOut) {
  // The system completes the connection from the listen queue, so it is the wait for an answer,
  // not the connect, that uses up the 300 ms.
  SilentListener silent;
  HttpRequestOptions options;
  options.timeoutMs = 300;
  const auto started = std::chrono::steady_clock::now();
  const auto answer = PostAndWait(silent.Url("/form"), {{"a", "1"}}, options);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, HttpError::TimedOut);
  EXPECT_EQ(answer->status, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
  EXPECT_EQ(HttpRequestOptions{}.timeoutMs, 10000);
}

TEST_F(HttpSystemTest, AnswersUpToTheLimitPassAndLargerOnesFail) {
  const size_t limit = HttpRequestOptions{}.maxBodyBytes;
  EXPECT_EQ(limit, 1024u * 1024u);
  service.Answer("/exact", 200, std::string(limit, 'x'));
  // One byte decides: 1048576 bytes pass and 1048577 fail.
  service.Answer("/over", 200, std::string(limit + 1, 'x'));
  // Without a length announced the limit holds while the body streams in.
  service.AnswerChunked("/chunked", limit * 2);

  const auto exact = PostAndWait(service.Url("/exact"), {});
  ASSERT_TRUE(exact);
  EXPECT_TRUE(exact->received());
  EXPECT_EQ(exact->body.size(), limit);
  for (const char* path : {"/over", "/chunked"}) {
    const auto over = PostAndWait(service.Url(path), {});
    ASSERT_TRUE(over) << path;
    EXPECT_EQ(over->error, HttpError::TooLarge) << path;
    // A body over the limit is dropped whole, not handed over cut short.
    EXPECT_TRUE(over->body.empty()) << path;
  }
}

TEST_F(HttpSystemTest, ClosedPortIsANetworkError) {
  std::string url;
  {
    // Supplies a port number that was just in use and refuses connections once this block has
    // closed the socket.
    SilentListener closedSoon;
    url = closedSoon.Url("/form");
  }
  const auto answer = PostAndWait(url, {});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, HttpError::Network);
  EXPECT_FALSE(answer->errorText.empty());
  // The error text must not reveal the address that was asked.
  EXPECT_EQ(answer->errorText.find("127.0.0.1"), std::string::npos);
}

TEST_F(HttpSystemTest, OnlyWebAddressesAreUsed) {
  // Plain http leaves the machine in the clear, so only the loopback address may use it.
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "not an address", "http://example.invalid/x"}) {
    const auto answer = PostAndWait(url, {});
    ASSERT_TRUE(answer) << url;
    EXPECT_EQ(answer->error, HttpError::Network) << url;
    EXPECT_TRUE(answer->body.empty()) << url;
  }
}

TEST_F(HttpSystemTest, RedirectsAreNotFollowed) {
  // A client that followed a 307 would repeat the POST at /target, and the service would then have
  // recorded two requests.
  service.Post("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/target", 307); });
  service.Answer("/target", 200, "elsewhere");
  const auto answer = PostAndWait(service.Url("/moved"), {});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 307);
  EXPECT_EQ(service.Received().size(), 1u);
}

TEST_F(HttpSystemTest, CancelledRequestNeverCallsBack) {
  service.Answer("/form", 200, "late");
  service.Answer("/other", 200, "other");
  bool cancelledCalled = false;
  const HttpRequestHandle handle =
      http.PostForm(service.Url("/form"), {}, [&](const HttpResponse&) { cancelledCalled = true; });
  // No frame has run yet, so the answer cannot have been delivered before the cancel.
  http.Cancel(handle);
  EXPECT_FALSE(http.IsActive(handle));
  ASSERT_TRUE(PostAndWait(service.Url("/other"), {}));
  // The condition never holds, so this runs frames for the full 200 ms, on top of the complete
  // request above, to give a stray callback its chance.
  PumpFrames(engine, [] { return false; }, 200ms);
  EXPECT_FALSE(cancelledCalled);
}

TEST_F(HttpSystemTest, ACallbackMayStartTheNextRequest) {
  service.Answer("/first", 200, "1");
  service.Answer("/second", 200, "2");
  std::string second;
  http.PostForm(service.Url("/first"), {}, [&](const HttpResponse&) {
    // Starts while the first answer is still being delivered, so the subsystem has to accept new
    // requests from inside a callback.
    http.PostForm(service.Url("/second"), {}, [&](const HttpResponse& r) { second = r.body; });
  });
  ASSERT_TRUE(PumpFrames(engine, [&] { return !second.empty(); }));
  EXPECT_EQ(second, "2");
}

/// A certificate for 127.0.0.1 signed by itself, which no trust store vouches for.
struct SelfSignedIdentity {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();

  SelfSignedIdentity() {
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for an hour, so the dates are not what gets the certificate refused.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which makes it self-signed. Signing comes last because
    // the signature covers the fields set before it.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
  }
  ~SelfSignedIdentity() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

TEST_F(HttpSystemTest, UntrustedCertificateIsRefused) {
  SelfSignedIdentity identity;
  httplib::SSLServer secure(identity.cert, identity.key);
  ASSERT_TRUE(secure.is_valid());
  secure.set_keep_alive_max_count(1);
  bool reached = false;
  secure.Post("/form", [&](const httplib::Request&, httplib::Response& res) {
    reached = true;
    res.set_content("{}", "application/json");
  });
  // Binding comes before the thread starts, because the URL below needs the port number.
  const int port = secure.bind_to_any_port("127.0.0.1");
  std::thread listener([&] { secure.listen_after_bind(); });

  const auto answer = PostAndWait("https://127.0.0.1:" + std::to_string(port) + "/form", {{"a", "1"}});
  while (!secure.is_running()) std::this_thread::sleep_for(1ms);
  // Stopping a server that is not yet running could leave the join waiting for ever, hence the
  // wait above. The assertions follow the join: an early return from ASSERT_TRUE with the thread
  // still joinable would terminate the program.
  secure.stop();
  listener.join();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, HttpError::Tls);
  // The connection has to fail before the form is handed to the server.
  EXPECT_FALSE(reached);
}

}  // namespace
