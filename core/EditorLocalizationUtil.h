#pragma once
// Reads the tab-separated translation sheet (a header row naming languages
// as "English [en]", then one key per row) for authoring tools, and turns it
// into the game's tables under assets/l10n/.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct L10NContent {
    std::set<std::string> languages;
    std::map<std::string, std::map<std::string, std::string>> texts;  // code -> key -> text
    std::vector<std::string> columnOrder;                              // codes as the sheet lists them
};

class EditorLocalizationUtil {
public:
    // The game ships no sheet, so this reads nothing.
    static std::optional<L10NContent> ReadL10NContent();
    // nullopt (and an error line) on a repeated key or a row too short for a language column.
    static std::optional<L10NContent> ReadL10NContent(const std::vector<std::string>& lines);
    static std::vector<std::string> GetL10NFileLines();
    // Splits at "\r\n", "\n" or "\r".
    static std::vector<std::string> SplitLines(std::string_view text);

    // The offline converter: writes languages.json and one <code>.json per
    // sheet language into `outFolder`. False when the sheet cannot be read.
    static bool ConvertSheet(const std::filesystem::path& sheet, const std::filesystem::path& outFolder);
};
