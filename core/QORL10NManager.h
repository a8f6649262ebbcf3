#pragma once
// The game's language manager over the localisation package's tables.
#include <functional>

#include "core/BaseL10NManager.h"

namespace sdk {
class LocalizationPackage;
}

class QORL10NManager : public BaseL10NManager {
public:
    bool CanLocalize(const std::string& id) override;
    std::string Localize(const std::string& id, const std::string& defValue,
                         std::optional<SystemLanguage> language) override;
    // The language of the package's current table (the active language when
    // the table names none the game knows).
    SystemLanguage LanguageInUse() const override;

    // The live-operations wrapper's SetBalancyLanguage; the game manager binds
    // it when it wires its managers. Unbound, language changes reach only the
    // package. It is handed the language in use, so the live-operations texts
    // follow the tables the player sees.
    void SetBalancyManager(std::function<void(SystemLanguage)> setBalancyLanguage) {
        _balancyManager = std::move(setBalancyLanguage);
    }

protected:
    void InternalSetActiveLanguage(SystemLanguage language) override;

private:
    static sdk::LocalizationPackage& Package();

    std::function<void(SystemLanguage)> _balancyManager;
};
