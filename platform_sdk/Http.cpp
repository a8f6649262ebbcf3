/*
 * Runs HTTP requests on libcurl without blocking the game and turns failures into texts for
 * players and logs. StartExchange builds a CurlExchange, which adds its easy handle to the
 * engine's shared multi handle; a PreUpdate system pumps that handle each frame and finishes the
 * transfers that ended. Callers poll IsDone and then read Reply, as GetTexture2D does from its
 * routine. Failures to reach a server are reported by service name, with a warning once per
 * service and a record of which ones are down. Exchanges and the service share ownership of the
 * multi handle, so it outlives every transfer on it.
 */
#include "platform_sdk/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "platform_sdk/EndpointSettings.h"
#include "platform_sdk/Gzip.h"

namespace Brelith {
namespace detail {
namespace {

// The casts to unsigned char matter: isspace on a negative char is undefined, and header bytes can
// be above 0x7f.
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A header line must stay one line: a CR or LF in it would start another.
bool SafeHeader(std::string_view name, std::string_view value) {
    if (name.empty()) return false;
    // A space, a control character or a colon would end the name early or split the line
    // differently on the server.
    for (char c : name)
        if (c <= ' ' || c == ':' || c == 0x7f) return false;
    // A NUL is refused as well, because the line goes to curl as a C string and would be cut
    // there.
    for (char c : value)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

// The method can be put into the request line as given (CURLOPT_CUSTOMREQUEST), so a space or line
// break in it would change that line.
bool SafeMethod(std::string_view method) {
    if (method.empty()) return false;
    for (char c : method)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

// Declared ahead because the two classes refer to each other. Members of CurlExchange that look
// into the multi handle are therefore defined after CurlMulti.
class CurlMulti;

// One transfer, from Setup to Finish or Fail. It must stay at one address while running: curl
// holds pointers to the object, its error buffer and its body, and the multi's live map points to
// it. Destroying it early cancels the transfer through Release.
class CurlExchange final : public HttpExchange {
public:
    // A null multi is allowed only for an exchange that is failed without Setup, which would use
    // it; Release touches it only when the handle was added.
    explicit CurlExchange(std::shared_ptr<CurlMulti> multi) : multi_(std::move(multi)) {}
    ~CurlExchange() override;

    bool IsDone() const override { return done_; }
    const HttpReply& Reply() const override { return reply_; }

    bool Setup(HttpRequest& request);
    // Ends the exchange without a curl result. The status code is left as it was, and waiting
    // callers see IsDone at once.
    void Fail(const std::string& text) {
        reply_.statusMsg = text;
        reply_.error = "Network error: " + text;
        done_ = true;
    }
    void Finish(CURLcode code);
    CURL* easy() const { return easy_; }

private:
    static size_t OnWrite(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    void Release();

    // Keeps the multi handle alive for Release even if the engine and its service are gone before
    // this exchange.
    std::shared_ptr<CurlMulti> multi_;
    std::string url_;
    CURL* easy_ = nullptr;
    // Curl uses this list without copying it, so it may be freed only after the easy handle is
    // cleaned up.
    curl_slist* headers_ = nullptr;
    // True only between a successful add to the multi and Release; it decides whether there is
    // anything to remove there.
    bool added_ = false;
    // The bytes being sent. Curl keeps only a pointer to them, so this must not change while the
    // transfer runs.
    std::string body_;
    char errorText_[CURL_ERROR_SIZE] = {};
    std::string statusLine_;
    // Tells a write error caused by the size limit from any other write error.
    bool tooLarge_ = false;
    bool done_ = false;
    HttpReply reply_;
};

// One multi handle per engine; every transfer of that engine runs on it.
class CurlMulti {
public:
    // A failed init leaves a null handle, which Pump and the destructor both check for.
    CurlMulti() : handle(curl_multi_init()) {}
    ~CurlMulti() {
        if (handle) curl_multi_cleanup(handle);
    }
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    // Moves every transfer on as far as its sockets allow, without blocking,
    // and finishes those that ended.
    void Pump() {
        // With no live transfer the frame costs only this check.
        if (!handle || live.empty()) return;
        int running = 0;
        curl_multi_perform(handle, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(handle, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = live.find(msg->easy_handle);
            if (it == live.end()) continue;
            CurlExchange* ex = it->second;
            // Taken out of the map before Finish, which releases the easy handle. The message
            // belongs to curl and is invalid once that handle is removed, so its result is read as
            // the argument, before Finish runs.
            live.erase(it);
            ex->Finish(msg->data.result);
        }
    }

    CURLM* handle;
    // Running transfers by easy handle, not owned. Release erases the entry, so a destroyed
    // exchange leaves no stale pointer for Pump.
    std::unordered_map<CURL*, CurlExchange*> live;
};

// Per-engine state of the HTTP layer. The system's lambda holds its own share of the multi, so
// pumping does not depend on this object's lifetime.
class HttpClientService final : public eng::EngineService {
public:
    explicit HttpClientService(eng::Engine& engine) : multi(std::make_shared<CurlMulti>()) {
        // Before Update and the routines, so a reply is seen the frame it lands.
        engine.AddSystem(eng::SystemStage::PreUpdate, 50, "[Http] transfers", [m = multi] { m->Pump(); });
    }
    std::shared_ptr<CurlMulti> multi;

    // Services named unreachable in this run (by name), those still down,
    // and the failure texts their callers' lines carry.
    std::set<std::string> warned;
    // Changes both ways, unlike `warned`, which only grows: a service that goes down a second time
    // is marked here again but gets no second warning.
    std::set<std::string> down;
    std::vector<std::string> reasons;
};

// A failure to reach the server at all, as opposed to a reply that went wrong.
bool IsUnreachable(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return true;
    default:
        return false;
    }
}

// A reply came: a service that was down answers again.
void NoteReached(const std::string& url) {
    // Both the engine and the service may be absent, in which case there is nothing to mark. The
    // empty check spares the lookup in the settings while all is well.
    eng::Engine* engine = eng::Engine::TryCurrent();
    HttpClientService* http = engine ? engine->FindService<HttpClientService>() : nullptr;
    if (!http || http->down.empty()) return;
    const std::string name = Http::ServiceOf(url).name;
    if (http->down.erase(name)) eng::Log::Info(std::string(Http::Tag) + " " + name + " answers again");
}

// curl_global_init has to come before other curl calls and should not run twice at the same time;
// call_once gives both.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlExchange::~CurlExchange() { Release(); }

// Runs from Finish and again from the destructor, so each part is cleared once freed. The order is
// fixed: out of the multi first, then the easy handle, and last the header list it pointed to.
void CurlExchange::Release() {
    if (easy_) {
        if (added_) {
            multi_->live.erase(easy_);
            curl_multi_remove_handle(multi_->handle, easy_);
            added_ = false;
        }
        curl_easy_cleanup(easy_);
        easy_ = nullptr;
    }
    if (headers_) {
        curl_slist_free_all(headers_);
        headers_ = nullptr;
    }
}

size_t CurlExchange::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto* ex = static_cast<CurlExchange*>(self);
    size_t n = size * count;
    // The check comes before the append, so the stored body never passes the limit; a reply of
    // exactly MaxReplyBytes is still accepted.
    if (ex->reply_.bytes.size() + n > Http::MaxReplyBytes) {
        ex->tooLarge_ = true;
        return 0;  // ends the transfer with a write error
    }
    ex->reply_.bytes.append(data, n);
    return n;
}

// Curl calls this once per header line, with the line end included and no closing NUL, hence the
// view with an explicit length. "Content-Encoding: gzip\r\n" is split at the colon and trimmed to
// "gzip".
size_t CurlExchange::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* ex = static_cast<CurlExchange*>(self);
    size_t n = size * count;
    std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or an interim reply) starts over.
        ex->statusLine_ = Trim(line);
        ex->reply_.contentEncoding.clear();
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
        if (EqualsNoCase(Trim(line.substr(0, colon)), "Content-Encoding"))
            ex->reply_.contentEncoding = Trim(line.substr(colon + 1));
    }
    // Any other count would make curl abort the transfer.
    return n;
}

// Prepares the easy handle and hands it to the multi; the first bytes move at a later Pump. The
// body may be moved out of the request. On false, Fail has already marked the exchange done, and
// the destructor frees what was made so far.
bool CurlExchange::Setup(HttpRequest& request) {
    url_ = request.url;
    easy_ = curl_easy_init();
    if (!easy_) {
        Fail("cannot create a transfer");
        return false;
    }
    if (!SafeMethod(request.method)) {
        Fail("bad method \"" + request.method + "\"");
        return false;
    }
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    // Keeps curl from using signals for its time-outs, which would interfere with a program that
    // runs several threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
    // A transfer dropped while its host name is still being looked up (the
    // game quitting, a caller gone) does not wait for the lookup to end: a
    // slow name server would hold the exit for its whole time-out.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlExchange::OnWrite);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlExchange::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 10L);
    // Both the first address and every redirect are held to http and https, so a server cannot
    // redirect the transfer to a local file or another protocol.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Zero or a negative time means the default. The limit covers the whole transfer, not just
    // connecting, and is passed in milliseconds: 20 seconds become 20000.
    const long seconds = request.timeoutSeconds > 0 ? request.timeoutSeconds : Http::defaultTimeoutSeconds;
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, seconds * 1000L);

