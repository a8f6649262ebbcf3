#pragma once
// Tolerant readers for the members of the town record. The record's own
// writer gives strings, numbers and true/false; copies written elsewhere may
// hold 1/0 for a flag, a number in a string, or null for a text. Those read
// as meant, with a warning; a value that cannot mean anything logs and keeps
// the default, and marks the text as not read whole. Nothing here throws.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace TownRecordJson {

// A string; null reads as the empty text.
void ReadText(const eng::Json& obj, std::string_view key, std::string& out, const std::string& context, bool& clean);
// An integer, or an integer written as a string. With `atLeastZero`, a
// negative value reads as 0.
void ReadInt(const eng::Json& obj, std::string_view key, int32_t& out, bool atLeastZero, const std::string& context,
             bool& clean);
// true/false, or 1/0 and their strings; null reads as false.
void ReadFlag(const eng::Json& obj, std::string_view key, bool& out, const std::string& context, bool& clean);
// The array under the key, or null (logged, `clean` false) when the member is not one.
const eng::Json* ArrayMember(const eng::Json& obj, std::string_view key, const std::string& context, bool& clean);

} // namespace TownRecordJson
