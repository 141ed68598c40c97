/*
 * Steps a print run along by returning the name of the program to start next. Each entry goes
 * through Resume, which takes up an unfinished planner first, then the states, and otherwise makes
 * the selections, asks for the destination and starts the federal forms. RunPass tells selecting
 * from printing, StateIdx is the state reached and PlannerStage the planner print-out reached;
 * they are moved on before a hand-over, so that the next entry does not repeat a step. BATCH is
 * returned when the run ends or is abandoned.
 */
#include "printsel/print_run.h"

#include <optional>

#include "platform/number_text.h"
#include "printsel/auto_select.h"
#include "printsel/candidates.h"
#include "printsel/destination.h"
#include "printsel/header_lines.h"
#include "printsel/saved_selection.h"
#include "printsel/selection_screen.h"
#include "printsel/year_values.h"
#include "shared/error_window.h"
#include "shared/state_names.h"
#include "shared/statement_output.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr char kBatch[] = "BATCH";
constexpr char kFormPrinter[] = "TIBROLAN";
constexpr char kStateProgram[] = "NOBUR";
constexpr char kPlanner[] = "QUENDAL";

// The values of RunPass.
constexpr int kSelecting = 0;
constexpr int kSelectingStates = 1;
constexpr int kPrinting = 2;
constexpr int kEndingUnattended = 3;

// The choices for the federal forms, the states and the planner.
constexpr char kAll = 'A';
constexpr char kSelected = 'S';
constexpr char kNone = 'N';

// The values of PlannerStage beside 1 and 2, its two print-outs.
constexpr int kPlannerAtOnce = -1;
constexpr int kPlannerDone = 3;

// The elements of StepLevel that count each part of the run.
constexpr Bounds kFederalSteps{1, 4};
constexpr Bounds kStateSteps{5, 7};
constexpr Bounds kPlannerSteps{8, 9};

constexpr int kErrorMenuCode = 10;
// After an error this menu code stays as it is, while others become kErrorMenuCode.
constexpr int kKeptMenuCode = 110;

// The program to hand over to; nothing when the run goes on here.
using HandOver = std::optional<std::string>;

// Every program of the run starts this one again from the top, so all its progress is kept in
// PrintControl and StateWordB.
class PrintRun {
 public:
  explicit PrintRun(Context& ctx) : ctx_(ctx), block_(ctx.block), screens_(ctx) {}

  std::string Resume();
  std::string Abandon();

 private:
  PrintControlRecord& control() { return Control(block_); }
  // Goes by StateWord, whereas PrintsAllUnattended goes by PrintFlagB, so neither test can stand
  // in for the other.
  bool IsUnattended() const { return block_.StateWord != 0; }
  bool IsFirstSet() const { return block_.PrintMode == 1; }
  bool IsDue(Bounds steps);
  bool HasStateProgram() { return ctx_.disk.FileExists("NOBUR.EXE"); }

  HandOver ResumePlanner();
  bool SelectFederalForms();
  bool MarkForms(CandidateList& candidates);
  HandOver SelectStatesAndPlanner();
  std::string PrintFederalForms();

  std::string ContinueStates();
  std::string PrintNextState();
  void PrepareStateReturn(bool new_statements);
  std::string StartStateProgram();
  void ClearStateWords();

  HandOver PlannerStep();
  HandOver PlannerPrintOut(int number);
  HandOver EndPlanner();
  std::string PlannerThenBatch() { return PlannerStep().value_or(kBatch); }

  std::string Finish();
  void CloseOut();

  Context& ctx_;
  Block& block_;
  PrintScreens screens_;
};