    // Only these two methods carry a body here; one given with another method is not sent.
    const bool sendsBody = request.method == "POST" || request.method == "PUT";
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
        // A refused header is left out with a warning, and the request still goes ahead without
        // it.
        if (!SafeHeader(name, value)) {
            eng::Log::Warning(std::string(Http::Tag) + " header refused (empty name, or a line break inside): " +
                              name);
            continue;
        }
        if (EqualsNoCase(name, "Content-Type")) hasContentType = true;
        // "Name;" is how curl sends a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        // Curl copies the text into the list, so the local line may go out of scope.
        headers_ = curl_slist_append(headers_, line.c_str());
    }
    if (sendsBody && !request.body.empty()) {
        // Short bodies go out as they are even when gzip is asked for. The Content-Encoding header
        // is added only in this branch, so it always matches what body_ holds.
        if (request.gzip && request.body.size() >= Http::MinContentLengthForGzip) {
            body_ = Gzip::Compress(request.body);
            headers_ = curl_slist_append(headers_, "Content-Encoding: gzip");
        } else {
            body_ = std::move(request.body);
        }
    }
    // No curl defaults the caller did not ask for: no form content type, and
    // no wait for "100 Continue" before a large body.
    if (sendsBody && !hasContentType) headers_ = curl_slist_append(headers_, "Content-Type:");
    // A name with a colon and no value tells curl to drop that header, not to send it empty.
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);

    if (request.method == "GET") {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "POST") {
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    } else {
        // Replaces only the method word. For a PUT with a body, the POSTFIELDS options below make
        // curl send it like a POST body, under the name PUT.
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // An empty POST still sets its size to 0 and a body pointer; without them curl would try to
    // read the body from its read callback. An empty PUT is sent without a body.
    if (sendsBody && (request.method == "POST" || !body_.empty())) {
        // The explicit size lets the body contain NUL bytes, as compressed data does; otherwise
        // curl would measure it with strlen.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.data());
    }

    if (curl_multi_add_handle(multi_->handle, easy_) != CURLM_OK) {
        Fail("cannot start the transfer");
        return false;
    }
    // Set only after the add succeeded, so Release never removes a handle that the multi does not
    // hold.
    added_ = true;
    multi_->live[easy_] = this;
    return true;
}

