#pragma once
// Sits on the view of the live-operations month-pass offer: each time the
// view is switched on it names the live-operations admin month in the
// offer's title and description.
#include "core/L10NString.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class TOSPassOfferContentUpdater : public eng::Component {
public:
    // Scene values; either text may be unset.
    eng::Ref<eng::Text> _titleText, _descText;
    L10NString _titleFormatL10N{"UI/daily_challenges.pass_offer.title", "{0} Pass"};
    L10NString _descFormatL10N{"UI/daily_challenges.pass_offer.desc",
                               "Unlock all {0} daily challenges and play without entry cost!"};

    void UpdateContent();

protected:
    void OnEnable() override { UpdateContent(); }
};
