/*
 * Converts between a slot record's text and typed fields. Reading goes through the key map of
 * LevelSlotUtil, and writing puts out one line per field, leaving out those at their default so
 * that an untouched record gives an empty string.
 */
#include "level/DataString.h"

#include "level/LevelSlotUtil.h"

DataString::DataString(std::string_view /*id*/, std::string_view dataString) { FillData(dataString); }

void DataString::FillData(std::string_view dataString) {
    LevelSlotUtil::DataMap map = LevelSlotUtil::ParseSlotDataMap(dataString);
    auto get = [&](std::string_view key) -> const std::string* {
        auto it = map.find(std::string(key));
        return it == map.end() ? nullptr : &it->second;
    };
    // Keys absent from the text leave their fields alone, so filling an object twice lays the
    // second record over the first.
    if (auto* v = get(LevelSlotUtil::DataKeyId)) id = *v;
    if (auto* v = get(LevelSlotUtil::DataKeyIsOpened)) isOpened = LevelSlotUtil::ParseBool(*v).value_or(false);
    if (auto* v = get(LevelSlotUtil::DataKeyIsCriminal)) isCriminal = LevelSlotUtil::ParseBool(*v).value_or(false);
    if (auto* v = get(LevelSlotUtil::DataKeyText)) text = *v;
    if (auto* v = get(LevelSlotUtil::DataKeyPromptText)) promptText = *v;
    // An answer key with no value also leaves the former list in place.
    if (auto* v = get(LevelSlotUtil::DataKeyAnswer); v && !v->empty()) {
        // Cut at the writer's own separator, empty pieces kept.
        std::vector<std::string> pieces;
        size_t start = 0;
        for (;;) {
            // "A1, B2" gives two pieces, while "A1, " gives "A1" and an empty one. A comma without
            // a space does not cut.
            size_t p = v->find(", ", start);
            if (p == std::string::npos) {
                pieces.push_back(v->substr(start));
                break;
            }
            pieces.push_back(v->substr(start, p - start));
            start = p + 2;
        }
        answer = std::move(pieces);
    }
    if (auto* v = get(LevelSlotUtil::DataKeyNote)) note = *v;
}

std::string DataString::GetString() const {
    std::string out;
    if (!id.empty()) out += "id: " + id + "\n";
    if (isOpened) out += std::string(LevelSlotUtil::DataKeyIsOpened) + ": True\n";
    if (isCriminal) out += std::string(LevelSlotUtil::DataKeyIsCriminal) + ": True\n";
    if (!text.empty()) out += "text: " + text + "\n";
    if (!promptText.empty()) out += "promptText: " + promptText + "\n";
    if (!note.empty()) out += "note: " + note + "\n";
    // Written last, and without a line break after it.
    if (answer && !answer->empty()) {
        out += "answer: ";
        for (size_t i = 0; i < answer->size(); ++i) out += (i ? ", " : "") + (*answer)[i];
    }
    return out;
}