void CurlExchange::Finish(CURLcode code) {
    long status = 0;
    // Stays 0 when no response line arrived, as when the connection failed.
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    reply_.statusCode = status;
    // Tested before the general failure, which would report only a write error and hide the size
    // limit as the cause. The partial body is dropped in both cases.
    if (code == CURLE_WRITE_ERROR && tooLarge_) {
        reply_.bytes.clear();
        reply_.statusMsg = "reply larger than " + std::to_string(Http::MaxReplyBytes) + " bytes";
        reply_.error = "Bad response from server: " + reply_.statusMsg;
    } else if (code != CURLE_OK) {
        reply_.bytes.clear();
        // The buffer has the detailed text, such as the host name, but curl may leave it empty;
        // the general text for the code fills in.
        reply_.statusMsg = errorText_[0] ? std::string(errorText_) : std::string(curl_easy_strerror(code));
        reply_.error = "Network error: " + reply_.statusMsg;
        if (IsUnreachable(code)) Http::ReportUnreachable(url_, reply_.statusMsg);
    } else if (status >= 400) {
        // An error status is a complete reply, not a transfer error: the body is kept and `error`
        // stays unset, so callers must check statusCode as well.
        reply_.statusMsg = statusLine_.empty() ? "HTTP " + std::to_string(status) : statusLine_;
    }
    // Any status proves that the server answered, an error status included.
    if (status > 0) NoteReached(url_);
    done_ = true;
    // Frees the curl side at once; reply_ stays readable for as long as the exchange is held.
    Release();
}

} // namespace

