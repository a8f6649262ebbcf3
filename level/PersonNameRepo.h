#pragma once
// The person-name repository: one list of male and one of female first
// names, and distinct random draws from them that leave out names in use.
// A list that cannot supply enough names logs the shortage and hands out
// fallback names (5 lowercase hexadecimal digits), so a caller always gets
// as many names as it asked for. Its file is assets/names/<name>.json with
// the repository's field names. Draws use the caller's random source.
//
// Authoring: `_csvFile` (a text asset), `_loadColumIndex` and `_loadSex` say
// which column of a comma-separated text fills which list; the offline tool
// `fill_names` (tools/names/) runs LoadNamesFromCsvFile and writes the file
// back. Play never reads them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Random.h"

// Which list an authoring load fills; people themselves carry a Gender.
enum class Sex : int32_t { Male = 0, Female = 1 };
constexpr bool JsonEnumValid(Sex v) { return v == Sex::Male || v == Sex::Female; }

class PersonNameRepo {
public:
    static constexpr std::string_view DefaultName = "PersonNameRepo";
    static std::string PathOf(std::string_view name) { return "names/" + std::string(name) + ".json"; }
    // assets/names/<name>.json; null (with an error line) when missing or broken.
    static std::shared_ptr<const PersonNameRepo> Load(std::string_view name = DefaultName);
    static std::shared_ptr<const PersonNameRepo> FromText(std::string_view jsonText, std::string_view context);

    PersonNameRepo() = default;
    PersonNameRepo(std::vector<std::string> maleNames, std::vector<std::string> femaleNames)
        : _maleNames(std::move(maleNames)), _femaleNames(std::move(femaleNames)) {}

    const std::vector<std::string>& MaleNames() const { return _maleNames; }
    const std::vector<std::string>& FemaleNames() const { return _femaleNames; }

    std::vector<std::string> GetMaleNames(int count, const std::vector<std::string>& excludeNames,
                                          eng::Random& random) const;
    std::vector<std::string> GetFemaleNames(int count, const std::vector<std::string>& excludeNames,
                                            eng::Random& random) const;
    // The male draw followed by the female draw.
    std::vector<std::string> GetPersonNames(int maleCount, int femaleCount, const std::vector<std::string>& maleExclude,
                                            const std::vector<std::string>& femaleExclude, eng::Random& random) const;
    // `count` distinct names of the list, none excluded, in random order. A
    // list repeating a name offers it once. On a shortage: the logged line
    // and `count` distinct fallback names instead; a negative count gives
    // none, logged too.
    static std::vector<std::string> GetPersonNames(const std::vector<std::string>& availableNames, int count,
                                                   const std::vector<std::string>& excludeNames, eng::Random& random);

    // ---- authoring ----
    Sex LoadSex() const { return _loadSex; }
    int32_t LoadColumIndex() const { return _loadColumIndex; }
    const std::string& CsvFile() const { return _csvFile; }
    void SetLoadSource(Sex sex, int32_t columnIndex, std::string csvFile) {
        _loadSex = sex;
        _loadColumIndex = columnIndex;
        _csvFile = std::move(csvFile);
    }
    // The cells of one column (0 the first) of a comma-separated text, in row
    // order: quoted cells may hold commas, line breaks and doubled quotes;
    // unquoted ones are trimmed; a leading byte-order mark and CRLF or CR line
    // ends are fine. Empty cells and rows too short for the column are left
    // out. Every row counts: the text has no header row.
    static std::vector<std::string> ReadCsvColumn(std::string_view csvText, int32_t columnIndex);
    // Replaces the list `_loadSex` names with the names in column
    // `_loadColumIndex` of `csvText`, each once, in their first order; the
    // other list stays. A negative column, or a column without a name, changes
    // nothing and is logged. Returns the number of names now in the list, or
    // -1 when nothing changed.
    int LoadNamesFromCsv(std::string_view csvText, std::string_view context = "csv");
    // The same from the text asset `_csvFile` (-1, logged, when it is missing).
    int LoadNamesFromCsvFile();
    // The file's form, with the field names in declared order.
    eng::Json ToJson() const;

private:
    std::vector<std::string> _maleNames;
    std::vector<std::string> _femaleNames;
    Sex _loadSex = Sex::Male;
    int32_t _loadColumIndex = 0;
    std::string _csvFile;
};
