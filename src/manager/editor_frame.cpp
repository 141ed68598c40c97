/*
 * Opens the yearly data file named by an editor's setup, takes the number of the record to edit
 * from the manager's amounts in the block, and puts the editor's screen up. The screen library is
 * opened before it is used to show that screen.
 */
#include "manager/editor_frame.h"

#include "manager/program_screen.h"
#include "shared/screens.h"

namespace tax95 {
namespace {

constexpr int kRecordNumberAmount = 1;

std::string PathOf(const Block& block, std::string_view stem) {
  return block.DataDir + "MANAGER\\" + std::string(stem) + block.TaxYear + ".dat";
}

}  // namespace

EditorFrame::EditorFrame(Context& ctx, const EditorSetup& setup)
    : number_(ToInt16(ctx.block.MgrAmounts(kRecordNumberAmount))),
      screens_(ctx.disk, ctx.console),
      file_(ctx.disk.Open(PathOf(ctx.block, setup.file_stem), FileMode::kRandom,
                          setup.record_length)) {
  OpenScrn(screens_, ctx.block);
  ShowProgramScreen(ctx, screens_, setup.screen);
}

}  // namespace tax95
