#pragma once
// The base of every stored player record. A record is a plain value: the store
// (PersonalDataManager) owns one instance per type, counts Version up before
// each save and writes Serialize() under FileName(). Deserialize never has
// side effects, so a cloud copy can be read, judged and thrown away.
//
// A record type plugs into the store by naming itself (its full type name, for
// the cloud copy) and registering once in its own source file:
//
//     class EnergyPersonalData : public BasePersonalData {
//     public:
//         static constexpr std::string_view TypeFullName = "EnergyPersonalData";
//         ...
//     };
//     // EnergyPersonalData.cpp
//     static const PersonalDataTypes::Registration<EnergyPersonalData> registration;
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

class BasePersonalData {
public:
    // The JSON key of Version for the records that write their own JSON.
    static constexpr const char* KeyVersion = "version";

    int32_t Version = 1;

    // The version a save writes: one more, saturating at the top of the range.
    // A negative version wrapped past the top in an older build, so it saves
    // as the top as well.
    static constexpr int32_t NextVersion(int32_t version) {
        return version < 0 || version == INT32_MAX ? INT32_MAX : version + 1;
    }

    virtual ~BasePersonalData() = default;

    // The record's stored-preference key.
    virtual std::string FileName() const = 0;
    virtual std::string Serialize() const = 0;
    // Fills the record from its text, member by member: what is missing keeps
    // its value, what is wrong-typed keeps its value and logs. False when the
    // text was not read whole (not JSON, or a member was unusable), so the
    // store can keep the text aside instead of overwriting it. "null" reads as
    // nothing and leaves the record as it was.
    virtual bool Deserialize(const std::string& text) = 0;

    // Called once this instance holds the live record of its type: after the
    // local load, and after a cloud copy replaced it. Side effects of a record
    // (telling other parts of the game) belong here, never in Deserialize.
    virtual void OnLoaded() {}

protected:
    BasePersonalData() = default;
    BasePersonalData(const BasePersonalData&) = default;
    BasePersonalData& operator=(const BasePersonalData&) = default;

    // The parsed object of a record text for Deserialize: nullopt for "null"
    // (nothing to read, `clean` stays true) and for what is not a JSON object
    // (`clean` becomes false, with a warning naming `context`).
    static std::optional<eng::Json> ParseRecord(const std::string& text, std::string_view context, bool& clean);
    // Reads one member into `out` when present; a wrong-typed member keeps
    // `out`, logs and clears `clean`. True when read.
    template <class T>
    static bool ReadMember(eng::JsonReader& r, std::string_view key, T& out, bool& clean) {
        if (!r.Has(key)) return false;
        if (r.Read(key, out)) return true;
        clean = false;
        return false;
    }
};
