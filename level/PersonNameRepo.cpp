/*
 * Reads a JSON name repository, draws distinct names from its two lists, and refills one list from
 * a column of comma-separated text. Loading goes from asset text through RepoValues into a shared
 * object handed out as const, so drawing cannot alter it. The per-sex draws and the combined draw
 * end in the static GetPersonNames, which handles exclusions, repeats and shortages in one place.
 * A refill goes from LoadNamesFromCsvFile through LoadNamesFromCsv to ReadCsvColumn, and the load
 * source must be set before it, because that picks both column and list.
 */
#include "level/PersonNameRepo.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "level/SeededDraws.h"

namespace {

// Holding place for the parsed fields: a text that fails to read is dropped here and no
// half-filled repository comes out. The keys are the ones ToJson writes, so a renamed key must
// change in both places.
struct RepoValues {
    std::vector<std::string> _maleNames;
    std::vector<std::string> _femaleNames;
    Sex _loadSex = Sex::Male;
    int32_t _loadColumIndex = 0;
    std::string _csvFile;
    void Read(eng::JsonReader& r) {
        r.Read("_maleNames", _maleNames);
        r.Read("_femaleNames", _femaleNames);
        r.Read("_loadSex", _loadSex);
        r.Read("_loadColumIndex", _loadColumIndex);
        r.Read("_csvFile", _csvFile);
    }
};

// Narrows the half-open range [b, e) from both ends: "  Al " ends with b = 2 and e = 4. For an
// all-blank text b reaches e and the result is empty. Line breaks are kept.
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return std::string(s.substr(b, e - b));
}

const char* SexName(Sex sex) { return sex == Sex::Female ? "female" : "male"; }

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Takes five draws per call, so a fallback that is later rejected still advances the caller's
// random source.
std::string FallbackName(eng::Random& random) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name;
    for (int i = 0; i < 5; ++i) name += kHex[random.Range(0, 16)];
    return name;
}

} // namespace

std::shared_ptr<const PersonNameRepo> PersonNameRepo::Load(std::string_view name) {
    const std::string path = PathOf(name);
    auto text = eng::Assets::ReadText(path);
    if (!text) {
        eng::Log::Error("[PersonNameRepo] " + path + " not found");
        return nullptr;
    }
    return FromText(*text, path);
}

std::shared_ptr<const PersonNameRepo> PersonNameRepo::FromText(std::string_view jsonText, std::string_view context) {
    RepoValues values;
    if (!eng::ReadJsonText(jsonText, values, context, eng::LogLevel::Warning)) {
        eng::Log::Error("[PersonNameRepo] " + std::string(context) + " is not a name repository");
        return nullptr;
    }
    auto repo = std::make_shared<PersonNameRepo>(std::move(values._maleNames), std::move(values._femaleNames));
    // Set while the object is still mutable; the return turns it into a pointer to const.
    repo->SetLoadSource(values._loadSex, values._loadColumIndex, std::move(values._csvFile));
    return repo;
}

// One pass over the bytes, collecting every cell but keeping just those of the wanted column. For
// the rows Al, Bo and "C,d",Eve, column 0 gives Al and C,d while column 1 gives Bo and Eve.
std::vector<std::string> PersonNameRepo::ReadCsvColumn(std::string_view csv, int32_t columnIndex) {
    std::vector<std::string> out;
    if (columnIndex < 0) return out;
    // Must go before the scan: the three mark bytes would otherwise join the first cell, and a
    // quote after them would no longer open a quoted cell.
    if (csv.starts_with("\xEF\xBB\xBF")) csv.remove_prefix(3);
    std::string cell;
    bool quoted = false;   // inside a quoted cell
    // Stays set after the closing quote until the cell ends, so the cell keeps its inner blanks
    // and ignores trailing text.
    bool wasQuoted = false;
    int32_t column = 0;
    auto endCell = [&] {
        if (column == columnIndex) {
            std::string name = wasQuoted ? cell : Trim(cell);
            if (!name.empty()) out.push_back(std::move(name));
        }
        cell.clear();
        wasQuoted = false;
        // Counts unwanted and empty cells too, or later cells would shift to the wrong column.
        ++column;
    };
    for (size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < csv.size() && csv[i + 1] == '"') {
                // A doubled quote stands for one quote character; skipping the second keeps it
                // from closing the cell.
                cell += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && Trim(cell).empty()) {
            // Reached when just blanks precede the quote; they are dropped. A quote after other
            // text, as in a"b, is an ordinary character.
            cell.clear();
            quoted = wasQuoted = true;
        } else if (c == ',') {
            endCell();
        } else if (c == '\n' || c == '\r') {
            // CRLF is taken as a single row end.
            if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
            endCell();
            column = 0;
        } else if (!wasQuoted) {
            cell += c;  // text after a closing quote is dropped
        }
    }
    // Ends a last row that has no line break; column > 0 covers a text ending in a comma. After a
    // final line break all three tests are false and no extra cell is made.
    if (!cell.empty() || wasQuoted || column > 0) endCell();
    return out;
}

