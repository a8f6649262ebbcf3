/*
 * Makes random version 4 GUID texts and shortens secret texts for log lines, with WithMasked
 * putting the output of Masked in place of each occurrence.
 */
#include "platform_sdk/Guid.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace Brelith {

std::string NewGuid() {
    std::random_device device;
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 4) {
        uint32_t word = device();
        for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<unsigned char>(word >> (8 * k));
    }
    // Sets the version and variant bits: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF in byte 8.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    // 36 characters and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

std::string Masked(const std::string& secret) {
    if (secret.empty()) return "(empty)";
    // Four characters of a 36-character GUID say which one it is to a tester
    // and nothing to anyone else; shorter texts show none.
    std::string prefix = secret.size() >= 16 ? secret.substr(0, 4) : std::string();
    return prefix + "...(" + std::to_string(secret.size()) + " chars)";
}

std::string WithMasked(std::string text, const std::string& secret) {
    // An empty search text would match everywhere.
    if (secret.empty()) return text;
    const std::string shown = Masked(secret);
    // Resumes after the inserted mask, so a secret that also occurs in the mask's own text cannot
    // loop forever.
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + shown.size()))
        text.replace(at, secret.size(), shown);
    return text;
}

} // namespace Brelith
