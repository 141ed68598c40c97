// The record types of the common block. Each lists its fields by name for the block file.
#pragma once

#include "platform/amount.h"
#include "platform/arrays.h"
#include "platform/text.h"

namespace tax95 {

// In the block an `int` holds 16 bits and an `Int32` holds 32. Flags are kSet or 0.
using Int32 = long;
constexpr int kSet = -1;
constexpr int AsFlag(bool condition) { return condition ? kSet : 0; }

// TAX95_RECORD(Type, F(a) F(b)) gives a record its comparison and Fields(record, visit), which
// calls visit("a", record.a) for each field.
#define TAX95_FIELD(name) visit(#name, record.name);
#define TAX95_RECORD(Type, fields)              \
  bool operator==(const Type&) const = default; \
  static void Fields(auto& record, auto&& visit) { fields }
#define F TAX95_FIELD

// One input form of the client.
struct FormTableEntry {
  FixedText<8> DefKeyA, DefKeyB;
  FixedText<12> LayoutFile;
  PathText DataFile;
  int FileNumber = 0, OpenFlag = 0, FieldedFlag = 0;
  int CurrentRecord = 0;  // the instance that the input program last showed; 0 for none
  int RecordLength = 0, FieldCount = 0;
  int DefNumA = 0, DefNumB = 0, DefNumC = 0, DefNumD = 0, DefNumE = 0;
  FixedText<1> DefFlagA, DefFlagB;

  TAX95_RECORD(FormTableEntry,
               F(DefKeyA) F(DefKeyB) F(LayoutFile) F(DataFile) F(FileNumber) F(OpenFlag)
                   F(FieldedFlag) F(CurrentRecord) F(RecordLength) F(DefNumA) F(DefNumB)
                       F(FieldCount) F(DefFlagA) F(DefNumC) F(DefFlagB) F(DefNumD) F(DefNumE))
};

// One row of the form-selection list.
struct FormSelectRow {
  FixedText<12> SelectCode;
  FixedText<50> SelectTitle;  // characters 5 to 11 hold the form's code
  FixedText<1> SelectFlag;    // kCheckMark when the client has this form
  FixedText<1> SelectFlag2;
  int SelectNumber = 0;
  FixedText<5> SelectRest;

  TAX95_RECORD(FormSelectRow, F(SelectCode) F(SelectTitle) F(SelectFlag) F(SelectFlag2)
                                  F(SelectNumber) F(SelectRest))
};

// One input screen, with the line numbers that its itemised lines use.
struct FormAuxRow {
  FixedText<8> ScreenCode;
  int FirstLine = 0, LastLine = 0;
  Array<int> Numbers{3, 17};  // the screen definition's further numbers, for the input programs
  FixedText<1> Flag;

  TAX95_RECORD(FormAuxRow, F(ScreenCode) F(FirstLine) F(LastLine) F(Numbers) F(Flag))
};

// Where one item list starts.
struct ListHead {
  Int32 Head = 0;  // 0 for an empty list
  Amount FirstAmount, SecondAmount;

  TAX95_RECORD(ListHead, F(Head) F(FirstAmount) F(SecondAmount))
};

// One statement output channel.
struct OutputChannelRecord {
  int OpenFlag = 0;
  PathText FileName;
  int FileNumber = 0, LineWidth = 0, PageNo = 0;

  TAX95_RECORD(OutputChannelRecord, F(OpenFlag) F(FileName) F(FileNumber) F(LineWidth) F(PageNo))
};

// One printable form, page group or worksheet.
struct FormMasterRow {
  int MasterNo = 0;
  FixedText<8> Code;
  int SelectIdx = 0;  // into AuxTableA
  FixedText<22> Name;
  FixedText<34> Description;
  int StateFlag = 0;  // negative for a state form
  int PrinterNo = 0, PrintParam = 0;
  FixedText<12> LoadCode;  // the FormCode under which its loader knows it
  int InputFormIdx = 0;    // into FormTable; 0 for none
  int CopySlot = 0;        // into PrintMenuText; 0 for a single form
  int Copies = 0;
  FixedText<15> CopyLabel;

  TAX95_RECORD(FormMasterRow,
               F(MasterNo) F(Code) F(SelectIdx) F(Name) F(Description) F(StateFlag) F(PrinterNo)
                   F(PrintParam) F(LoadCode) F(InputFormIdx) F(CopySlot) F(Copies) F(CopyLabel))
};

// One form of the print list.
struct PrintListEntry {
  FixedText<8> Code;
  FixedText<63> MenuLine;  // its second character is "*" when the form is selected
  int CopySlot = 0, Copies = 0;
  FixedText<15> CopyLabel;
  int PrintParam = 0;

  TAX95_RECORD(PrintListEntry, F(Code) F(MenuLine) F(CopySlot) F(Copies) F(CopyLabel) F(PrintParam))
};

// The choices and the progress of a print run.
struct PrintControlRecord {
  PrintControlRecord() { StateCodes.Dimension(0, 83); }

  int SheetTotal = 0, EntryCount = 0;
  int CurEntry = 0, CurPage = 0, PrinterCue = 0, CurCopyOffset = 0;
  FixedText<1> FedChoice, StateChoice, PlannerChoice;  // "A" all, "S" select, "N" none
  int RunPass = 0, StateCount = 0, StateIdx = 0;
  TextsOf<2> StateCodes;
  int PlannerStage = 0;
  Array<int> LptOpen{0, 3}, LptChannel{0, 3};
  Array<int> PrinterType{0, 9}, PrinterPort{0, 9}, StepLevel{0, 9};
  FixedText<1> FileAppend;

  TAX95_RECORD(PrintControlRecord,
               F(SheetTotal) F(EntryCount) F(CurEntry) F(CurPage) F(PrinterCue) F(CurCopyOffset)
                   F(FedChoice) F(StateChoice) F(PlannerChoice) F(RunPass) F(StateCount) F(StateIdx)
                       F(StateCodes) F(PlannerStage) F(LptOpen) F(LptChannel) F(PrinterType)
                           F(PrinterPort) F(StepLevel) F(FileAppend))
};

// One utility screen.
struct ProgramTableEntry {
  FixedText<8> ScreenName;
  int FirstField = 0, LastField = 0;  // into UtilFieldTable; 0 for a screen without fields
  int MenuChoice = 0;

  TAX95_RECORD(ProgramTableEntry, F(ScreenName) F(FirstField) F(LastField) F(MenuChoice))
};

// One field of a utility screen.
struct UtilField {
  int Element = 0;  // of SetupFields
  int Row = 0, Column = 0, Width = 0;
  Int32 HelpNumber = 0;
  FixedText<1> Kind;
  int Picture = 0, FirstList = 0, SecondList = 0;  // into MgrListC, MgrListA and MgrListB
  FixedText<1> SectionMark;
  int DetailScreen = 0;  // into ProgramTable

  TAX95_RECORD(UtilField, F(Element) F(Row) F(Column) F(Width) F(HelpNumber) F(Kind) F(Picture)
                              F(FirstList) F(SecondList) F(SectionMark) F(DetailScreen))
};

// The help topic of one input form.
struct HelpFormEntry {
  Int32 HelpNumber = 0;  // a form-level number times 10,000, plus the topic

  TAX95_RECORD(HelpFormEntry, F(HelpNumber))
};

#undef F
#undef TAX95_RECORD
#undef TAX95_FIELD

}  // namespace tax95
