#pragma once
// An authoring aid: fills a localiser's empty term with the key whose English
// text is the text on the same object. Nothing of it runs in the game.
#include <optional>
#include <string>

#include "core/EditorLocalizationUtil.h"
#include "engine/core/Component.h"

class LocalizeTermHelper : public eng::Component {
public:
    std::string MainTermKey;

    // The authoring reset, for the localiser term `term` on this object; the
    // table is the translation sheet unless one is given.
    void Reset(std::string& term);
    void Reset(std::string& term, const std::optional<L10NContent>& content);
    // The first key whose "en" text equals `text`, then one equal ignoring case.
    static std::optional<std::string> FindKey(const L10NContent& content, const std::string& text);
};

// A field marker for the authoring tool (shown read-only); nothing at run time.
struct ReadOnlyAttribute {};
