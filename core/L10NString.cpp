/*
 * Translates a text through the installed manager lookup, falling back to Value when the key,
 * lookup, manager or translation is missing.
 */
#include "core/L10NString.h"

#include "core/BaseL10NManager.h"

namespace {

std::function<BaseL10NManager*()>& Lookup() {
    static std::function<BaseL10NManager*()> lookup;
    return lookup;
}

} // namespace

void L10NString::SetManagerLookup(std::function<BaseL10NManager*()> lookup) { Lookup() = std::move(lookup); }

std::string L10NString::LocalizedValue() const {
    if (Key.empty() || !Lookup()) return Value;
    // Asked anew on each call, so no manager pointer is kept here.
    BaseL10NManager* manager = Lookup()();
    if (!manager) return Value;
    std::string text = manager->Localize(Key, Value, std::nullopt);
    return text.empty() ? Value : text;
}
