#pragma once
// The menu's page switcher: the seven pages in a fixed order, exactly one of
// them shown at a time through the tab bar, the page shown before the last
// programmatic switch, and each page's popup queue shown first in, first
// out whenever the page opens, the next popup as the one before starts to
// hide. Pages not built yet are absent; every search skips them.
#include <vector>

#include "core/LiveOpsAdapters.h"
#include "engine/core/Component.h"
#include "main_menu/MainMenuTab.h"
#include "ui_kit/IMainMenuContent.h"

class MainMenuContentManager : public eng::Component {
public:
    using Page = InterfaceRef<IMainMenuContent>;

    // Scene values.
    eng::Ref<MainMenuTab> _tab;
    Page _homeManager;
    Page _townManager;
    Page _menuShopManager;
    Page _menuShopPopupManager;
    Page _dailyChallengeManager;
    Page _hotCaseManager;
    Page _storyManager;

    // The page shown when SetActiveContent was last called; None before.
    MainMenuContentType PrevActiveContentType = MainMenuContentType::None;

    // Once, by the menu's manager: the tab bar, the button feedback on its
    // items and the pages in their order. No page opens here.
    void Initialize();
    // The way other parts change the page: remembers the page shown now as
    // the previous one, unless it is the page asked for, then activates the
    // tab of the type.
    void SetActiveContent(MainMenuContentType type);
    // The previous page, or Home when there is none.
    void BackToPreviousContent();
    MainMenuContentType GetActiveContentType() const;
    IMainMenuContent* GetContent(MainMenuContentType type) const;
    MainMenuTabItem* GetTab(MainMenuContentType type) const;
    // Hides every other shown page, shows the page of the type (again, when
    // it is shown already) and starts its popup queue.
    void ExclusiveActivateContent(MainMenuContentType type);
    // Shows the first popup of the page's queue when the page is shown; the
    // popup's hide goes on with the next.
    void TryShowContentPopups(MainMenuContentType type);

    // The pages in their order (absent ones included, as null).
    const std::vector<Page>& Contents() const { return _contents; }

private:
    void OnTabItemActiveChanged(MainMenuTabItem* item);
    void RefreshDailyChallengeNotif(MainMenuTabItem* activeItem);

    std::vector<Page> _contents;
};
