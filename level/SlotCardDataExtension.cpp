/*
 * Converts between the run-time card record, whose slot text is one string, and the authoring
 * form, where that text is parsed into fields. The constructors parse with FillData and
 * ToSlotCardData writes the text back with GetString. The cell's Id is the master copy: OnValidate
 * pushes it into the parsed record and the portraits, and has to run before ToSlotCardData if the
 * text is to carry it.
 */
#include "level/SlotCardDataExtension.h"

#include "level/PortraitConfig.h"
#include "level/SlotCardDataGrid.h"
#include "level/SlotMonoCard.h"

SlotCardDataExtension::SlotCardDataExtension(const SlotCardData& data)
    : Id(data.Id()),
      Enabled(true),
      FixedClosedName(data.FixedClosedName()),
      FixedOpenedName(data.FixedOpenedName()),
      ClosedPortraitModel(data.ClosedPortraitModel()),
      OpenedPortraitModel(data.OpenedPortraitModel()) {
    // Id is not passed on to the parsed record here, so the two can differ until OnValidate runs.
    DataString.FillData(data.DataString());
}

SlotCardDataExtension::SlotCardDataExtension(std::string id, std::string_view dataString, std::string fixedClosedName,
                                             std::string fixedOpenedName,
                                             std::shared_ptr<PortraitModel> closedPortraitModel,
                                             std::shared_ptr<PortraitModel> openedPortraitModel)
    : Id(std::move(id)),
      Enabled(true),
      FixedClosedName(std::move(fixedClosedName)),
      FixedOpenedName(std::move(fixedOpenedName)),
      ClosedPortraitModel(std::move(closedPortraitModel)),
      OpenedPortraitModel(std::move(openedPortraitModel)) {
    DataString.FillData(dataString);
}

void SlotCardDataExtension::OnValidate() {
    // Portraits are shared, so the new id shows in every record that holds the same model.
    if (ClosedPortraitModel) ClosedPortraitModel->SetId(Id);
    if (OpenedPortraitModel) OpenedPortraitModel->SetId(Id);
    DataString.SetId(Id);
}

SlotCardData SlotCardDataExtension::ToSlotCardData() const {
    // Enabled is not carried over: a filler converted and read back becomes an enabled cell.
    return SlotCardData(Id, DataString.GetString(), FixedClosedName, FixedOpenedName, ClosedPortraitModel,
                        OpenedPortraitModel);
}

std::string SlotCardDataExtension::Validate() const {
    std::string report;
    if (!Enabled) return "filler: no card in this cell\n";
    if (SlotCardDataGrid::GetRowAndColById(Id) == std::pair<int32_t, int32_t>{-1, -1})
        report += "id \"" + Id + "\" is not S<row>-<col>\n";
    // An empty record id is accepted.
    if (!DataString.id.empty() && DataString.id != Id)
        report += "record id \"" + DataString.id + "\" differs from the cell's \"" + Id + "\"\n";
    if (DataString.answer)
        for (const auto& piece : *DataString.answer)
            if (piece.find('-') == std::string::npos && piece != "*")
                report += "answer piece \"" + piece + "\" names no cell\n";
    return report;
}

// The card view's side of the authoring records lives here, with the records.
void SlotMonoCard::SetSlotCardDataVars(SlotCardDataExtension& record) {
    // Changes the caller's record, which is why the parameter is not const.
    record.OnValidate();
    SetSlotCardDataVars(record.ToSlotCardData());
}

SlotCardDataExtension SlotMonoCard::ToExtensionsData() const { return SlotCardDataExtension(ToData()); }
