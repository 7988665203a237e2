/*
 * Answers HTTP requests on a local port from handlers that tests register, and keeps a record of
 * them. The server's threads and the test's meet in State, whose mutex guards the handlers, the
 * stalled scripts and the requests. The constructor returns once the server runs; the destructor
 * first releases stalled requests, then stops the server.
 */
#include "support/online/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

#include "framework/io/file_names.h"

namespace support {

struct LoopbackServer::State {
  void Serve(const httplib::Request& incoming, httplib::Response& response) {
    const HttpRequest request{incoming.method,
                              incoming.path,
                              {incoming.params.begin(), incoming.params.end()},
                              incoming.body};
    const std::string script(orvo::WithoutFolder(request.path));

    // Held while the handler runs too, so handlers take turns; one that calls On, Stall or
    // Requests of its own server would deadlock.
    std::unique_lock lock(mutex);
    requests.push_back(request);
    // Waiting gives up the mutex, so other scripts are still answered. A later On() does not wake
    // a request that already waits here.
    if (stalled.contains(script)) stopping.wait(lock, [&] { return stopped; });

    const auto handler = handlers.find(script);
    const HttpReply reply =
        handler == handlers.end() ? HttpReply{"", 404} : handler->second(request);
    response.status = reply.status;
    response.set_content(reply.body, "application/octet-stream");
  }

  httplib::Server server;
  std::thread listener;
  int port = 0;

  std::mutex mutex;
  std::condition_variable stopping;
  bool stopped = false;
  std::map<std::string, Handler> handlers;
  std::set<std::string> stalled;
  orvo::Array<HttpRequest> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  State& state = *state_;
  const auto serve = std::bind_front(&State::Serve, &state);
  state.server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
  state.server.set_tcp_nodelay(true).set_keep_alive_max_count(1);
  state.port = state.server.bind_to_any_port("127.0.0.1");
  // The port is known by now, as binding came first. The loop below keeps stop() from coming
  // before the server listens.
  state.listener = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // Set under the mutex, or a request about to wait could miss the wake-up; join() would then
    // never return, as the listener waits for its workers.
    std::lock_guard lock(state_->mutex);
    state_->stopped = true;
  }
  state_->stopping.notify_all();
  state_->server.stop();
  state_->listener.join();
}

std::string LoopbackServer::Url() const {
  return fmt::format("http://127.0.0.1:{}", state_->port);
}

void LoopbackServer::On(const std::string& script, Handler handler) {
  std::lock_guard lock(state_->mutex);
  state_->stalled.erase(script);
  state_->handlers[script] = std::move(handler);
}

void LoopbackServer::On(const std::string& script, HttpReply reply) {
  On(script, [reply = std::move(reply)](const HttpRequest&) { return reply; });
}

void LoopbackServer::Stall(const std::string& script) {
  std::lock_guard lock(state_->mutex);
  state_->stalled.insert(script);
}

void LoopbackServer::Clear() {
  std::lock_guard lock(state_->mutex);
  state_->handlers.clear();
  state_->stalled.clear();
  state_->requests.clear();
}

orvo::Array<HttpRequest> LoopbackServer::Requests(const std::string& script) const {
  std::lock_guard lock(state_->mutex);
  // A copy, so the caller can read it while further requests come in.
  orvo::Array<HttpRequest> matching = state_->requests;
  std::erase_if(matching, [&](const HttpRequest& request) {
    return !script.empty() && orvo::WithoutFolder(request.path) != script;
  });
  return matching;
}

QueryPairs LoopbackServer::ParseQuery(const std::string& query) {
  httplib::Params pairs;
  httplib::detail::parse_query_text(query, pairs);
  return {pairs.begin(), pairs.end()};
}

}  // namespace support