// Never returns null. A request that cannot start comes back as an exchange that is already done
// and carries its error, so callers need only the one path of waiting and reading.
std::shared_ptr<HttpExchange> StartExchange(HttpRequest request) {
    GlobalInit();
    eng::Engine* engine = eng::Engine::TryCurrent();
    if (!engine) {
        auto failed = std::make_shared<CurlExchange>(nullptr);
        failed->Fail("no engine is running");
        return failed;
    }
    if (Http::loggingEnabled)
        DevLog::Log(std::string(Http::Tag) + " Sending web request: [" + request.method + "] " + request.url);
    auto ex = std::make_shared<CurlExchange>(engine->GetService<HttpClientService>().multi);
    // The result can be ignored because Setup records a failure in the exchange itself.
    ex->Setup(request);
    return ex;
}

ReplyText DecodeReplyText(const HttpReply& reply) {
    ReplyText out;
    const std::string& enc = reply.contentEncoding;
    if (EqualsNoCase(enc, "gzip")) {
        const std::string& b = reply.bytes;
        // The first two bytes decide, not the header alone: a body labelled gzip that does not
        // begin with gzip's signature is taken as plain text. The same byte limit holds for the
        // unpacked text, so a small reply cannot grow without bound.
        if (b.size() >= 2 && static_cast<unsigned char>(b[0]) == 0x1f && static_cast<unsigned char>(b[1]) == 0x8b) {
            Gzip::Inflated inflated = Gzip::Decompress(b, Http::MaxReplyBytes);
            if (inflated.error)
                out.error = "Bad response from server: " + *inflated.error;
            else
                out.text = std::move(inflated.bytes);
        } else {
            out.text = b;
        }
    } else if (enc.empty() || EqualsNoCase(enc, "identity")) {
        out.text = reply.bytes;
    }
    return out;
}

void LogResponse(int64_t code, const std::string& text, const std::string& url) {
    DevLog::Log("[Http] response code: " + std::to_string(code) + " data: " + text + " url: " + url);
}

// A line counts when it contains a failure text stored by ReportUnreachable. Empty texts are never
// stored there; one would match every line.
bool IsUnreachableServiceReport(std::string_view line) {
    eng::Engine* engine = eng::Engine::TryCurrent();
    HttpClientService* http = engine ? engine->FindService<HttpClientService>() : nullptr;
    if (!http) return false;
    return std::any_of(http->reasons.begin(), http->reasons.end(),
                       [&](const std::string& reason) { return line.find(reason) != std::string_view::npos; });
}

} // namespace detail

namespace {

// `url` is the address `base` or lies under it.
bool Under(const std::string& url, const std::string& base) {
    if (base.empty() || url.compare(0, base.size(), base) != 0) return false;
    if (url.size() == base.size()) return true;
    const char next = url[base.size()];
    // The character after the base must end a path part. With the base "x/a", "x/a/b" and "x/a?c"
    // lie under it but "x/ab" does not. A base that itself ends in '/' needs no such check.
    return base.back() == '/' || next == '/' || next == '?' || next == '#';
}

// scheme://host[:port] of an address, or the address itself.
std::string Origin(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    const size_t end = url.find_first_of("/?#", scheme + 3);
    return end == std::string::npos ? url : url.substr(0, end);
}

} // namespace

// Picks the configured service whose base address is the longest one containing the url, so a
// service nested under another's address gets its own name. Between equal lengths the first entry
// wins. An unknown address is named by its origin.
Http::ServiceInfo Http::ServiceOf(const std::string& url) {
    const EndpointSettings& e = EndpointSettings::Current();
    struct Entry {
        const std::string* base;
        const char* name;
        const char* instead;
    };
    // Entries point into the current settings and live only for this call. A setting left empty
    // matches nothing, as Under refuses an empty base.
    std::vector<Entry> entries = {
        {&e.shareCountUrl, "the share counter", "share counts are neither reported nor read"},
        {&e.storageServiceBase, "cloud storage", "progress is kept on this device only"},
        {&e.gameServiceBase, "the game service", "no notice is shown and feedback is not sent"},
        {&e.paymentServiceBase, "the payment service", "paid orders are not read"},
        {&e.attributionServiceBase, "the attribution service", "attribution reports are not sent"},
    };
    for (const auto& [group, logStore] : e.logStoreUrls)
        entries.push_back({&logStore, "analytics", "events wait on this device and are sent once it answers"});
    for (const GroupTable* cdn : {&e.aliCdnDomains, &e.volcCdnDomains, &e.cdnDomains})
        for (const auto& [group, base] : *cdn)
            entries.push_back({&base, "remote configuration", "the game keeps the configuration it has"});
    // Points into `entries`, so nothing may be added to the vector from here on.
    const Entry* best = nullptr;
    for (const Entry& entry : entries)
        if (Under(url, *entry.base) && (!best || entry.base->size() > best->base->size())) best = &entry;
    if (best) return {best->name, best->instead};
    return {Origin(url), "the request is given up"};
}

