#pragma once
// One card of a level as its template stores it: the slot id, the slot
// record text, authored names and the portraits shown closed and opened.
// Portraits are shared by reference between records and views.
#include <memory>
#include <string>

class PortraitModel;

class SlotCardData {
public:
    SlotCardData() = default;
    SlotCardData(std::string id, std::string dataString, std::string fixedClosedName, std::string fixedOpenedName,
                 std::shared_ptr<PortraitModel> closedPortraitModel, std::shared_ptr<PortraitModel> openedPortraitModel)
        : id_(std::move(id)), dataString_(std::move(dataString)), fixedClosedName_(std::move(fixedClosedName)),
          fixedOpenedName_(std::move(fixedOpenedName)), closedPortraitModel_(std::move(closedPortraitModel)),
          openedPortraitModel_(std::move(openedPortraitModel)) {}

    const std::string& Id() const { return id_; }
    void SetId(std::string value) { id_ = std::move(value); }
    const std::string& DataString() const { return dataString_; }
    void SetDataString(std::string value) { dataString_ = std::move(value); }
    // Empty: the card level draws a name.
    const std::string& FixedClosedName() const { return fixedClosedName_; }
    void SetFixedClosedName(std::string value) { fixedClosedName_ = std::move(value); }
    // Empty: the shown name stays when the card opens.
    const std::string& FixedOpenedName() const { return fixedOpenedName_; }
    void SetFixedOpenedName(std::string value) { fixedOpenedName_ = std::move(value); }
    const std::shared_ptr<PortraitModel>& ClosedPortraitModel() const { return closedPortraitModel_; }
    void SetClosedPortraitModel(std::shared_ptr<PortraitModel> value) { closedPortraitModel_ = std::move(value); }
    const std::shared_ptr<PortraitModel>& OpenedPortraitModel() const { return openedPortraitModel_; }
    void SetOpenedPortraitModel(std::shared_ptr<PortraitModel> value) { openedPortraitModel_ = std::move(value); }

private:
    std::string id_;
    std::string dataString_;
    std::string fixedClosedName_;
    std::string fixedOpenedName_;
    std::shared_ptr<PortraitModel> closedPortraitModel_;
    std::shared_ptr<PortraitModel> openedPortraitModel_;
};
