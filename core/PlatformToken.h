#pragma once
// A per-platform token (an advert network's app token on the game manager's template).
#include <string>

struct PlatformToken {
    std::string AndroidToken;
    std::string IOSToken;

    const std::string& GetToken() const { return AndroidToken; }
    bool HasToken(const std::string& token) const { return token == AndroidToken || token == IOSToken; }
};
