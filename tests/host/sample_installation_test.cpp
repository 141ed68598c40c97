// The sample installation's definition files, layouts and block.json must tell the same story.
#include <map>
#include <set>

#include "platform/number_text.h"
#include "sample_run/sample_run.h"
#include "shared/definition_files.h"
#include "shared/field_store.h"
#include "shared/form_selection.h"

namespace tax95 {
namespace {

std::string NameOf(const LayoutField& field) { return field.letter + IntText(field.number); }

class SampleInstallation : public testing::Test, public SampleRun {
 protected:
  FormLayout LayoutOf(int form) { return ReadFormLayout(disk, block.FormTable(form).LayoutFile); }

  // SampleRun is a base class, so it is constructed before this initializer reads the file. Tests
  // that change a block work on a copy.
  const Block block = ReadBlock("TAX95/block.json");
};

TEST_F(SampleInstallation, TheDefinitionFilesGiveWhatTheBlockHolds) {
  Block defined = block;
  // The maxima set the array sizes, and the arrays must have their sizes before the definition
  // files fill them.
  const ArrayMaxima maxima = ReadArrayMaxima(defined, disk);
  DimensionArrays(defined, maxima);
  MakeArrayPad(defined);
  const std::vector<std::string> extensions = LoadDefinitionFiles(defined, disk);

  EXPECT_EQ(std::ssize(std::set(extensions.begin(), extensions.end())), block.FormCount);
  EXPECT_TRUE(defined.FormTable == block.FormTable);
  EXPECT_TRUE(defined.FormSelect == block.FormSelect);
  EXPECT_EQ(block.FormSelectCount, block.FormSelect.upper());
  // The cast narrows the comparison to the FormArrays part, so the other members are compared one
  // by one.
  EXPECT_TRUE(static_cast<const FormArrays&>(defined) == block);
  EXPECT_TRUE(defined.ArrayPad == block.ArrayPad);
  for (int array = 1; array <= defined.ArrayMaxCount; ++array) {
    // Arrays are numbered from 1 but maxima from 0, so ArrayMax(1) is held against maxima.at(0).
    EXPECT_EQ(block.ArrayMax(array), maxima.at(array - 1));
  }
}

// The transfer finds a form by the title's first 12 characters, everyone else by 5 to 11.
TEST_F(SampleInstallation, SelectionRowsHaveOneCodeAndAKnownGroup) {
  std::set<std::string> codes;
  for (int number = 1; number <= block.FormSelect.upper(); ++number) {
    const FormSelectRow& row = block.FormSelect(number);
    const std::string code = FormCodeOf(row);
    // The two ways of cutting the code agree only if nothing but blanks stands around characters 5
    // to 11 in the first 12.
    EXPECT_EQ(TrimText(Left(row.SelectTitle, 12)), code);
    EXPECT_TRUE(codes.insert(code).second) << code;
    EXPECT_TRUE(block.PrintAuxTableA.Has(row.SelectNumber)) << code;
  }
}

// A walk over one form would otherwise overwrite the instance of another that is being printed.
TEST_F(SampleInstallation, LayoutsFillTheirRecordsWithElementsOfTheirOwn) {
  std::map<std::string, int> owners;
  for (int form = 1; form <= block.FormCount; ++form) {
    const FormLayout layout = LayoutOf(form);
    int length = 0;
    for (const LayoutField& field : layout.fields) {
      // Fillers take up room in the record too, so their width is added before they are skipped.
      length += field.Width();
      if (field.IsFiller()) continue;
      EXPECT_TRUE(block.ByLetter(field.letter).Has(field.number)) << NameOf(field);
      // try_emplace keeps the first owner: if form 2 has claimed G52, form 5 gets 2 back and
      // fails. A repeat within one form passes.
      EXPECT_EQ(owners.try_emplace(NameOf(field), form).first->second, form) << NameOf(field);
    }
    EXPECT_EQ(length, layout.record_length) << "form " << form;
  }
}

TEST_F(SampleInstallation, FieldsThatAreReadByPositionAreInPlace) {
  const std::pair<int, const char*> names[] = {
      {form::kScheduleC, "G222"}, {form::kScheduleE, "G52"}, {form::kK1, "H104"},
      {form::kScheduleF, "G235"}, {form::k6252, "F53"},      {form::k6252For4797, "F121"}};
  // Index 10 is the eleventh field, with any fillers counted.
  for (const auto& [form, name] : names) EXPECT_EQ(NameOf(LayoutOf(form).fields.at(10)), name);

  const FormLayout k1 = LayoutOf(form::kK1);
  EXPECT_FALSE(k1.fields.at(0).IsFiller());
  EXPECT_EQ(NameOf(k1.fields.at(0)), NameOf(k1.fields.at(3)));

  Block sale = block;
  // Neighboring fields get different digits, so a shifted column shows up as a wrong digit. The
  // 120 blanks, 46 characters and 7 more fill the record length of 173 checked below.
  LayoutOf(form::k4797Detail)
      .ToArrays(Spaces(120) +
                    "L111111122222223333344444445555555666667777777"
                    "8888888",
                sale);
  EXPECT_EQ(sale.A(1037) + sale.C(2109) + sale.B(219) + sale.B(221) + sale.C(2574),
            "L111111133333666668888888");
  EXPECT_EQ(block.FormTable(form::k4797Detail).RecordLength, 173);
}

}  // namespace
}  // namespace tax95