std::string PrintRun::Resume() {
  block_.StateCode.clear();
  if (const HandOver next = ResumePlanner()) return *next;
  // StateWordB is set while the states are being printed and cleared by Finish, so a set word
  // means that the selections lie behind.
  if (block_.StateWordB != 0) return ContinueStates();

  FedPrep(ctx_);
  LoadHeaderLines(ctx_);
  if (PrintsAllUnattended(block_)) {
    CandidateList candidates = LoadFormMaster(ctx_);
    BuildPrintList(block_, candidates);
    return PrintFederalForms();
  }

  const char federal = First(control().FedChoice);
  if (federal != kNone && !SelectFederalForms()) return Abandon();
  if (const HandOver next = SelectStatesAndPlanner()) return *next;
  const bool asks_destination =
      !IsUnattended() && block_.PrintWordD == 0 && block_.PrintWordC == 0 && IsFirstSet();
  if (asks_destination && !ChooseDestination(ctx_, screens_)) {
    ClosePrinterChannels(ctx_);
    return Abandon();
  }
  if (federal == kAll || federal == kSelected) return PrintFederalForms();
  // A stage left above 0 would make ResumePlanner take the next entry for a return from the
  // planner.
  control().PlannerStage = 0;
  return PrintNextState();
}

std::string PrintRun::Abandon() {
  CloseOut();
  block_.PrintMode = 0;
  control().StepLevel(0) = 0;
  return kBatch;
}

// PrintMode numbers the set being printed, and each step says in how many sets it takes part.
bool PrintRun::IsDue(Bounds steps) {
  for (int step = steps.lower; step <= steps.upper; ++step) {
    // One step of the range is enough. In set 2 a step with level 1 no longer counts, while one
    // with level 2 or 3 does.
    if (control().StepLevel(step) >= block_.PrintMode) return true;
  }
  return false;
}

HandOver PrintRun::ResumePlanner() {
  int& stage = control().PlannerStage;
  if (stage == kPlannerAtOnce) {
    // PlannerStep raises the stage before using it, so 0 makes it begin with print-out 1.
    stage = 0;
    return PlannerStep();
  }
  const bool held_back = block_.PrintWordE != 0 && block_.PrintWordC != 0;
  return stage > 0 && !held_back ? PlannerStep() : std::nullopt;
}

// False when the preparer abandons the run.
bool PrintRun::SelectFederalForms() {
  CandidateList candidates = LoadFormMaster(ctx_);
  const int pass = control().RunPass;
  // The candidates are loaded anew at each entry, so the preparer's marks have to come back from
  // the saved selection.
  if (pass == kPrinting && !IsUnattended()) RestoreSelection(ctx_, candidates);
  if (pass == kSelecting && !MarkForms(candidates)) return false;
  // The list is built before the selection is saved, because EntryCount decides whether there is
  // anything to save.
  BuildPrintList(block_, candidates);
  if (pass != kSelecting) return true;

  // All clients share the saved selection: later sets reuse it, but a new run must not.
  if (block_.MenuCode != kPrintFromInput && control().EntryCount > 0) {
    SaveSelection(ctx_, candidates);
  } else if (IsFirstSet()) {
    DeleteSelection(ctx_);
  }
  return true;
}

bool PrintRun::MarkForms(CandidateList& candidates) {
  const bool form_named = !block_.PrintSetText.empty();
  if (!IsFirstSet()) {
    if (form_named && block_.MenuCode != kPrintFromInput) AutoSelect(ctx_, candidates);
  } else if (First(control().FedChoice) == kSelected) {
    // The selection screen opens only when no form is named and the menu code is not an automatic
    // one; its false result abandons the run.
    if (!form_named && !IsAutomatic(block_)) return SelectForms(ctx_, screens_, candidates);
    AutoSelect(ctx_, candidates);
  }
  return true;
}

