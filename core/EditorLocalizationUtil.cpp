/*
 * Turns a tab-separated sheet into JSON tables: ConvertSheet loads the file, SplitLines and
 * SplitCells break it up, and ReadL10NContent builds one table per language column. The first cell
 * of a row is its key, and the bracketed codes in the header decide which columns are read. A
 * sheet without language columns still gives a valid, empty L10NContent, which ConvertSheet
 * rejects itself, while nullopt marks a malformed sheet that has already been logged. Files are
 * written one by one, so a failed write leaves the earlier ones in place.
 */
#include "core/EditorLocalizationUtil.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace {

// n tabs give n + 1 cells, and empty ones are kept so that positions match the header: "a", two
// tabs and "b" make three cells. Even an empty line yields one cell, so cells[0] exists.
std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return cells;
}

} // namespace

std::optional<L10NContent> EditorLocalizationUtil::ReadL10NContent() { return ReadL10NContent(GetL10NFileLines()); }

std::vector<std::string> EditorLocalizationUtil::GetL10NFileLines() { return {}; }

std::vector<std::string> EditorLocalizationUtil::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            // A moved-from string holds an unspecified value; clear makes it empty for the next
            // line.
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    // Text ending in a line break adds no empty last line; blank lines in between are kept, so row
    // numbers still match the sheet.
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

std::optional<L10NContent> EditorLocalizationUtil::ReadL10NContent(const std::vector<std::string>& lines) {
    L10NContent content;
    if (lines.empty()) return content;
    std::vector<std::pair<std::string, size_t>> columns;
    auto header = SplitCells(lines[0]);
    for (size_t i = 0; i < header.size(); ++i) {
        const std::string& cell = header[i];
        size_t open = cell.find('[');
        size_t close = cell.find(']');
        if (open == std::string::npos || close == std::string::npos) continue;
        // For "English [en]" open is 8 and close is 11, so two characters are taken. Reversed
        // brackets give an empty code, which is refused below.
        std::string code = open < close ? cell.substr(open + 1, close - open - 1) : std::string();
        std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (code.empty() || content.languages.count(code)) {
            eng::Log::Error("[EditorLocalizationUtil] header cell \"" + cell + "\" names no new language");
            return std::nullopt;
        }
        columns.emplace_back(code, i);
        content.languages.insert(code);
        // Creates the empty table at once, so a language is present even when no row follows.
        content.texts[code];
        content.columnOrder.push_back(code);
    }
    if (columns.empty()) return content;
    for (size_t row = 1; row < lines.size(); ++row) {
        if (lines[row].empty()) continue;
        auto cells = SplitCells(lines[row]);
        const std::string& key = cells[0];
        std::string where = "row " + std::to_string(row + 1);
        if (key.empty()) {
            eng::Log::Warning("[EditorLocalizationUtil] " + where + " has no key, skipped");
            continue;
        }
        for (auto& [code, column] : columns) {
            // A missing cell is an error, but an empty one is stored as empty text.
            if (column >= cells.size()) {
                eng::Log::Error("[EditorLocalizationUtil] " + where + " (\"" + key + "\") has no cell for language " + code);
                return std::nullopt;
            }
            auto& table = content.texts[code];
            if (table.count(key)) {
                eng::Log::Error("[EditorLocalizationUtil] key \"" + key + "\" is repeated at " + where);
                return std::nullopt;
            }
            table[key] = cells[column];
        }
    }
    return content;
}

bool EditorLocalizationUtil::ConvertSheet(const std::filesystem::path& sheet, const std::filesystem::path& outFolder) {
    std::ifstream in(sheet, std::ios::binary);
    if (!in) {
        eng::Log::Error("[EditorLocalizationUtil] cannot open " + sheet.string());
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // sheets exported with a byte-order mark
    auto content = ReadL10NContent(SplitLines(text));
    if (!content) return false;
    if (content->columnOrder.empty()) {
        eng::Log::Error("[EditorLocalizationUtil] " + sheet.string() + " names no language in its header");
        return false;
    }
    std::error_code ec;
    // The error-code overload does not throw; a folder that cannot be made shows up as a failed
    // stream below.
    std::filesystem::create_directories(outFolder, ec);
    eng::Json list = eng::Json::object();
    list["languages"] = eng::Json::array();
    for (auto& code : content->columnOrder) {
        list["languages"].push_back(eng::Json{{"code", code}, {"enabled", true}});
        eng::Json table = eng::Json::object();
        for (auto& [key, value] : content->texts[code]) table[key] = value;
        std::ofstream out(outFolder / (code + ".json"), std::ios::binary | std::ios::trunc);
        // Invalid UTF-8 is written as the replacement character; the default handler would throw.
        out << table.dump(2, ' ', false, eng::Json::error_handler_t::replace) << '\n';
        if (!out) {
            eng::Log::Error("[EditorLocalizationUtil] cannot write " + (outFolder / (code + ".json")).string());
            return false;
        }
    }
    // Written after the tables, so a run lists its languages only once each table has been
    // written.
    std::ofstream out(outFolder / "languages.json", std::ios::binary | std::ios::trunc);
    out << list.dump(2, ' ', false, eng::Json::error_handler_t::replace) << '\n';
    if (!out) {
        eng::Log::Error("[EditorLocalizationUtil] cannot write " + (outFolder / "languages.json").string());
        return false;
    }
    return true;
}
