// Fills a return snapshot from the field store, group by group: each operation loads a
// fixed list of sections in a fixed order, and running one again refills the same
// sections. Every operation borrows the worksheet scratch fields under a guard, so a
// worksheet the user has open keeps its edits.
#pragma once

class TQarnData;

class TQarnConvert {
public:
    void LoadPersonalDataFromFieldsArray(TQarnData& data);
    // The personal data, then the main return sections.
    void LoadFromFieldsArray(TQarnData& data);
    void LoadCGTStuff(TQarnData& data);
    void LoadPrefillItemsFromFieldsArray(TQarnData& data);
    void LoadInfoOnlyItemsFromFieldsArray(TQarnData& data);
    void LoadAdditionalInformation(TQarnData& data);
    // The agent number and tax file number into fields 997 and 1, and check box 2 from
    // IsAustralianResidentYes ("-1" ticks it).
    void SaveToFieldsArray(TQarnData& data);
};
