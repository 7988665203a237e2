#pragma once

#include <map>

#include "framework/base/prelude.h"

namespace support {

using QueryPairs = std::map<std::string, std::string>;

struct HttpRequest {
  std::string method;
  std::string path;
  QueryPairs query;  // decoded
  std::string body;
};

struct HttpReply {
  std::string body;
  int status = 200;
};

// A real HTTP server on 127.0.0.1. Handlers run on its own threads, one at a time.
class LoopbackServer {
 public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  LoopbackServer();
  ~LoopbackServer();

  // "http://127.0.0.1:port".
  std::string Url() const;
  // Answers the paths whose last part is `script`, in place of an earlier handler. Others get 404.
  void On(const std::string& script, Handler handler);
  void On(const std::string& script, HttpReply reply);
  // Leaves requests for `script` unanswered until the server stops.
  void Stall(const std::string& script);
  // Forgets the handlers and the requests.
  void Clear();

  // Every request so far for `script`, or for any, oldest first.
  orvo::Array<HttpRequest> Requests(const std::string& script = "") const;

  static QueryPairs ParseQuery(const std::string& query);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace support
