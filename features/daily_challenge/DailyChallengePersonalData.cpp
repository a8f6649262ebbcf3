/*
 * Looks up month records by date and converts the whole list to and from JSON text. Deserialize
 * collects the months in a separate list and replaces the stored one only at the end, so an early
 * return leaves the months as they were. Its result tells whether everything read cleanly, not
 * whether anything was loaded.
 */
#include "features/daily_challenge/DailyChallengePersonalData.h"

#include "core/PersonalDataTypes.h"
#include "engine/core/Log.h"

// Constructed during static initialization, so the type is registered without a call from
// elsewhere.
static const PersonalDataTypes::Registration<DailyChallengePersonalData> registration;

DailyChallengeMonthProgress& DailyChallengePersonalData::SafeGetProgress(const DateTime& date) {
    for (auto& m : MonthProgresses)
        if (m.IsMatch(date)) return m;
    return MonthProgresses.emplace_back(date);
}

// The pointer refers into the vector, so creating another month can invalidate it.
const DailyChallengeMonthProgress* DailyChallengePersonalData::FindProgress(const DateTime& date) const {
    for (const auto& m : MonthProgresses)
        if (m.IsMatch(date)) return &m;
    return nullptr;
}

int32_t DailyChallengePersonalData::GetTotalWinCount() const {
    int32_t total = 0;
    for (const auto& m : MonthProgresses) total += m.WonCount();
    return total;
}

std::string DailyChallengePersonalData::Serialize() const {
    eng::Json months = eng::Json::array();
    for (const auto& m : MonthProgresses) months.push_back(m.ToJson());
    eng::Json j = eng::Json::object();
    j["month_progresses"] = std::move(months);
    j[KeyVersion] = Version;
    return eng::ToJsonText(j);
}

bool DailyChallengePersonalData::Deserialize(const std::string& text) {
    bool clean = true;
    std::optional<eng::Json> j = ParseRecord(text, Key, clean);
    if (!j) return clean;
    eng::JsonReader r(*j, Key);
    ReadMember(r, KeyVersion, Version, clean);
    // A record without the list counts as clean and keeps the current months; the version has been
    // read by then.
    if (!r.Has("month_progresses")) return clean;
    const eng::Json& months = j->at("month_progresses");
    if (!months.is_array()) {
        eng::Log::Warning("[DailyChallengePersonalData] \"month_progresses\" is not an array, kept");
        return false;
    }
    std::vector<DailyChallengeMonthProgress> read;
    for (size_t i = 0; i < months.size(); ++i) {
        const std::string context = std::string(Key) + ".month_progresses[" + std::to_string(i) + "]";
        auto m = DailyChallengeMonthProgress::FromJson(months[i], context, clean);
        if (!m) continue;
        bool repeated = false;
        // The first record of a month wins: a second 3/2025 is skipped, not merged. This keeps
        // lookups by date unambiguous.
        for (const auto& known : read) repeated = repeated || known.IsMatch(m->Month(), m->Year());
        if (repeated) {
            eng::Log::Warning("[DailyChallengePersonalData] " + context + ": " + std::to_string(m->Month()) + "/" +
                              std::to_string(m->Year()) + " is listed already, skipped");
            clean = false;
            continue;
        }
        read.push_back(std::move(*m));
    }
    // Replaces the list even when some entries were skipped, so false can still come with the
    // readable months loaded.
    MonthProgresses = std::move(read);
    return clean;
}
