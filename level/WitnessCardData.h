#pragma once
// A card witness as the level progress string keeps it: the portrait recipe
// its face was drawn from, the shown name, the key of its clue template and
// the ids of the grid slots the clue points to. JSON form, in this order:
// {"portrait", "name", "clue", "answers"}.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

class WitnessCardData {
public:
    static constexpr std::string_view KeyPortraitConfigName = "portrait";
    static constexpr std::string_view KeyPersonName = "name";
    static constexpr std::string_view KeyRawText = "clue";
    static constexpr std::string_view KeyAnswerSlotIds = "answers";

    WitnessCardData() = default;
    WitnessCardData(std::string portraitConfigName, std::string personName, std::string rawText,
                    std::vector<std::string> answerSlotIds)
        : PortraitConfigName(std::move(portraitConfigName)), PersonName(std::move(personName)),
          RawL10NKey(std::move(rawText)), AnswerSlotIds(std::move(answerSlotIds)) {}
    // Texts that are missing or not texts read as empty; answers keep their
    // non-empty text elements in order.
    explicit WitnessCardData(const eng::Json& json);

    eng::Json ToJSON() const;

    std::string PortraitConfigName;
    std::string PersonName;
    std::string RawL10NKey;
    std::vector<std::string> AnswerSlotIds;
};
