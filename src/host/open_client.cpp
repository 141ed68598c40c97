/*
 * Fills the block with one client's data from the files in the client folder. The order matters:
 * the name gives the path and the return type, these select the layouts, and the layouts' array
 * sizes are needed before the fields can be placed. What the installation has already put into the
 * block is kept where it counts, such as its form rows and tax year, and the client's values are
 * laid over the rest.
 */
#include "host/open_client.h"

#include <algorithm>

#include "host/host_files.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "shared/client_file.h"
#include "shared/dates.h"
#include "shared/depreciation_data.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr std::string_view kClientFolder = "C:\\TAX95\\DATA";
constexpr std::string_view kClientYear = "95";

void SetPaths(Block& block, Disk& disk) {
  const std::string base = block.ClientBasePath + ".";
  SetDataFilePaths(block, base, LoadDefinitionFiles(block, disk));
  block.DeprFileName = base + "DP1";
  block.DeprDataFile = base + "DP3";
  // A report that exists is shown as it is, so no two clients may share one.
  block.DiagReportFile = base + "DGN";

  const std::string dictionary = block.SystemPrefix + "DINP" + block.TaxYear + ".DAT";
  if (disk.FileExists(dictionary)) block.DeprRecLen = TextReader(disk, dictionary).IntItem();
  if (block.DeprRecLen == 0) block.DeprRecLen = kDeprDataRecordLength;
}

void LoadFields(Block& block, const ClientFile& file, const ArrayMaxima& maxima) {
  // Assigns only the FormArrays part of the block and leaves its other items alone.
  static_cast<FormArrays&>(block) = Resized(file.fields, maxima);
  MakeArrayPad(block);
  block.ArrayMax.Dimension(0, Length(kArrayLetters));
  for (int array = 1; array <= block.ArrayMax.upper(); ++array) {
    // The block counts arrays from 1 and maxima from 0, so ArrayMax(1) is maxima[0].
    block.ArrayMax(array) = maxima[array - 1];
  }
}

// The installation's rows are the ones that count; the file has only their flags.
void LoadFlags(Block& block, const ClientFile& file) {
  block.FormSelectCount = std::max(block.FormSelect.upper(), 0);
  // Stops at the shorter of the two lists, so rows that the file does not reach keep the flags
  // they have.
  for (int row = 1; block.FormSelect.Has(row) && row <= std::ssize(file.selection); ++row) {
    block.FormSelect(row).SelectFlag = file.selection[row - 1].flag;
    block.FormSelect(row).SelectFlag2 = file.selection[row - 1].second_flag;
  }
  for (int row = 1; block.FormAuxRows.Has(row) && row <= std::ssize(file.aux_flags); ++row) {
    block.FormAuxRows(row).Flag = file.aux_flags[row - 1];
  }
}

void LoadSummaryAndAmounts(Block& block, const ClientFile& file) {
  block.ClientId = TrimText(file.summary(1));
  block.ClientSummary.Dimension(0, kSummaryLines);
  for (int line = 1; line <= kSummaryLines; ++line) {
    block.ClientSummary.Set(line, file.summary(line));
  }
  // Taken before the assignment, which replaces the old array and its size. With 50 amounts in the
  // block and 30 in the file, the array ends at 50 again, so indexes valid before stay valid.
  const int last_amount = std::max(block.Amounts.upper(), file.amounts.upper());
  block.Amounts = file.amounts;
  block.Amounts.GrowTo(last_amount);
}

// A client who has not been given a status or been calculated yet is single and files Form 1040.
void SetIndividualItems(Block& block) {
  // A blank or unknown answer falls outside the range and so becomes single.
  const int status = WholeOf(CellOrBlank(block, cell::A(answer::kFilingStatus)));
  block.FilingStatus = status >= kSingle && status <= kQualifyingWidow ? status : kSingle;
  if (block.ReturnFormType == 0) block.ReturnFormType = kReturn1040;

  const auto age = [&](const PersonCells& person) {
    // The age is that at the end of the tax year, not on the day of the run.
    return Age(YearEndOf(block.TaxYear), CellOrBlank(block, cell::C(person.birth_date)));
  };
  block.ReturnOptions.GrowTo(kSpouseAge);
  block.ReturnOptions(kTaxpayerAge) = age(kTaxpayer);
  block.ReturnOptions(kSpouseAge) = age(kSpouse);
}

}  // namespace

void OpenClient(Block& block, Disk& disk, std::string_view name) {
  const std::string option = "--client " + std::string(name);
  // This also keeps separators and dots out of the path built below, so a name stays within the
  // client folder. The caller passes only a name that is not empty, which back() relies on.
  if (!IsLettersAndDigits(name)) throw BadInput(option, "must be letters and digits");
  // The last letter is the return type, which names the type's layouts and definitions.
  if (!IsLetter(name.back())) throw BadInput(option, "must end in the letter of its return type");
  // "5000123i" opens C:\TAX95\DATA\5000123I, and the prefix below becomes "I".
  block.ClientBasePath = JoinPath(kClientFolder, Upper(name));
  if (!disk.FileExists(block.ClientBasePath)) throw BadInput(option, "no such client");
  block.SystemPrefix = Right(block.ClientBasePath, 1);
  // Only a default, for an installation block that names no year.
  if (block.TaxYear.empty()) block.TaxYear = kClientYear;

  const ArrayMaxima maxima = ReadArrayMaxima(block, disk);
  const ClientFile file =
      ReadClientFile(disk, block.ClientBasePath, kSummaryLines, block.ArrayMaxCount);
  SetPaths(block, disk);
  LoadFields(block, file, maxima);
  LoadFlags(block, file);
  LoadSummaryAndAmounts(block, file);
  ReadSideFiles(block, disk);
  // Comes last because it reads the filing status and birth dates from the cells that LoadFields
  // has placed.
  if (First(block.SystemPrefix) == return_type::kIndividual) SetIndividualItems(block);
}

}  // namespace tax95
