#pragma once
// The layer's HTTP transport. One request, optional headers (sent in order)
// and an optional text body; bodies of MinContentLengthForGzip bytes or more
// are gzip-compressed when asked; gzip replies are inflated here; the reply
// comes back as text or as an object read from its JSON.
//
// Transfers run on libcurl's multi interface, pumped once a frame on the main
// thread, so every callback runs there. Every request has a time-out in real
// seconds (DefaultTimeoutSeconds unless the caller gives one), and a reply is
// refused past MaxReplyBytes, before and after inflating. An HTTP error status
// is not a transport error: the caller judges the status and the payload.
//
// A service that cannot be reached (its name does not resolve, it refuses
// the connection, it does not answer in time) gets one warning per run, naming
// it and what the game does instead; the callers' own lines about it then go
// to the debug level (DevLog), so an offline run does not log an error per
// request. Services are told apart by the layer's addresses (EndpointSettings).
//
//   auto get = Http::Get<eng::Json>(url, {}, {this, [this](const HttpResponse<eng::Json>& r) { ... }}, false, 5);
//   co_await get;
//   eng::Task<HttpResponse<std::string>> task = Http::GetAsync<std::string>(url, Http::HeadersJson);
//   HttpResponse<std::string> r = co_await task;
//
// Build the routine or task in a statement of its own, as above: GCC 12
// destroys the braced temporaries of a co_await expression ({} headers,
// {owner, fn}) twice.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/render/PixelImage.h"
#include "platform_sdk/CoroutineRunner.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith {

// Header names and values, sent in this order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

template <class T>
struct HttpResponse {
    int64_t statusCode = 0;  // 0 when no reply came
    // The client's error text: the connection failure, or the status line of
    // an HTTP error ("HTTP/1.1 404 Not Found"); empty on success.
    std::string statusMsg;
    // Set for a connection failure or an unreadable reply.
    std::optional<std::string> error;
    T data{};
    // data was read from reply bytes (false: no bytes came, or they were unreadable).
    bool hasData = false;
};

namespace detail {

struct HttpRequest {
    std::string url;
    std::string method;
    HttpHeaders headers;
    std::string body;
    bool gzip = false;
    int timeoutSeconds = -1;
};

struct HttpReply {
    int64_t statusCode = 0;
    std::string statusMsg;
    std::optional<std::string> error;
    std::string bytes;
    std::string contentEncoding;
};

// A transfer in flight on the current engine's client; dropping it before it
// is done cancels the transfer.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;
    virtual bool IsDone() const = 0;
    virtual const HttpReply& Reply() const = 0;
};

std::shared_ptr<HttpExchange> StartExchange(HttpRequest request);

struct ReplyText {
    std::string text;
    std::optional<std::string> error;
};
// The reply's text by its Content-Encoding: gzip inflated (plain when the
// magic bytes are missing), none as it came, any other encoding empty.
ReplyText DecodeReplyText(const HttpReply& reply);

void LogResponse(int64_t code, const std::string& text, const std::string& url);

} // namespace detail

class Http {
public:
    static constexpr const char* Tag = "[Http]";
    static constexpr size_t MinContentLengthForGzip = 1000;
    // A request without a time-out of its own (-1, the awaitable forms, the
    // picture download) gives up after this many seconds.
    static constexpr int DefaultTimeoutSeconds = 60;
    static inline int defaultTimeoutSeconds = DefaultTimeoutSeconds;  // tests shorten it
    // Largest reply body taken, as sent and once inflated.
    static constexpr size_t MaxReplyBytes = size_t{4} << 20;
    // Largest picture decoded, in pixels (a small header can promise a huge one).
    static constexpr int64_t MaxPicturePixels = int64_t{4096} * 4096;

    static inline const HttpHeaders HeadersJson = {{"Content-Type", "application/json"}};

    // The service at `url` could not be reached (`reason` is the failure
    // text the caller logs). The transport reports its own connection
    // failures; a caller that gives up on its own clock reports here.
    static void ReportUnreachable(const std::string& url, const std::string& reason);
    // The service's name and what the game does without it, for the warning.
    struct ServiceInfo {
        std::string name;
        std::string instead;
    };
    static ServiceInfo ServiceOf(const std::string& url);

    static void EnableLogging() { loggingEnabled = true; }
    static void DisableLogging() { loggingEnabled = false; }
    static inline bool loggingEnabled = false;

    // Percent-encodes everything but letters, digits and "-_.~" (UTF-8 bytes
    // as %XX), for a query value or a path segment.
    static std::string EscapeDataString(std::string_view text);

    template <class T>
    using OnComplete = eng::Delegate<void(const HttpResponse<T>&)>;

    // ---- routine forms: run the routine (co_await it in yours); the result
    // goes to onComplete, unless its owner is gone by then.

