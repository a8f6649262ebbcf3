#pragma once
// One cell of the authoring grid: an authored card record in structured
// form (enabled), or a filler the grid makes for an empty cell (disabled).
#include <memory>
#include <string>

#include "level/DataString.h"
#include "level/SlotCardData.h"

class PortraitModel;

class SlotCardDataExtension {
public:
    SlotCardDataExtension() = default;
    explicit SlotCardDataExtension(bool enabled) : Enabled(enabled) {}
    explicit SlotCardDataExtension(const SlotCardData& data);
    SlotCardDataExtension(std::string id, std::string_view dataString, std::string fixedClosedName,
                          std::string fixedOpenedName, std::shared_ptr<PortraitModel> closedPortraitModel,
                          std::shared_ptr<PortraitModel> openedPortraitModel);

    std::string Id;
    bool Enabled = false;
    ::DataString DataString;
    std::string FixedClosedName;
    std::string FixedOpenedName;
    std::shared_ptr<PortraitModel> ClosedPortraitModel;
    std::shared_ptr<PortraitModel> OpenedPortraitModel;

    // Writes Id into both portraits and the record, each when present.
    void OnValidate();
    // The run-time record; the portraits are shared, not copied.
    SlotCardData ToSlotCardData() const;
    // What is wrong with the record for the authoring tool, one line each,
    // empty when nothing is: a filler, an id that is not "S<row>-<col>" (or
    // differs from the record's), or answers that name no cell.
    std::string Validate() const;
};
