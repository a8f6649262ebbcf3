#pragma once
// Static calls on the advert network's Android class, by method name. The
// class handle is made on the first call. With the bridge's editor behaviour
// on, calls only log, as there is no Android side.
#include <optional>
#include <string>

#include "sdk/adnetwork/AndroidJavaClass.h"

namespace Brelith {

class HNUnionCallAndroid {
public:
    static constexpr const char* Tag = "[HNUnionCallAndroid]";

    static HNUnionCallAndroid& Instance();

    void CallStatic(const std::string& method);
    void CallStatic(const std::string& method, int argument);
    bool CallStaticBool(const std::string& method, bool fallback);

    static void Reset();

private:
    sdk::adnetwork::AndroidJavaClass& Class();
    std::optional<sdk::adnetwork::AndroidJavaClass> class_;
};

} // namespace Brelith
