#pragma once
// What the advert network's Android side talks to: a scene object, found by
// name when a message is sent, whose receiver takes the message by method
// name with one text argument. A message for a method the receiver does not
// have is the receiver's to log.
#include <string>

namespace sdk::adnetwork {

class NativeMessageReceiver {
public:
    virtual ~NativeMessageReceiver() = default;
    virtual void ReceiveNativeMessage(const std::string& method, const std::string& argument) = 0;
};

} // namespace sdk::adnetwork