// Collects the new names aside and replaces the list at the very end, so each failing path leaves
// the old names in place.
int PersonNameRepo::LoadNamesFromCsv(std::string_view csvText, std::string_view context) {
    const std::string where = "[PersonNameRepo] " + std::string(context) + ": ";
    if (_loadColumIndex < 0) {
        eng::Log::Error(where + "column " + std::to_string(_loadColumIndex) + " does not exist; the names stay");
        return -1;
    }
    std::vector<std::string> names;
    int repeated = 0;
    for (std::string& name : ReadCsvColumn(csvText, _loadColumIndex)) {
        if (Contains(names, name)) {
            // Counts the extra occurrences: Al, Bo, Al, Al gives two names and a count of 2.
            ++repeated;
            continue;
        }
        names.push_back(std::move(name));
    }
    if (names.empty()) {
        eng::Log::Error(where + "column " + std::to_string(_loadColumIndex) + " holds no name; the " +
                        SexName(_loadSex) + " names stay");
        return -1;
    }
    if (repeated > 0)
        eng::Log::Warning(where + std::to_string(repeated) + " repeated name(s) in column " +
                          std::to_string(_loadColumIndex) + " taken once");
    std::vector<std::string>& list = _loadSex == Sex::Female ? _femaleNames : _maleNames;
    // From here on the code reads list, since names has been moved from.
    list = std::move(names);
    eng::Log::Info(where + std::to_string(list.size()) + " " + SexName(_loadSex) + " names from column " +
                   std::to_string(_loadColumIndex));
    return static_cast<int>(list.size());
}

int PersonNameRepo::LoadNamesFromCsvFile() {
    if (_csvFile.empty()) {
        eng::Log::Error("[PersonNameRepo] no _csvFile to load names from");
        return -1;
    }
    auto text = eng::Assets::ReadText(_csvFile);
    if (!text) {
        eng::Log::Error("[PersonNameRepo] " + _csvFile + " not found; the names stay");
        return -1;
    }
    return LoadNamesFromCsv(*text, _csvFile);
}

eng::Json PersonNameRepo::ToJson() const {
    eng::Json j;
    j["_maleNames"] = _maleNames;
    j["_femaleNames"] = _femaleNames;
    j["_loadSex"] = static_cast<int32_t>(_loadSex);
    j["_loadColumIndex"] = _loadColumIndex;
    j["_csvFile"] = _csvFile;
    return j;
}

std::vector<std::string> PersonNameRepo::GetMaleNames(int count, const std::vector<std::string>& excludeNames,
                                                      eng::Random& random) const {
    return GetPersonNames(_maleNames, count, excludeNames, random);
}

std::vector<std::string> PersonNameRepo::GetFemaleNames(int count, const std::vector<std::string>& excludeNames,
                                                        eng::Random& random) const {
    return GetPersonNames(_femaleNames, count, excludeNames, random);
}

std::vector<std::string> PersonNameRepo::GetPersonNames(int maleCount, int femaleCount,
                                                        const std::vector<std::string>& maleExclude,
                                                        const std::vector<std::string>& femaleExclude,
                                                        eng::Random& random) const {
    // Both draws use the same random source, so swapping them would change the names a given seed
    // yields. Names are distinct within each draw, not across the two.
    std::vector<std::string> out = GetMaleNames(maleCount, maleExclude, random);
    std::vector<std::string> female = GetFemaleNames(femaleCount, femaleExclude, random);
    out.insert(out.end(), female.begin(), female.end());
    return out;
}

std::vector<std::string> PersonNameRepo::GetPersonNames(const std::vector<std::string>& availableNames, int count,
                                                        const std::vector<std::string>& excludeNames,
                                                        eng::Random& random) {
    // Returns before touching the random source, so asking for no names leaves later draws
    // unchanged.
    if (count == 0) return {};
    if (count < 0) {
        eng::Log::Error("[PersonNameRepo] cannot draw " + std::to_string(count) + " names");
        return {};
    }
    // A, B, A, C with B excluded leaves A, C: a count of 2 is served from the list, a count of 3
    // takes the fallback path.
    std::vector<std::string> candidates;
    for (const std::string& name : availableNames)
        if (!Contains(excludeNames, name) && !Contains(candidates, name)) candidates.push_back(name);
    if (static_cast<int>(candidates.size()) >= count) {
        std::vector<std::string> shuffled = SeededDraws::Shuffle(candidates, random);
        shuffled.resize(static_cast<size_t>(count));
        return shuffled;
    }
    eng::Log::Error("Not enough candidate name available! Need: " + std::to_string(count) +
                    ", Available: " + std::to_string(candidates.size()));
    // Fallbacks stay distinct from each other and from every name in use.
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(count));
    // Loops on the names accepted, not on the attempts, since a clashing name is thrown away. Real
    // candidates are not mixed in: needing 3 with 2 available generates all 3.
    while (static_cast<int>(out.size()) < count) {
        std::string name = FallbackName(random);
        if (!Contains(out, name) && !Contains(excludeNames, name) && !Contains(availableNames, name))
            out.push_back(std::move(name));
    }
    return out;
}
