/*
 * Makes up returns: values for a block in memory, and the client, form, item and asset files on
 * the disk. Fill works on the client that is open in the block, while WriteLastYear writes a whole
 * client at a given base path; both end in WriteSideFiles. Most values come from Text, which
 * judges by a field's width what to put there. The limits drawn in the constructor hold for the
 * whole object, so one return can be nearly empty and the next nearly full.
 */
#include "damage/random_return.h"

#include <cstdint>

#include "platform/number_text.h"
#include "platform/text_file.h"
#include "shared/asset_file.h"
#include "shared/carryforward_file.h"
#include "shared/client_file.h"
#include "shared/comparison_file.h"
#include "shared/depreciation_data.h"
#include "shared/field_store.h"
#include "shared/form_selection.h"
#include "shared/formatting.h"
#include "shared/item_lists.h"

namespace tax95 {
namespace {

// Repeated characters are likelier: Y has 8 of the 53 places.
constexpr std::string_view kAnswers = "YYYYYYYYNNNNTTSSSJPPBIEXyn1112233456789ACDFGHKLMORUVW";
constexpr std::string_view kWords[] = {"IL",
                                       "CA",
                                       "Sample",
                                       "Elm Street 4",
                                       "999000123",
                                       "3125550100",
                                       "van der Meer",
                                       "VARIOUS",
                                       "Y",
                                       "A rather long description of the thing in question"};
constexpr int kFirstLineList = 144;
constexpr int kAttachmentsRow = 183;   // of Form 4562
constexpr int kPreparerCode = 3;       // in B
constexpr int kFirstSetupChoice = 27;  // the paths come before it

std::string TwoDigits(int number) { return PadLeft(IntText(number), 2, '0'); }

}  // namespace

RandomReturn::RandomReturn(Context& ctx, Dice& dice)
    : ctx_(ctx),
      block_(ctx.block),
      dice_(dice),
      percent_filled_(dice.PickOf({3, 15, 40, 70, 95})),
      wild_one_in_(dice.PickOf({0, 0, 0, 2000, 200, 15})),
      largest_(dice.PickOf({12, 3000, 30'000, 30'000, 300'000})),
      most_records_(dice.PickOf({0, 4, 4, 9, 9, 25})) {}

// Many cells are counts, months or percentages, so small numbers are common.
Amount RandomReturn::Money() {
  if (IsWild())
    return Amount(dice_.PickOf({INT32_MAX, INT32_MIN, INT16_MAX})) * dice_.PickOf({1, 400'000});
  // Three of the six limits are 100 or less, and the others are the limit drawn for this return.
  const Amount whole = dice_.Between(0, dice_.PickOf({3, 12, 100, largest_, largest_, largest_}));
  const Amount cents = dice_.OneIn(8) ? 0.01_amt * dice_.Below(100) : Amount();
  // Dollars and cents get the same sign, so -5 and 0.25 make -5.25.
  return dice_.OneIn(5) ? -whole - cents : whole + cents;
}

std::string RandomReturn::Date() {
  // Month and day are drawn in statements of their own, because the order in which the operands of
  // + are evaluated is not fixed, and a seed must give the same date with any compiler.
  const std::string month = TwoDigits(dice_.Between(1, 12));
  // Stopping at 28 gives a real day in any month.
  const std::string day = TwoDigits(dice_.Between(1, 28));
  return month + day +
         TwoDigits(dice_.PickOf({95, 95, 96, dice_.Between(79, 94), dice_.Below(100)}));
}

std::string RandomReturn::Or(std::string plausible, int width) {
  // The plausible value has been drawn by the caller even when it is dropped here. Wild text can
  // be longer than the width.
  return IsWild() ? dice_.WildText(width) : plausible;
}

// The width tells the kind: a flag, an amount or a date, or a text.
std::string RandomReturn::Text(int width) {
  // The order of these tests matters: one-character fields leave first, then wide fields get words
  // half the time and narrower ones once in 40. What remains is a date once in 6 if six characters
  // fit, and otherwise an amount.
  if (!IsFilled()) return "";
  if (width == 1) return Or(dice_.Letter(kAnswers), width);
  if (dice_.OneIn(width > ArrayWidth('C') ? 2 : 40))
    return Or(std::string(dice_.Pick(kWords)), width);
  return Or(width >= Length("MMDDYY") && dice_.OneIn(6) ? Date() : AmountText(Money()), width);
}

void RandomReturn::FillArrays(FormArrays& arrays) {
  for (const char letter : kArrayLetters) {
    FieldArray& fields = arrays.ByLetter(letter);
    // Elements are filled from 1 up to the last; an element 0 keeps its value.
    for (int n = 1; fields.Has(n); ++n) fields.Set(n, Text(fields.width()));
  }
}

void RandomReturn::FillAmounts(AmountArray& amounts) {
  for (int n = 1; amounts.Has(n); ++n) amounts(n) = IsFilled() ? Money() : Amount();
}

void RandomReturn::TickForms() {
  for (int row = 1; block_.FormSelect.Has(row); ++row) {
    block_.FormSelect(row).SelectFlag = std::string{dice_.OneIn(3) ? ' ' : kCheckMark};
  }
  for (int form = 1; block_.AuxTableA.Has(form); ++form) {
    // The blanks outnumber the letters, so few forms get an F or an S.
    block_.AuxTableA.Set(form, dice_.Letter("FS              "));
  }
}

void RandomReturn::Fill() {
  // The broad fills come first, so that the chosen values below, such as the preparer code in B,
  // are not written over.
  FillArrays(block_);
  FillAmounts(block_.Amounts);
  FillAmounts(block_.PersonAmounts);
  TickForms();
  block_.B.Set(kPreparerCode, dice_.PickOf({"PAT", "ROBIN", ""}));
  // Random text in the paths would send the programs to other folders. Of the choices, half keep
  // their value, a quarter become Y and a quarter get random text.
  for (int field = kFirstSetupChoice; block_.SetupFields.Has(field); ++field) {
    if (dice_.OneIn(2)) block_.SetupFields.Set(field, dice_.OneIn(2) ? "Y" : Text(ArrayWidth('G')));
  }
  // Joint returns get a third of the draws for themselves, besides their share of the rest.
  block_.FilingStatus = dice_.OneIn(3) ? kMarriedJoint : dice_.Between(kSingle, kQualifyingWidow);
  block_.ReturnFormType = dice_.OneIn(2) ? kReturn1040 : dice_.Between(kReturn1040, kReturn1040NR);
  for (const int age : {kTaxpayerAge, kSpouseAge}) block_.ReturnOptions(age) = dice_.Below(100);
  for (int* word :
       {&block_.TaxMethod, &block_.Form8814Count, &block_.PensionWordA, &block_.PensionWordB}) {
    *word = dice_.Below(5);
  }
  // The client's form table must be loaded by now: it names the layout to read and the data file
  // to write.
  for (int form = 1; form <= block_.FormCount; ++form) {
    const FormTableEntry& entry = block_.FormTable(form);
    Write(entry.DataFile, FormFile(ReadFormLayout(ctx_.disk, entry.LayoutFile)));
  }
  WriteSideFiles(block_.ClientBasePath);
}

void RandomReturn::WriteLastYear(const std::string& base) {
  // A client file must already exist at this base. It is read for the parts that stay as they are,
  // and replaced below.
  ClientFile client = ReadClientFile(ctx_.disk, base, kPriorSummaryLines);
  // The arrays are widened to their maxima before they are filled, since FillArrays stops at the
  // upper bound.
  DimensionArrays(client.fields, ReadArrayMaxima(block_, ctx_.disk));
  FillArrays(client.fields);
  // An upper bound of 0 leaves no amount to fill, as FillAmounts begins at 1.
  client.amounts.Dimension(0, dice_.PickOf({0, 100, 4400, 4400}));
  FillAmounts(client.amounts);
  Write(base, ClientFileText(client));

  // This changes the block: the layouts read in the loop are last year's. A caller that goes on
  // with the current year has to save the block and restore it.
  const std::vector<std::string> extensions = LoadDefinitionFiles(block_, ctx_.disk);
  for (int form = 1; form <= std::ssize(extensions); ++form) {
    const FormLayout layout = ReadFormLayout(ctx_.disk, block_.FormTable(form).LayoutFile);
    // Extensions count from 0, forms in the table from 1.
    Write(base + "." + extensions[form - 1], FormFile(layout));
  }
  WriteSideFiles(base);
  for (const char* extension : {".BSF", ".NOT"})
    Write(base + extension, dice_.Bytes(Count() * 208));
  for (const char* state : {".CA", ".IL"}) Write(base + state, ClientFileText(client));
}

void RandomReturn::FillPrintFields() {
  for (int field = 1; block_.FieldText.Has(field); ++field) {
    block_.FieldText(field) = Text(dice_.PickOf({1, 7, 7, 7, 32}));
    block_.FieldAttr(field) = dice_.PickOf({"", "z", "#,###,###.", "z#######."});
    // The width is drawn apart from the text, so a text may be wider than its field, and a width
    // can be 0.
    block_.FieldWidth(field) = dice_.Below(80);
  }
}

// A new file need not wait for the disk, as a replaced one does.
void RandomReturn::Write(std::string_view path, std::string_view bytes) {
  ctx_.disk.DeleteFile(path);
  // A return without records of some kind thus has no such file at all, not an empty one, and an
  // earlier file is gone.
  if (!bytes.empty()) ctx_.disk.WriteFile(path, bytes);
}

std::string RandomReturn::FormFile(const FormLayout& layout) {
  std::string bytes;
  for (int left = Count(); left > 0; --left) {
    std::string record;
    // Fitting each field to its width keeps the later ones at their offsets, even when Text
    // returns something too short or too long. The whole record is then fitted to the length in
    // the layout.
    for (const LayoutField& field : layout.fields)
      record += FitTo(Text(field.Width()), field.Width());
    bytes += FitTo(record, layout.record_length);
  }
  return bytes;
}

// Most assets belong to one business, so that they overflow its form.
std::string RandomReturn::Key() {
  // Two of three keys name the first Schedule C.
  if (!dice_.OneIn(3)) return ActivityKey{activity::kScheduleC, 1}.Bytes();
  const char kind = First(dice_.Letter("CCCEEEFFLABDGHIJKMN"));
  // Copy 1 has half of the places, and 0 is a number that a form's copies may not use.
  return Or(ActivityKey{kind, dice_.PickOf({0, 1, 1, 1, 2, 3})}.Bytes(), ActivityKey::kField.width);
}

std::string RandomReturn::Asset() {
  using namespace asset;
  AssetRecord record;
  // Text has had its own chance of wild content already, so the fields filled through it get a
  // second one here.
  const auto set = [&](RecordField field, std::string text) {
    record.Set(field, Or(text, field.width));
  };
  for (const RecordField field :
       {kDescription, kCredit, kSalvage, kPriorCredit, kTotalMiles, kBusinessMiles, kCommutingMiles,
        kOffDutyUse, kOwnerUse, kOtherVehicle}) {
    set(field, Text(field.width));
  }
  set(kKey, Key());
  set(kPropertyType, dice_.Letter("AORMNU"));
  set(kServiceDate, Date());
  set(kDisposition, dice_.Letter("ST    "));
  set(kCreditElection, dice_.Letter("HE  "));
  set(kDisposalDate, dice_.OneIn(3) ? Date() : "");
  set(kBusinessUse, IntText(dice_.PickOf({100, 100, 80, 40, 0})));
  // The three books are drawn apart from each other, so cost, method and period may differ between
  // them for the same asset.
  for (const BookFields& book : {kRegular, kState, kMinimumTax}) {
    for (const RecordField field : {book.section179, book.prior, book.current})
      set(field, Text(field.width));
    set(book.cost, AmountText(Money()));
    set(book.method, dice_.Letter("123456789AB "));
    set(book.period, IntText(dice_.PickOf({0, 3, 5, 7, 10, 15, 18, 19, 20, 27, 31, 39, 40})));
    set(book.convention, dice_.Letter("MFRC     "));
  }
  return record.bytes();
}

std::string RandomReturn::DepreciationFile() {
  const DeprDictionary dictionary = LoadDeprDictionary(ctx_);
  std::string bytes;
  for (int left = Count(); left > 0; --left) {
    // The key comes first, and the dictionary's fields follow in their order.
    std::string record = FitTo(Key(), ActivityKey::kField.width);
    for (int n = 1; dictionary.fields.Has(n); ++n) {
      const auto [row, width] = dictionary.fields(n);
      // Half of the time the attachments field holds the word AUTO instead of random text.
      record += FitTo(row == kAttachmentsRow && dice_.OneIn(2) ? "AUTO" : Text(width), width);
    }
    bytes += FitTo(record, dictionary.record_length);
  }
  return bytes;
}

std::string RandomReturn::ComparisonFile() {
  TextWriter file;
  // The heading is taken from a comparison block made with empty data, so that it is a genuine one
  // and the reader goes on to the random lines below it.
  file.Line(TextReader(ComparisonBlock(return_type::kIndividual, "94", {}, {}), "heading").Line());
  for (int line = 1; line <= kComparisonLastLine; ++line) file.Line(Text(ArrayWidth('C')));
  return file.text();
}

ItemRecord RandomReturn::Item(int list) {
  ItemRecord item;
  const auto fill = [&](std::initializer_list<RecordField> fields) {
    for (const RecordField field : fields) item.Set(field, Text(field.width));
  };
  // Each group of lists has its own record layout. The using directives stay inside the branches
  // because the layouts share names such as kDescription and kAmount.
  if (list == kGainList) {
    using namespace gain_item;
    fill({kDescription, kOwner, kSalesPrice, kCost, kTerm});
    for (const RecordField date : {kAcquired, kSold}) item.Set(date, Or(Date(), date.width));
  } else if (list == kInterestList) {
    using namespace interest_item;
    fill({kPayer, kPayerCode, kKind, kAmount, kHasSecondAmount, kBuyerAddress, kBuyerNumber,
          kSecondAmount});
  } else if (list == kDividendList) {
    using namespace dividend_item;
    fill({kPayer, kPayerCode, kAmount, kSecondAmount, kHasFourthAmount, kThirdAmount,
          kFourthAmount});
  } else if (list == kNonresidentIncomeList) {
    using namespace nonresident_item;
    fill({kDescription, kTaxWithheld, kAt10Percent, kAt15Percent, kAt30Percent, kFurtherAmount1,
          kFurtherAmount2});
  } else {
    using namespace line_item;
    fill({kHeading1, kHeading2, kFlag, kDescription, kAmount});
    // The screen code comes from a real row, as random text would hardly ever match a form. The
    // table needs a row 1, or the draw would divide by zero.
    item.Set(kScreen, block_.FormAuxRows(dice_.Between(1, block_.FormAuxRows.upper())).ScreenCode);
    item.Set(kCopy, Or(IntText(dice_.Between(1, 2)), kCopy.width));
    item.Set(kLine, Or(IntText(dice_.Between(1, 20)), kLine.width));
  }
  return item;
}

void RandomReturn::WriteItemLists(const std::string& base) {
  ItemListWriter lists;
  const auto add = [&](int first_list, int last_list) {
    for (int list = first_list; list <= last_list; ++list) {
      for (int left = Count() * dice_.Between(1, 3); left > 0; --left)
        lists.Append(list, Item(list));
      // The first amount is drawn ahead of the call, because the order in which arguments are
      // evaluated is not fixed.
      const Amount first = Money();
      lists.SetAmounts(list, first, Money());
    }
  };
  add(kGainList, kNonresidentIncomeList);
  add(kFirstLineList, kLastItemList);
  // Both files come from the same writer, so the index agrees with the items until a trial damages
  // one of them.
  const ItemListFiles files = FederalListFiles(base);
  Write(files.items, lists.ItemBytes());
  Write(files.index, lists.IndexText());
}

void RandomReturn::WriteSideFiles(const std::string& base) {
  WriteItemLists(base);
  std::string assets;
  // Assets come by the dozen: a count of 4 makes 48, most of them under one key.
  for (int left = Count() * 12; left > 0; --left) assets += Asset();
  Write(base + ".DP1", assets);
  Write(base + ".DP3", DepreciationFile());
  Write(base + ".PRO", ComparisonFile());
  for (const char letter : {kRegularCarryforward, kAmtCarryforward}) {
    CarryforwardFile file;
    for (int form = form::kScheduleC; form <= form::k4835; ++form) {
      // The number of copies, 0 to 2, is drawn once per form, before the loop begins.
      for (int instance = 1, count = dice_.Below(3); instance <= count; ++instance) {
        const std::string name = Text(ArrayWidth('F'));
        file.Add(form, instance, name, dice_.OneIn(2),
                 {Money(), Money(), Money(), Money(), Money(), Money()});
      }
    }
    Write(CarryforwardPath(base, letter, "94"), file.Text());
  }
}

}  // namespace tax95
