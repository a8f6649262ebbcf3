#pragma once
// A handle to a class of the Android side, called by static method name as
// the game's bridge calls it on a device. The only class here is the advert
// network's listener class, answered by the simulated network of the current
// engine; any other class, or a method the class does not have, is logged and
// does nothing.
#include <string>
#include <vector>

namespace sdk::adnetwork {

// The advert network's class, in the Android player's package.
inline constexpr const char* kListenerClassName = "com.casetown.player.SDKListener";

class AndroidJavaClass {
public:
    static constexpr const char* Tag = "[AndroidJavaClass]";

    explicit AndroidJavaClass(std::string className);
    const std::string& className() const { return className_; }
    // False when nothing answered (no such class or method).
    bool CallStatic(const std::string& method, const std::vector<int>& args = {}) const;
    // The method's result; `fallback` when nothing answered.
    bool CallStaticBool(const std::string& method, bool fallback = false) const;

private:
    std::string className_;
    bool known_ = false;
};

} // namespace sdk::adnetwork
