/*
 * Fills the offer's title and description with the localized full name of the month in the game
 * manager's admin time; with no game manager both texts stay as they were.
 */
#include "features/daily_challenge/TOSPassOfferContentUpdater.h"

#include "core/DateTimeExtension.h"
#include "features/FeatureLinks.h"
#include "features/FeatureViewKit.h"

void TOSPassOfferContentUpdater::UpdateContent() {
    FeatureLinks::GameManager* gm = FeatureLinks::GetGameManager();
    if (!gm) return;
    const std::string month = DateTimeExtension::GetLocalizedFullMonth(gm->AdminTime());
    if (eng::Text* t = _titleText.Get()) t->SetText(FeatureViewKit::Fill(_titleFormatL10N.LocalizedValue(), month));
    if (eng::Text* t = _descText.Get()) t->SetText(FeatureViewKit::Fill(_descFormatL10N.LocalizedValue(), month));
}