// The state program and the planner have selections of their own, made before anything is printed.
HandOver PrintRun::SelectStatesAndPlanner() {
  PrintControlRecord& run = control();
  if (First(run.StateChoice) != kSelected) {
    const bool selects = First(run.PlannerChoice) == kSelected && run.RunPass != kPrinting;
    return selects ? PlannerStep() : std::nullopt;
  }
  if (run.RunPass >= kPrinting) return std::nullopt;

  // StateIdx is the loop counter across entries. Starting from 0 with 3 states, three entries
  // start the state program, and the fourth finds 4 > 3 and turns to the planner.
  if (++run.StateIdx > run.StateCount) {
    if (const HandOver next = PlannerStep()) return next;
    run.PlannerStage = run.StateIdx = 0;
    // The selections are complete, so this program hands over to itself and starts again in the
    // printing pass, with the first state still to come.
    run.RunPass = kPrinting;
    return block_.SystemPrefix + "YEB";
  }
  run.RunPass = kSelectingStates;
  run.PlannerStage = 0;
  PrepareStateReturn(/*new_statements=*/true);
  // PrepareStateReturn has to run first, since it grows OutputChannel to hold these elements.
  block_.OutputChannel(kStateListChannel).PageNo = 0;
  block_.OutputChannel(kStateStatementChannel).PageNo = 0;
  const std::string state_program = StartStateProgram();
  return HasStateProgram() ? HandOver(state_program) : std::nullopt;
}

std::string PrintRun::PrintFederalForms() {
  CloseOut();
  if (!IsDue(kFederalSteps)) {
    // With no federal step due in this set, the run goes straight on to the states.
    block_.StateWordB = kSet;
    return ContinueStates();
  }
  control().PrinterCue = kStartPrinting;
  YearValues(block_);
  return kFormPrinter;
}

std::string PrintRun::ContinueStates() {
  ClearStateWords();
  return control().StateIdx >= control().StateCount ? Finish() : PrintNextState();
}

std::string PrintRun::PrintNextState() {
  PrintControlRecord& run = control();
  if (!HasStateProgram()) {
    FixLine(ctx_);
    FlashMsg(ctx_, " Please Wait ");
    return PlannerThenBatch();
  }
  if (First(run.StateChoice) == kNone) return PlannerThenBatch();
  run.RunPass = kPrinting;
  run.PlannerStage = 0;
  block_.StateWordB = kSet;
  if (!IsDue(kStateSteps)) {
    // Putting the index at the end makes ContinueStates finish; otherwise it would call this
    // method again without end.
    run.StateIdx = run.StateCount;
    return ContinueStates();
  }
  while (true) {
    ++run.StateIdx;
    if (First(run.StateChoice) == kSelected) {
      // Skipped states can carry the index past the end, so this test comes before the file test.
      // With 2 states and no STPrint file for either, the index reaches 3 and the run finishes.
      if (run.StateIdx > run.StateCount) return Finish();
      if (!ctx_.disk.FileExists(block_.DataDir + "STPrint." + IntText(run.StateIdx))) continue;
    }
    PrepareStateReturn(/*new_statements=*/block_.PrintWordC == 0);
    // An unattended run starts the state program only for a state whose return file exists, and
    // otherwise tries the next one.
    if (!IsUnattended() || ctx_.disk.FileExists(block_.StatePathA)) return StartStateProgram();
    if (run.StateIdx >= run.StateCount) return Finish();
  }
}

void PrintRun::PrepareStateReturn(bool new_statements) {
  block_.StateCode = control().StateCodes(control().StateIdx);
  block_.StateText = StateName(block_.StateCode);
  // The names build on one another: base path CLIENT and state code OH give CLIENT.OH, then
  // CLIENT.OHN and, for a channel numbered 5, CLIENT.OH5.
  block_.StatePathA = block_.ClientBasePath + "." + block_.StateCode;
  block_.StatePathB = block_.StatePathA + "N";
  block_.OutputChannel.GrowTo(kStateStatementChannel);
  block_.ChannelLines.GrowTo(kStateStatementChannel);
  for (const int channel : {kStateListChannel, kStateStatementChannel}) {
    const std::string path = block_.StatePathA + IntText(channel);
    block_.OutputChannel(channel).FileName = path;
    // When the statements are kept, only the file names are set; the line counts and the files
    // stay.
    if (!new_statements) continue;
    block_.ChannelLines(channel) = 0;
    // A damaged state code must not reach the client's other files.
    if (!HasWildcard(path)) ctx_.disk.DeleteFile(path);
  }
}

