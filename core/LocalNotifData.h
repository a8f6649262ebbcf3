/*
 * Carries the values that Read takes from JSON and hands them out through read-only getters; the
 * fields are public, so code can also fill them directly.
 */
#pragma once
// One local notification: its texts and how long after scheduling it shows.
#include <string>

#include "core/L10NString.h"
#include "engine/core/Json.h"

class LocalNotifData {
public:
    const std::string& Name() const { return _name; }
    const L10NString& TitleL10N() const { return _titleL10N; }
    const L10NString& BodyL10N() const { return _bodyL10N; }
    int DelayInSeconds() const { return _delayInSeconds; }

    void Read(eng::JsonReader& r) {
        r.Read("_name", _name);
        r.Read("_titleL10N", _titleL10N);
        r.Read("_bodyL10N", _bodyL10N);
        r.Read("_delayInSeconds", _delayInSeconds);
    }

    std::string _name;
    L10NString _titleL10N;
    L10NString _bodyL10N;
    // Zero until Read or a direct write sets it.
    int _delayInSeconds = 0;
};
