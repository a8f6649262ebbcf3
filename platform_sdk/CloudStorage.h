#pragma once
// Text values per player on the storage service: one value per key, at
// <storage base>/newstorage/<app id>/<open id>/<key> (each part percent-
// encoded). Every call runs on the CoroutineRunner and ends in exactly one of
// its callbacks (when given and its owner is alive), on the main thread.
// Nothing is cached; nothing is retried. Open ids and stored values are never
// logged in clear.
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/Routine.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith {

class CloudStorage {
public:
    static constexpr const char* Tag = "[CloudStorage]";
    // The boot routine waits on the cloud load, so it gives up early; a save
    // carries the whole record set and may take longer.
    static constexpr int LoadTimeoutSeconds = 10;
    static constexpr int SaveTimeoutSeconds = 30;
    static inline int loadTimeoutSeconds = LoadTimeoutSeconds;  // tests shorten them
    static inline int saveTimeoutSeconds = SaveTimeoutSeconds;

    struct ApiResponse {
        int errCode = -1;
        std::string errMsg;
        bool hasErrCode = false;  // a reply without one is judged a failure
        void Read(eng::JsonReader& r) {
            hasErrCode = r.Read("errCode", errCode);
            r.Read("errMsg", errMsg);
        }
    };
    template <class T>
    struct LoadResponse : ApiResponse {
        T data{};
        void Read(eng::JsonReader& r) {
            ApiResponse::Read(r);
            r.Read("data", data);
        }
    };

    using Callback = eng::Delegate<void()>;
    using TextCallback = eng::Delegate<void(const std::string&)>;

    // The storage service's base address followed by "/newstorage".
    static std::string BaseUrl();

    static void LoadString(const std::string& key, TextCallback onSuccess, Callback onFail);

    // LoadString, with the text read as JSON into a T. An empty (or null)
    // stored value, which is how a cleared copy reads, gives an empty T; a
    // text that does not read as a T ends in onFail.
    template <class T>
    static void Load(const std::string& key, eng::Delegate<void(const T&)> onSuccess, Callback onFail) {
        Callback fail = onFail;
        LoadString(key,
                   TextCallback(onSuccess.owner(),
                                [onSuccess, fail](const std::string& text) {
                                    T value{};
                                    if (!IsEmptyValue(text)) {
                                        try {
                                            value = JsonExtension::Deserialize<T>(text, "[CloudStorage] value");
                                        } catch (const std::exception& e) {
                                            DevLog::Error(std::string("[CloudStorage] Load failed: ") + e.what());
                                            fail.Run();
                                            return;
                                        }
                                    }
                                    onSuccess.Run(value);
                                }),
                   std::move(onFail));
    }

    static void Save(const std::string& key, const std::string& data, Callback onSuccess = {}, Callback onFail = {});

    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    static void Save(const std::string& key, const T& data, Callback onSuccess = {}, Callback onFail = {}) {
        Save(key, JsonExtension::Serialize(data), std::move(onSuccess), std::move(onFail));
    }

private:
    static bool IsEmptyValue(std::string_view text);
    static eng::Routine LoadRoutine(std::string key, TextCallback onSuccess, Callback onFail);
    static eng::Routine SaveRoutine(std::string key, std::string data, Callback onSuccess, Callback onFail);
};

} // namespace Brelith
