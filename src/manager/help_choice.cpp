/*
 * Finds the help file, form code and topic for a field from the name of the running program, then
 * opens the help window on them. ChooseHelp only reads the block and picks one of three schemes or
 * a fallback; SetHelp does the changes to the block and the display.
 */
#include "manager/help_choice.h"

#include <cstdint>

#include "platform/number_text.h"
#include "shared/help_window.h"

namespace tax95 {
namespace {

constexpr char kGeneralHelpFile[] = "TAX.hlp";
constexpr char kGeneralForm[] = "FED00";
constexpr int kFirstStateTopic = 980;
constexpr int kStateTopicBase = 80000;
constexpr int kNumbersPerForm = 10000;
constexpr int kTopicsPerPage = 1000;

std::string FederalHelpFile(const Block& block) { return block.SystemPrefix + "00.hlp"; }

HelpChoice DirectTopicHelp(const Block& block, int topic) {
  if (block.StateCode.empty() || topic < kFirstStateTopic) {
    return {FederalHelpFile(block), kGeneralForm, topic};
  }
  // For topic 985 the number is (985 + 80000) / 10000 = 8, so the form code is the state prefix
  // followed by "80", and the topic stays 985.
  const std::string state = block.SystemPrefix + block.StateCode;
  return {state + ".hlp", state + IntText((topic + kStateTopicBase) / kNumbersPerForm) + "0",
          topic};
}

std::string FormPrefix(const Block& block) {
  if (block.ProgramName == "NOBUR") return block.SystemPrefix + block.StateCode;
  return block.ProgramName == "QUENDAL" ? block.StateCode : "FED";
}

// A topic has three digits, so its thousands become the last digit of the form code.
HelpChoice InputFormHelp(const Block& block, int form) {
  const Int32 number = block.HelpFormTable(form).HelpNumber;
  // A HelpNumber of 51234 splits into form 5 and topic 1234, then into page 1 and topic 234. With
  // the "FED" prefix the form code is "FED51".
  const int topic = static_cast<int>(number % kNumbersPerForm);
  const int page = topic >= kTopicsPerPage ? topic / kTopicsPerPage : 0;
  return {block.ProgramName == "NOBUR" ? TrimRight(block.HelpFileName) : FederalHelpFile(block),
          FormPrefix(block) + IntText(number / kNumbersPerForm) + IntText(page),
          topic - page * kTopicsPerPage};
}

HelpChoice UtilityHelp(const Block& block, int field) {
  // A negative field carries the topic directly: -300 asks for topic 300 without a table lookup.
  if (field < 0) return {kGeneralHelpFile, kGeneralForm, -field};
  return {kGeneralHelpFile, kGeneralForm,
          static_cast<std::int16_t>(block.UtilFieldTable(field).HelpNumber)};
}

}  // namespace

HelpChoice ChooseHelp(const Block& block, int topic) {
  const std::string& program = block.ProgramName;
  if (program == "TALVEK") return DirectTopicHelp(block, topic);
  if (IsOneOf(program, {"NOBUR", "INPUT", "MUSKODIR", "QUENDAL", "PAVRONE", "NOTES"})) {
    return InputFormHelp(block, topic);
  }
  if (IsOneOf(program, {"MAIN", "LABELS", "UTILITY"})) return UtilityHelp(block, topic);
  return {.file = TrimRight(block.HelpFileName)};
}

void SetHelp(Context& ctx, int row, int topic) {
  Block& block = ctx.block;
  // Must come first: the choice may read HelpFormTable, which is erased next, and HelpFileName,
  // which is then overwritten.
  const HelpChoice choice = ChooseHelp(block, topic);
  if (IsOneOf(block.ProgramName, {"INPUT", "PAVRONE"})) block.HelpFormTable.Erase();
  block.HelpFileName = choice.file;
  HelpWind(ctx.console, ctx.disk,
           {.file = block.HelpFileName,
            .form_code = choice.form_code,
            .topic = choice.topic,
            .field_row = row,
            .attr = block.ReverseAttr});
  // ChooseHelp's fallback reads this name, so later calls there get the general file until another
  // name is set.
  block.HelpFileName = kGeneralHelpFile;
}

}  // namespace tax95
