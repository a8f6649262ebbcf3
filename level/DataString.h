#pragma once
// A slot record as an object with typed fields, for the authoring tools.
// FillData reads leniently (a bad flag reads as false); GetString writes the
// record back in a fixed key order, and FillData reads that text back field
// for field.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DataString {
public:
    DataString() = default;
    // The id comes from the record's own "id" field; `id` is not used.
    DataString(std::string_view id, std::string_view dataString);

    void FillData(std::string_view dataString);
    std::string GetString() const;

    const std::string& Id() const { return id; }
    void SetId(std::string value) { id = std::move(value); }
    bool IsOpened() const { return isOpened; }
    void SetIsOpened(bool value) { isOpened = value; }
    bool IsCriminal() const { return isCriminal; }
    void SetIsCriminal(bool value) { isCriminal = value; }

    std::string id;
    bool isOpened = false;
    bool isCriminal = false;
    std::string text;
    std::string promptText;
    // The answer list cut at ", "; none while the record has no non-empty answer.
    std::optional<std::vector<std::string>> answer;
    std::string note;
};
