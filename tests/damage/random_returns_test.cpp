// The programs on blank and on random returns. Seed 1 of each is the blank one.
#include "damage/random_return.h"
#include "damage/trial.h"
#include "diagnostics/rules.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "shared/client_file.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

constexpr char kPrintEverything[] =
    R"({"PrintControl": {"1": {"FedChoice": "A"}}, "PrintWordD": -1})";

// Call it once per trial, before the test sets block items of its own, since either kind of return
// rewrites arrays of the block. The blank return still has arrays of full size, taken from the
// maxima on the disk, but none of the client's files.
void OpenReturn(Trial& trial, RandomReturn& random) {
  trial.OpenSampleClient();
  if (trial.seed != 1) return random.Fill();
  DimensionArrays(trial.block, ReadArrayMaxima(trial.block, trial.disk));
  trial.block.Amounts.Dimension(0, trial.block.Amounts.upper());
  trial.block.PersonAmounts.Dimension(0, trial.block.PersonAmounts.upper());
  trial.disk.DeleteMatching(trial.block.ClientBasePath, ".*");
}

// Returns that all failed at their first field would test nothing.
void ExpectMostlyNormal(const Endings& endings) {
  int runs = 0;
  for (const auto& [ending, count] : endings) runs += count;
  // Fewer than ten endings, as when a single run is repeated for one seed, say little about the
  // mix and are let through.
  if (runs >= 10) {
    // Strictly more than half must be normal: 6 of 10, or 6 of 11. A missing key counts as 0,
    // because at would throw for it.
    EXPECT_GT(endings.contains("normal") ? endings.at("normal") : 0, runs / 2);
  }
}

TEST(DamageReturns, CalculationChain) {
  ExpectMostlyNormal(ForEachSeed(10, [](Trial& trial) {
    RandomReturn random(trial.ctx, trial.dice);
    OpenReturn(trial, random);
    // One watch covers the whole chain, so a changed file passes if any of the four programs may
    // write it. A program that ends in an error does not stop the next, which starts from the
    // block as it was left.
    trial.WatchFiles([&] {
      for (const char* program : {"ZORVA1", "TREVONDS", "BUNDORE", "ZORVA011"}) trial.Run(program);
    });
  }));
}

TEST(DamageReturns, PrintRunWithProof) {
  ForEachSeed(4, [](Trial& trial) {
    RandomReturn random(trial.ctx, trial.dice);
    OpenReturn(trial, random);
    trial.Merge(kPrintEverything);
    trial.GiveKeys("Esc Esc");
    trial.WatchFiles([&] { trial.Follow("IYEB"); });
  });
}

TEST(DamageReturns, FormAskedForByName) {
  ForEachSeed(4, [](Trial& trial) {
    RandomReturn random(trial.ctx, trial.dice);
    OpenReturn(trial, random);
    Block& block = trial.block;
    block.PrintWordD = kSet;
    // The block is not reset between the five runs, so each later one starts from what the run
    // before left, apart from the items set here.
    for (int run = 0; run < 5; ++run) {
      block.MenuCode = trial.dice.PickOf({111, 666});
      block.PrintSetText =
          block.PrintAuxTableA(trial.dice.Between(1, block.PrintAuxTableA.upper()));
      block.PrintSetText = TrimText(block.PrintSetText);
      block.PrintMode = 1;
      trial.GiveKeys("", 20);
      trial.WatchFiles([&] { trial.Run("IYEB"); });
    }
  });
}

TEST(DamageReturns, Diagnostics) {
  ExpectMostlyNormal(ForEachSeed(10, [](Trial& trial) {
    RandomReturn random(trial.ctx, trial.dice);
    OpenReturn(trial, random);
    trial.block.MenuCode = trial.dice.PickOf({0, 0, 8, 138});  // the last two come from an editor
    trial.GiveKeys("1 Esc 2 Enter Enter Esc Esc");
    trial.WatchFiles([&] { trial.Run("MORVEL"); });
  }));
}

// The sample's rule file names only some of the rules, and those with operands that suit them.
TEST(DamageReturns, EveryDiagnosticRule) {
  constexpr int kLastRule = 430;
  ExpectMostlyNormal(ForEachSeed(6, [](Trial& trial) {
    RandomReturn random(trial.ctx, trial.dice);
    OpenReturn(trial, random);
    Dice& dice = trial.dice;
    const auto operand = [&] { return dice.OneIn(20) ? dice.OddInt16() : dice.Between(1, 60); };
    for (int rule = 1; rule <= kLastRule; ++rule) {
      DiagnosticDefinition row{.id = dice.Between(100, 240), .rule = rule};
      for (FieldCell& field : row.fields) field = {dice.Pick(kArrayLetters), operand()};
      for (int* number : {&row.count, &row.n1, &row.n2, &trial.block.CopyOffset})
        *number = operand();
      const CurrentItems items{random.Item(kGainList), random.Item(kInterestList),
                               random.Item(kDividendList)};
      // Each rule gets its own ending, so an error in one does not keep the later ones from being
      // tried. Six seeds give 6 x 430 = 2580 endings, of which at least 1291 must be normal.
      trial.Ends([&] { RuleFires(row, trial.block, items); });
    }
  }));
}

