/*
 * Maps a town-tutorial step to its fixed mission name; zero and negative steps take the default
 * too, so the result is never empty.
 */
#include "core/BaseAnalyticClient.h"

std::string BaseAnalyticClient::GetTownTutorialMissionName(int stepNumber) {
    switch (stepNumber) {
        case 1: return "enter_town";
        case 2: return "add_person";
        case 3: return "select_person";
        case 4: return "open_building";
        case 5: return "drag_person";
        case 6: return "build_building";
        case 7: return "select_building";
        case 8: return "story_popup";
        default: return "town_tutorial";
    }
}