    template <class T>
    static eng::Routine Get(std::string url, HttpHeaders headers, OnComplete<T> onComplete, bool gzip = false,
                            int timeout = -1) {
        return RequestCoroutine<T>(std::move(url), "GET", std::move(headers), {}, std::move(onComplete), gzip, timeout);
    }
    template <class T>
    static eng::Routine Delete(std::string url, HttpHeaders headers, OnComplete<T> onComplete, bool gzip = false,
                               int timeout = -1) {
        return RequestCoroutine<T>(std::move(url), "DELETE", std::move(headers), {}, std::move(onComplete), gzip,
                                   timeout);
    }
    template <class T>
    static eng::Routine Post(std::string url, HttpHeaders headers, std::string body, OnComplete<T> onComplete,
                             bool gzip = false, int timeout = -1) {
        return RequestCoroutine<T>(std::move(url), "POST", std::move(headers), std::move(body), std::move(onComplete),
                                   gzip, timeout);
    }
    template <class T>
    static eng::Routine Put(std::string url, HttpHeaders headers, std::string body, OnComplete<T> onComplete,
                            bool gzip = false, int timeout = -1) {
        return RequestCoroutine<T>(std::move(url), "PUT", std::move(headers), std::move(body), std::move(onComplete),
                                   gzip, timeout);
    }

    // T = std::string: the reply text. Any other T is read from the reply's
    // JSON (eng::Json, a record with Read(JsonReader&), lists, maps); a reply
    // that does not read as one sets error "Bad response from server: " + text.
    template <class T>
    static eng::Routine RequestCoroutine(std::string url, std::string method, HttpHeaders headers, std::string body,
                                         OnComplete<T> onComplete, bool gzip = false, int timeout = -1) {
        const bool wanted = static_cast<bool>(onComplete);
        std::shared_ptr<detail::HttpExchange> exchange = detail::StartExchange(
            {url, method, std::move(headers), std::move(body), gzip, timeout});
        // A caller gone before the reply cancels the transfer.
        // Named, not a temporary of the co_await (see the top of this file).
        eng::WaitUntil replied{[&] { return exchange->IsDone() || (wanted && !onComplete.Alive()); }};
        co_await replied;
        if (!exchange->IsDone()) co_return;

        const detail::HttpReply& reply = exchange->Reply();
        HttpResponse<T> response;
        response.statusCode = reply.statusCode;
        response.statusMsg = reply.statusMsg;
        response.error = reply.error;
        if (!response.error && !reply.bytes.empty()) {
            detail::ReplyText decoded = detail::DecodeReplyText(reply);
            if (loggingEnabled) detail::LogResponse(reply.statusCode, decoded.text, url);
            if (decoded.error) {
                response.error = std::move(decoded.error);
            } else if constexpr (std::is_same_v<T, std::string>) {
                response.data = std::move(decoded.text);
                response.hasData = !response.data.empty();
            } else {
                try {
                    response.data = JsonExtension::Deserialize<T>(decoded.text, "[Http] reply");
                    response.hasData = true;
                } catch (const std::exception& e) {
                    DevLog::Error(e);
                    response.error = "Bad response from server: " + decoded.text;
                }
            }
        } else if (loggingEnabled) {
            detail::LogResponse(reply.statusCode, "", url);
        }
        exchange.reset();
        onComplete.Run(response);
    }

    // ---- awaitable forms, run on the CoroutineRunner, with DefaultTimeoutSeconds.

    template <class T>
    static eng::Task<HttpResponse<T>> GetAsync(std::string url, HttpHeaders headers, bool gzip = false) {
        return RequestAsync<T>(std::move(url), "GET", std::move(headers), {}, gzip);
    }
    template <class T>
    static eng::Task<HttpResponse<T>> DeleteAsync(std::string url, HttpHeaders headers, bool gzip = false) {
        return RequestAsync<T>(std::move(url), "DELETE", std::move(headers), {}, gzip);
    }
    template <class T>
    static eng::Task<HttpResponse<T>> PostAsync(std::string url, HttpHeaders headers, std::string body,
                                                bool gzip = false) {
        return RequestAsync<T>(std::move(url), "POST", std::move(headers), std::move(body), gzip);
    }
    template <class T>
    static eng::Task<HttpResponse<T>> PutAsync(std::string url, HttpHeaders headers, std::string body,
                                               bool gzip = false) {
        return RequestAsync<T>(std::move(url), "PUT", std::move(headers), std::move(body), gzip);
    }
    template <class T>
    static eng::Task<HttpResponse<T>> RequestAsync(std::string url, std::string method, HttpHeaders headers,
                                                   std::string body, bool gzip = false) {
        eng::TaskSource<HttpResponse<T>> source;
        CoroutineRunnerMb& runner = CoroutineRunner::Runner();
        // Lives in the routine, which the runner owns: a runner destroyed
        // mid-request drops the source, and the task reads canceled.
        OnComplete<T> done(&runner, [source](const HttpResponse<T>& r) { source.SetResult(r); });
        runner.StartRoutine(RequestCoroutine<T>(std::move(url), std::move(method), std::move(headers),
                                                std::move(body), std::move(done), gzip, defaultTimeoutSeconds));
        return source.GetTask();
    }

    // ---- picture download: PNG or JPEG, decoded. A failure (connection,
    // HTTP error status, undecodable or oversized picture) sets error to
    // "<status> - <error text>"; statusCode and statusMsg stay unset.

    using PictureResponse = HttpResponse<eng::PixelImage>;
    static eng::Routine GetTexture2D(std::string url, HttpHeaders headers,
                                     eng::Delegate<void(const PictureResponse&)> onComplete);
    static eng::Task<PictureResponse> GetTexture2DAsync(std::string url, HttpHeaders headers);
};

} // namespace Brelith
