#pragma once
// A local HTTP server for tests: bound to 127.0.0.1 on a free port by the
// constructor, stopped by the destructor. It records every request and answers
// by path with what the test sets (404 for a path it knows nothing about).
// Handlers run on the server's threads.
//
//   testsupport::LoopbackServer server;
//   server.Reply("/config.json", {.body = R"({"a":1})"});
//   ... request server.Url("/config.json") ...
//   EXPECT_EQ(server.Requests().at(0).Header("cache-control"), "no-cache");
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace testsupport {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct LoopbackRequest {
    std::string method;
    std::string path;   // as sent, still percent-encoded
    std::string query;  // as sent, without the "?"
    // Grouped by name (the server keeps them in a map); repeats of one name
    // stay in the order they came.
    HeaderList headers;
    // The body as the server read it: a gzip body arrives inflated, and its
    // Content-Length header tells the size on the wire.
    std::string body;

    // The first value of a header (names compare without case); "" when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
    std::vector<std::string> HeaderValues(std::string_view name) const;
};

struct LoopbackReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    HeaderList headers;         // extra ones, e.g. Content-Encoding
    double delaySeconds = 0;    // answer this late
    bool hang = false;          // never answer (until the server stops)
    bool drop = false;          // close the connection mid-reply instead
};

class LoopbackServer {
public:
    using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    // BaseUrl() followed by a path (and query).
    std::string Url(std::string_view pathAndQuery) const;

    // The answer for a path (matched as sent, or percent-decoded), any method.
    void Reply(const std::string& path, LoopbackReply reply);
    void Handle(const std::string& path, Handler handler);
    // For every path no other handler takes.
    void HandleAll(Handler handler);

    std::vector<LoopbackRequest> Requests() const;
    size_t RequestCount() const;
    void ClearRequests();

    // A port on 127.0.0.1 where nothing listens: connecting is refused at once.
    static int ClosedPort();

private:
    LoopbackReply Dispatch(const LoopbackRequest& request, const std::string& decodedPath);
    // Sleeps until `seconds` pass or the server stops; false when it stopped.
    bool Wait(double seconds);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, Handler> handlers_;
    Handler fallback_;
    std::vector<LoopbackRequest> requests_;
};

} // namespace testsupport
