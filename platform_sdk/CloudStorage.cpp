/*
 * Turns a key into a request address from the app id and open id, sends it from a routine on the
 * shared runner and sorts the reply into success or failure. LoadString and Save only start
 * LoadRoutine and SaveRoutine, which follow the same path: resolve the address, send, wait, then
 * judge what came back. The response callback copies the reply into a shared object that the
 * routine reads after the wait. While either id is still empty, a call fails without sending
 * anything.
 */
#include "platform_sdk/CloudStorage.h"

#include <cctype>
#include <memory>

#include "platform_sdk/BR.h"
#include "platform_sdk/CoroutineRunner.h"
#include "platform_sdk/Http.h"

namespace Brelith {
namespace {

// An id as logs may show it: a short prefix and its length.
std::string Masked(const std::string& id) {
    // A four-character prefix would give away half or more of an id this short, so only its length
    // is shown. A 28-character id starting with "oAbC" reads "oAbC...(28 chars)".
    if (id.size() <= 8) return "(" + std::to_string(id.size()) + " chars)";
    return id.substr(0, 4) + "...(" + std::to_string(id.size()) + " chars)";
}

struct Address {
    std::string url;     // what is requested
    std::string shown;   // what is logged
};

// Empty when the app id or open id is not known yet.
std::optional<Address> AddressOf(const std::string& key) {
    const std::string appId = BR::AppId();
    const std::string openId = BR::OpenId();
    if (appId.empty() || openId.empty()) return std::nullopt;
    // Each part is escaped on its own before the joining slashes are added; escaping the finished
    // path would encode those slashes too.
    const std::string head = CloudStorage::BaseUrl() + "/" + Http::EscapeDataString(appId) + "/";
    const std::string tail = "/" + Http::EscapeDataString(key);
    return Address{head + Http::EscapeDataString(openId) + tail, head + Masked(openId) + tail};
}

const char* kNoIdentity = "no app id or open id yet";

} // namespace

std::string CloudStorage::BaseUrl() { return BR::StorageServiceBase() + "/newstorage"; }

// Compares what is left after trimming: "" and " null " count as empty, while "{}" does not and
// goes on to the JSON reader.
bool CloudStorage::IsEmptyValue(std::string_view text) {
    // The cast to unsigned char matters for UTF-8 text, because isspace is undefined for negative
    // values.
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return b == e || text.substr(b, e - b) == "null";
}

void CloudStorage::LoadString(const std::string& key, TextCallback onSuccess, Callback onFail) {
    CoroutineRunner::StartCoroutine(LoadRoutine(key, std::move(onSuccess), std::move(onFail)));
}

void CloudStorage::Save(const std::string& key, const std::string& data, Callback onSuccess, Callback onFail) {
    CoroutineRunner::StartCoroutine(SaveRoutine(key, data, std::move(onSuccess), std::move(onFail)));
}

// The parameters are taken by value so that the coroutine frame owns them; a reference to the
// caller's key could dangle once the routine is suspended.
eng::Routine CloudStorage::LoadRoutine(std::string key, TextCallback onSuccess, Callback onFail) {
    DevLog::Log("[CloudStorage] Load: " + BR::AppId() + " " + Masked(BR::OpenId()));
    std::optional<Address> address = AddressOf(key);
    if (!address) {
        DevLog::Error(std::string("[CloudStorage] Load failed: ") + kNoIdentity);
        onFail.Run();
        co_return;
    }
    // Shared between this frame and the callback, so a late reply still has somewhere to go if the
    // routine is stopped first.
    auto reply = std::make_shared<HttpResponse<std::string>>();
    // Named, not a temporary of the co_await (see Http.h).
    eng::Routine request = Http::Get<std::string>(
        address->url, {}, {&CoroutineRunner::Runner(), [reply](const HttpResponse<std::string>& r) { *reply = r; }},
        false, loadTimeoutSeconds);
    co_await request;

    std::string failure;
    if (reply->error) {
        // A connection failure, or a reply that could not be decoded: the
        // latter has no status line to tell.
        failure = *reply->error;
    } else if (reply->statusCode >= 200 && reply->statusCode < 300) {
        // The body is fetched as plain text and parsed only after a 2xx status, so a 404 with an
        // HTML page is reported by its status and not as bad JSON.
        LoadResponse<std::string> parsed;
        try {
            parsed = JsonExtension::Deserialize<LoadResponse<std::string>>(reply->data, "[CloudStorage] reply");
        } catch (const std::exception& e) {
            // The fixed prefix keeps failure non-empty even for an empty what(), which the check
            // below relies on.
            failure = std::string("unreadable reply: ") + e.what();
        }
        if (failure.empty()) {
            if (parsed.hasErrCode && parsed.errCode == 0) {
                DevLog::Log("[CloudStorage] Load succeeded.");
                onSuccess.Run(parsed.data);
                co_return;
            }
            if (!parsed.hasErrCode)
                failure = "reply without errCode";
            else
                failure = parsed.errMsg.empty() ? "errCode " + std::to_string(parsed.errCode) : parsed.errMsg;
        }
    } else {
        failure = reply->statusMsg.empty() ? "HTTP " + std::to_string(reply->statusCode) : reply->statusMsg;
    }
    // Success has already returned, so whatever gets here is a failure with its reason set.
    DevLog::Error("[CloudStorage] Load failed: " + failure);
    onFail.Run();
}

// Unlike a load, a save is judged by the errCode in the body; the HTTP status only appears in a
// log message.
eng::Routine CloudStorage::SaveRoutine(std::string key, std::string data, Callback onSuccess, Callback onFail) {
    std::optional<Address> address = AddressOf(key);
    if (!address) {
        DevLog::Error(std::string(Tag) + " Save failed: " + kNoIdentity);
        onFail.Run();
        co_return;
    }
    // The size has to be read here, before the data is moved into the request.
    DevLog::Log(std::string(Tag) + " Save\nURL: " + address->shown + "\nPayload: " + std::to_string(data.size()) +
                " bytes");
    auto reply = std::make_shared<HttpResponse<ApiResponse>>();
    eng::Routine request = Http::Post<ApiResponse>(
        address->url, Http::HeadersJson, std::move(data),
        {&CoroutineRunner::Runner(), [reply](const HttpResponse<ApiResponse>& r) { *reply = r; }}, true,
        saveTimeoutSeconds);
    co_await request;

    if (reply->error) {
        DevLog::Error(std::string(Tag) + " Save failed: " + *reply->error);
        onFail.Run();
    } else if (!reply->hasData || !reply->data.hasErrCode) {
        // Nothing to judge the save by: it is not known to have landed.
        DevLog::Error(std::string(Tag) + " Save failed: reply without errCode (HTTP " +
                      std::to_string(reply->statusCode) + ")");
        onFail.Run();
    } else if (reply->data.errCode != 0) {
        DevLog::Error("[CloudStorage] Save failed: " + std::to_string(reply->data.errCode) + "-" +
                      reply->data.errMsg);
        onFail.Run();
    } else {
        DevLog::Log("[CloudStorage] Save succeeded.");
        onSuccess.Run();
    }
}

} // namespace Brelith