void Http::ReportUnreachable(const std::string& url, const std::string& reason) {
    eng::Engine* engine = eng::Engine::TryCurrent();
    if (!engine) return;
    auto& http = engine->GetService<detail::HttpClientService>();
    // Failure texts repeat (a host that does not resolve says the same each
    // time); a bound keeps changing ones (time-outs count milliseconds) small.
    constexpr size_t kMaxReasons = 64;
    // Stores each distinct text once, up to the bound; IsUnreachableServiceReport searches these.
    if (!reason.empty() && std::find(http.reasons.begin(), http.reasons.end(), reason) == http.reasons.end() &&
        http.reasons.size() < kMaxReasons)
        http.reasons.push_back(reason);
    const ServiceInfo service = ServiceOf(url);
    // Marked down before the early return below, so a repeated outage is still tracked and
    // NoteReached can report the recovery.
    http.down.insert(service.name);
    if (!http.warned.insert(service.name).second) return;
    eng::Log::Warning(std::string(Tag) + " " + service.name + " cannot be reached (" + reason + "): " +
                      service.instead + "; its further failures in this run are logged at debug level");
}

// Works byte by byte, so a UTF-8 character becomes one group per byte. For '/', 0x2F, the high
// half 2 and the low half 15 give "%2F"; a space gives "%20", not "+".
std::string Http::EscapeDataString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Without the cast, a byte above 0x7f could be negative and index outside kHex.
        auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The parameters are taken by value because the routine runs on after the caller's statement has
// ended. The callback gets one response, with either a picture or an error text.
eng::Routine Http::GetTexture2D(std::string url, HttpHeaders headers,
                                eng::Delegate<void(const PictureResponse&)> onComplete) {
    // Noted before the wait, to tell a request made without a callback, which runs to its end,
    // from one whose callback has since lost its owner.
    const bool wanted = static_cast<bool>(onComplete);
    std::shared_ptr<detail::HttpExchange> exchange =
        detail::StartExchange({url, "GET", std::move(headers), {}, false, defaultTimeoutSeconds});
    // Named, not a temporary of the co_await (see Http.h).
    eng::WaitUntil replied{[&] { return exchange->IsDone() || (wanted && !onComplete.Alive()); }};
    co_await replied;
    // Reached undone only when the callback's owner is gone. Leaving drops the exchange, and its
    // destructor cancels the transfer.
    if (!exchange->IsDone()) co_return;

    const detail::HttpReply& reply = exchange->Reply();
    PictureResponse response;
    std::string failure;
    if (reply.error) {
        failure = reply.statusMsg;
    } else if (reply.statusCode >= 400) {
        failure = reply.statusMsg;
    } else {
        std::string why;
        // MaxPicturePixels is handed to the decoder to limit the picture's size, since a small
        // file can describe a huge one.
        std::optional<eng::PixelImage> picture = eng::PixelImage::Decode(reply.bytes, MaxPicturePixels, &why);
        if (picture) {
            response.data = std::move(*picture);
            response.hasData = true;
            if (loggingEnabled)
                DevLog::Log(std::string(Tag) + " Get Texture2D succeeded: " + std::to_string(response.data.width()) +
                            "x" + std::to_string(response.data.height()) + " picture");
        } else {
            failure = why;
        }
    }
    if (!response.hasData) {
        // The code is 0 when no response came, so a failed connection reads "0 - " and curl's
        // text, while a missing picture begins with "404 - ".
        response.error = std::to_string(reply.statusCode) + " - " + failure;
        DevLog::Error("[Http] Request failed: " + *response.error);
    }
    onComplete.Run(response);
}

// Wraps the routine as a task. A failed request completes the task too, with hasData false and the
// error text in the response, so awaiting code must check for it.
eng::Task<Http::PictureResponse> Http::GetTexture2DAsync(std::string url, HttpHeaders headers) {
    eng::TaskSource<PictureResponse> source;
    CoroutineRunnerMb& runner = CoroutineRunner::Runner();
    // The runner is the delegate's owner and also runs the routine, so the request is not given up
    // while the runner lives. The source is captured by value because this function returns before
    // the reply comes.
    eng::Delegate<void(const PictureResponse&)> done(&runner,
                                                     [source](const PictureResponse& r) { source.SetResult(r); });
    runner.StartRoutine(GetTexture2D(std::move(url), std::move(headers), std::move(done)));
    return source.GetTask();
}

} // namespace Brelith