// Every program of a print run starts IYEB anew, at whatever stage the block says.
TEST(DamageReturns, PrintRunWithStatesAndPlanner) {
  ForEachSeed(4, [](Trial& trial) {
    trial.OpenSampleClient();
    for (const char* file :
         {"NOBUR.EXE", "STPRINT.1", "PLPRINT.1", "DATA\\5000123I.PL1", "DATA\\5000123I.IL"}) {
      if (!trial.dice.OneIn(4)) trial.disk.WriteFile(file, "");
    }
    PrintControlRecord& control = trial.block.PrintControl(1);
    for (auto* choice : {&control.FedChoice, &control.StateChoice, &control.PlannerChoice}) {
      *choice = trial.dice.Letter("ASN");
    }
    for (int step = 1; control.StepLevel.Has(step); ++step)
      control.StepLevel(step) = trial.dice.Below(2);
    // The count runs from 0 to 2 while only the first code is set here, so a count of 2 asks for a
    // code that this test has not chosen.
    control.StateCount = trial.dice.Below(3);
    control.StateCodes.Set(1, "IL");
    trial.block.StateWord = AsFlag(trial.dice.OneIn(3));
    for (int start = 0; start < 5; ++start) {
      trial.GiveKeys("Space F10 2", 20);
      trial.Run("IYEB");
      trial.block.StateWordB = AsFlag(trial.dice.OneIn(2));
    }
  });
}

// Also a page past the form's last, and copies and instances that the return does not have.
void LoadEveryPage(Trial& trial, RandomReturn& random, const std::string& loader) {
  Block& block = trial.block;
  TextReader table(trial.disk, "proof.dat");
  for (table.SkipLines(1); !table.AtEnd();) {
    // All three items of a row are read even when the form belongs to another loader; skipping one
    // would put the reader out of step for the rows after it.
    const std::string code = table.Item();
    const bool is_ours = table.Item() == loader;
    const int pages = table.IntItem();
    for (int page = 1; is_ours && page <= pages + 1; ++page) {
      for (const int copy : {1, 2, trial.dice.Between(3, 12), trial.dice.OddInt16()}) {
        // Comes before the assignments below, which must have the last word on form, page and
        // copy.
        if (trial.seed != 1) random.FillPrintFields();
        block.FormCode = code;
        block.PageNumber = page;
        // A third of the time the copy is 1 whatever the file name below says, so the two can
        // disagree.
        block.CopyOffset = trial.dice.OneIn(3) ? 1 : copy;
        block.PrintFileNames(6) = "N95FORM.IP" + IntText(copy);
        block.LoaderWord = 0;
        block.CurChannel = kStatementChannel;
        block.StatementFlags.Dimension(0, block.StatementFlags.upper());
        trial.Run(loader);
        // The page past the end is tried with copy 1 only: a form of two pages makes 2 x 4 + 1 = 9
        // runs.
        if (page > pages) break;
      }
    }
  }
}

class DamageLoaders : public testing::TestWithParam<int> {};

TEST_P(DamageLoaders, EveryPage) {
  ExpectMostlyNormal(ForEachSeed(4, [](Trial& trial) {
    RandomReturn random(trial.ctx, trial.dice);
    OpenReturn(trial, random);
    trial.Merge(kPrintEverything);
    trial.GiveKeys("Esc");
    // Run outside the watch below, so the files it changes are not checked; its ending still
    // counts with those of the loaders.
    trial.Run("IYEB");
    Block& block = trial.block;
    block.StmtRefText = "See Stmt";
    for (const int channel : {kStatementChannel, kDepreciationChannel}) {
      block.OutputChannel(channel) = {.LineWidth = kTitleWidth, .PageNo = 1};
      // Set after the line above, which replaces the whole channel record and would clear the
      // name.
      block.OutputChannel(channel).FileName = block.ClientBasePath + ".SP" + IntText(channel);
    }
    trial.WatchFiles([&] { LoadEveryPage(trial, random, "FALDRIN" + IntText(GetParam())); });
  }));
}

// The upper end is left out, so this makes loaders 1 to 8.
INSTANTIATE_TEST_SUITE_P(Faldrin, DamageLoaders, testing::Range(1, 9),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tax95
