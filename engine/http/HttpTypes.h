#pragma once
#include <cstddef>
#include <string>
#include <vector>

/// One field of a form post; fields are sent in the order given.
struct FormField {
  std::string name;
  std::string value;
};
using FormFields = std::vector<FormField>;

/// Why a request ended without a complete answer.
enum class HttpError {
  None,      ///< an answer arrived (whatever its status)
  TimedOut,  ///< no complete answer within the time-out
  TooLarge,  ///< the answer went over the size limit
  Tls,       ///< the secure connection failed, for example on a certificate that does not verify
  Network,   ///< no connection, a broken one, or a request that could not be started
};

/// Limits of one request.
struct HttpRequestOptions {
  long timeoutMs = 10000;            ///< the whole request, connection included
  size_t maxBodyBytes = 1024 * 1024;  ///< the longest answer body accepted
};

/// How a request ended: the HTTP status and body when an answer arrived, else the error.
struct HttpResponse {
  long status = 0;        ///< 0 without an answer
  std::string body;       ///< empty without an answer
  HttpError error = HttpError::None;
  std::string errorText;  ///< a short reason, empty without an error; never holds the address

  bool received() const { return error == HttpError::None; }
};