std::string PrintRun::StartStateProgram() {
  CloseOut();
  ClearStateWords();
  return kStateProgram;
}

void PrintRun::ClearStateWords() {
  if (block_.AuxTableB.Has(1)) block_.AuxTableB(1) = 0;
  block_.PrintWordK = 0;
}

HandOver PrintRun::PlannerStep() {
  PrintControlRecord& run = control();
  if (block_.MenuCode == kPrintFromInput || First(run.PlannerChoice) == kNone ||
      !IsDue(kPlannerSteps)) {
    return std::nullopt;
  }
  // Leaving the first pass keeps the next entry from asking for the federal forms again.
  if (run.RunPass == kSelecting) run.RunPass = kSelectingStates;
  // A print-out that cannot be made is passed over. One that can leaves its number in
  // PlannerStage, and the next entry goes on from there: after 1 comes 2, and after 2 the loop
  // ends at 3.
  for (++run.PlannerStage; run.PlannerStage == 1 || run.PlannerStage == 2; ++run.PlannerStage) {
    if (const HandOver next = PlannerPrintOut(run.PlannerStage)) return next;
  }
  // A stage beyond 3 means that EndPlanner has had its turn, so the planner has nothing more to
  // do.
  return run.PlannerStage == kPlannerDone ? EndPlanner() : std::nullopt;
}

HandOver PrintRun::PlannerPrintOut(int number) {
  PrintControlRecord& run = control();
  if (!ctx_.disk.FileExists(block_.ClientBasePath + ".pl" + IntText(number))) return std::nullopt;
  const char choice = First(run.PlannerChoice);
  if (choice == kSelected && run.RunPass == kPrinting &&
      !ctx_.disk.FileExists(block_.DataDir + "plprint." + IntText(number))) {
    return std::nullopt;
  }
  // Only the first print-out raises RunPass, so a run that makes both moves it by one.
  if (choice == kAll && number == 1) ++run.RunPass;
  block_.PrintCounts.Dimension(0, 3);
  block_.PrintCounts(0) = number;
  return kPlanner;
}

HandOver PrintRun::EndPlanner() {
  PrintControlRecord& run = control();
  if (run.RunPass < kPrinting) {
    // The states still have selections to make or returns to print, so the run goes on here.
    if (First(run.StateChoice) != kNone) return std::nullopt;
    if (!IsUnattended()) {
      // PlannerStep has already raised the pass to 1, so this makes it kPrinting and Resume goes
      // on to print.
      ++run.RunPass;
      run.PlannerStage = 0;
      return std::nullopt;
    }
    run.RunPass = kEndingUnattended;
  }
  if (!IsUnattended()) CloseOut();
  return kBatch;
}

std::string PrintRun::Finish() {
  block_.StateWordB = 0;
  if (!IsUnattended()) {
    CloseOut();
    // After the last state StateIdx can equal StateCount, and then CloseOut leaves the ports open,
    // so they are closed here.
    ClosePrinterChannels(ctx_);
  }
  return PlannerThenBatch();
}

// The printer ports stay open while states remain to be printed.
void PrintRun::CloseOut() {
  const PrintControlRecord& run = control();
  // With 3 states the ports stay open while the index is 1 to 3 and close at 4; without states
  // they close at once.
  if (!IsUnattended() && (run.StateCount == 0 || run.StateCount < run.StateIdx)) {
    ClosePrinterChannels(ctx_);
  }
  screens_.Close();
}

}  // namespace

std::string PrintMenuMain(Context& ctx) {
  ctx.block.ProgramName = "YEB";
  PrintRun run(ctx);
  std::string next;
  if (!RunTrapped(ctx, [&] { next = run.Resume(); })) return next;
  // An error was trapped, so `next` cannot be relied on and the run is abandoned.
  if (ctx.block.MenuCode != kKeptMenuCode) ctx.block.MenuCode = kErrorMenuCode;
  return run.Abandon();
}

}  // namespace tax95
