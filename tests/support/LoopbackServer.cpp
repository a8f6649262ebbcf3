/*
 * Turns each HTTP request that arrives into a recorded LoopbackRequest, finds the answer the test
 * set for it and builds the httplib response from that. One lambda serves all six registered
 * methods: it records first, then asks Dispatch for a reply, then applies hang, delay and drop in
 * that order. mutex_ guards the request list, the handler table and the stopping flag, which the
 * test's thread and the server's threads share. The destructor raises the flag and wakes waiting
 * handlers before it stops the server, so a hanging reply does not hold up the join.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace testsupport {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    // The size check must come first: std::equal is given no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, so a char above 127 has to become
               // unsigned first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The longest wait of a hanging reply, so a forgotten one cannot keep a test alive.
constexpr double kLongestHang = 60;

} // namespace

std::string LoopbackRequest::Header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (SameName(k, name)) return v;
    return {};
}

// Tells an absent header from one sent with an empty value; Header() returns "" for both.
bool LoopbackRequest::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); });
}

std::vector<std::string> LoopbackRequest::HeaderValues(std::string_view name) const {
    std::vector<std::string> out;
    for (const auto& [k, v] : headers)
        if (SameName(k, name)) out.push_back(v);
    return out;
}

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    // Loopback never goes through a proxy, whatever the environment says.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    // Clients differ in which spelling they read, so both are set. The change replaces earlier
    // values and holds for the whole process.
    setenv("NO_PROXY", "127.0.0.1,localhost", 1);

    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        LoopbackRequest r;
        r.method = req.method;
        const std::string& target = req.target;
        // "/a%20b?x=1" gives path "/a%20b" and query "x=1". Without a "?", q is npos and substr(0,
        // npos) takes the whole target.
        size_t q = target.find('?');
        r.path = target.substr(0, q);
        r.query = q == std::string::npos ? std::string() : target.substr(q + 1);
        for (const auto& [k, v] : req.headers)
            if (k != "REMOTE_ADDR" && k != "REMOTE_PORT" && k != "LOCAL_ADDR" && k != "LOCAL_PORT")
                r.headers.emplace_back(k, v);
        r.body = req.body;
        {
            // Recording comes before the reply is chosen, so a request that hangs or is dropped
            // still shows in Requests(). The lock ends with this block because Dispatch takes the
            // same mutex, which is not recursive.
            std::lock_guard lock(mutex_);
            requests_.push_back(r);
        }
        LoopbackReply reply = Dispatch(r, req.path);
        if (reply.hang) {
            Wait(kLongestHang);
            res.status = 503;
            return;
        }
        // Wait returns false only when the server is stopping; the configured reply is then given
        // up for a 503.
        if (reply.delaySeconds > 0 && !Wait(reply.delaySeconds)) {
            res.status = 503;
            return;
        }
        res.status = reply.status;
        for (const auto& [k, v] : reply.headers) res.set_header(k, v);
        if (reply.drop) {
            // Promise a body, then end the connection without it.
            res.set_content_provider(
                1000, reply.contentType, [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.set_content(reply.body, reply.contentType);
    };
    // The pattern matches every path, which leaves the choice by path to Dispatch.
    const std::string any = ".*";
    server_->Get(any, handler);
    server_->Post(any, handler);
    server_->Put(any, handler);
    server_->Delete(any, handler);
    server_->Patch(any, handler);
    server_->Options(any, handler);

    // Binding here, not on the thread, means the port is known before the constructor returns. A
    // failure throws before thread_ starts, so no running thread is left to join.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("LoopbackServer: cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Connections are accepted from here on (the socket listens already); wait
    // until the loop runs so that stop() cannot come before it.
    for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the mutex keeps a handler that has just tested it from falling
        // asleep after the notification has passed.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string LoopbackServer::Url(std::string_view pathAndQuery) const { return BaseUrl() + std::string(pathAndQuery); }

void LoopbackServer::Reply(const std::string& path, LoopbackReply reply) {
    Handle(path, [reply](const LoopbackRequest&) { return reply; });
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    // A later registration for the same path replaces the earlier one.
    handlers_[path] = std::move(handler);
}

void LoopbackServer::HandleAll(Handler handler) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(handler);
}

std::vector<LoopbackRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    // The caller gets a copy, which stays valid while server threads append more requests.
    return requests_;
}

size_t LoopbackServer::RequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void LoopbackServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

LoopbackReply LoopbackServer::Dispatch(const LoopbackRequest& request, const std::string& decodedPath) {
    // The handler is copied out under the lock and called after its release, so it may itself call
    // Requests() or Reply() without deadlock.
    Handler h;
    {
        std::lock_guard lock(mutex_);
        auto it = handlers_.find(request.path);
        // The path as sent wins over the decoded one: a request for "/a%20b" tries that key first,
        // then "/a b".
        if (it == handlers_.end()) it = handlers_.find(decodedPath);
        if (it != handlers_.end())
            h = it->second;
        else
            h = fallback_;
    }
    // Calling an empty std::function would throw, so having neither a handler nor a fallback
    // becomes a 404.
    if (!h) return LoopbackReply{.status = 404, .body = "not found"};
    return h(request);
}

bool LoopbackServer::Wait(double seconds) {
    std::unique_lock lock(mutex_);
    // wait_for returns the predicate's value: false after a full wait, true once stopping_ is set.
    // The predicate is also tested before sleeping, so a wait begun during shutdown ends at once.
    return !stopped_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}

int LoopbackServer::ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("LoopbackServer: no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the kernel to pick a free port; getsockname then reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("LoopbackServer: cannot find a free port");
    }
    // Bound but never listening, then closed: the port is free and refuses.
    ::close(fd);
    return ntohs(addr.sin_port);
}

} // namespace testsupport
