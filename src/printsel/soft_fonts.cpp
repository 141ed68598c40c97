/*
 * Asks whether to send fonts, to which port and from which path, then copies the matching files to
 * the printer in blocks while a bar shows the progress. SoftFontDownload fills the entry screen
 * and passes it to AskAndSend, which asks again as long as the path matches no files. The outcome
 * then decides PrintWordB, and with it the answer offered the next time. A changed path is put
 * back into the setup fields.
 */
#include "printsel/soft_fonts.h"

#include <algorithm>

#include "platform/number_text.h"
#include "printsel/entry_screen.h"
#include "shared/return_lines.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kAnswerField = 1;
constexpr int kPortField = 2;
constexpr int kPathField = 3;

constexpr int kFontPathSetup = 26;
constexpr int kHighestPort = 3;
constexpr int kBlockLength = 255;
constexpr int kMessageMilliseconds = 3000;

constexpr Area kPortLabel{.top = 14, .left = 55, .bottom = 14, .right = 60};
constexpr int kBarColumn = 18;
constexpr int kBarLength = 44;

// A message on the bottom border for a few seconds, or until a key.
void ErrWait(Context& ctx, std::string_view message) {
  FixLine(ctx);
  SoundIt(ctx.console);
  ctx.console.PrintAt(message, kStatusRow, CentredColumn(message), ctx.block.ReverseAttr);
  ctx.console.WaitForKey(kMessageMilliseconds);
  ctx.console.PollKey();
  FixLine(ctx);
}

// The program name is tested first, so "BATCH" gets its fixed heading whatever the kind of return.
// Prefix "F" shows the entity name, but under "Name:" as for a person.
std::string Heading(const Block& block) {
  if (block.ProgramName == "PORDEVIN") return "Pordevin";
  if (block.ProgramName == "BATCH") return "Batch Printing";
  if (IsOneOf(block.SystemPrefix, {"C", "S", "P", "N", "B"})) {
    return "Company: " + TrimRight(block.H(kEntityName));
  }
  return "Name: " +
         TrimRight(block.SystemPrefix == "F" ? block.H(kEntityName) : block.D(kTaxpayer.last_name));
}

void PrintHeadings(Context& ctx) {
  const Block& block = ctx.block;
  ctx.console.PrintAt(Heading(block), kClientNameRow, 1, block.NormalAttr);
  if (IsOneOf(block.ProgramName, {"ZIBON", "DERVANO"})) {
    constexpr std::string_view kPlannerTitle = "           VORMELIN           ";
    ctx.console.PrintAt(kPlannerTitle, 2, CentredColumn(kPlannerTitle), block.NormalAttr);
  }
}

std::vector<std::string> FontFiles(Disk& disk, const std::string& pattern) {
  std::vector<std::string> paths = disk.FileList(pattern);
  const std::string folder = pattern.substr(0, pattern.rfind('\\') + 1);
  for (std::string& path : paths) path.insert(0, folder);
  return paths;
}

// One object serves one batch: total_ and sent_ run on over all the files, so the bar does not
// start again with each font. The path field is held by reference and must outlive the object.
class Download {
 public:
  Download(Context& ctx, const InputField& path_field, int port)
      : ctx_(ctx), path_field_(path_field), port_(port), printer_(ctx.disk.OpenPrinter(port)) {}

  // False when the preparer stops it.
  bool Send(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) total_ += ctx_.disk.FileSize(path);
    // all_of stops at the first file that returns false, so Esc also skips the fonts that are
    // left.
    return std::ranges::all_of(paths, [&](const std::string& path) { return SendFile(path); });
  }

 private:
  bool SendFile(const std::string& path) {
    ctx_.console.Paint(path_field_.row, path_field_.column - 1, path_field_.width + 2,
                       ctx_.block.ReverseAttr);
    FixLine(ctx_);
    FlashMsg(ctx_, " Downloading " + path + " to LPT" + IntText(port_) + "  ");
    // A font is read whole first, so that the download ends even if the port leads to the font.
    const std::string font = ctx_.disk.ReadFile(path);
    for (std::size_t offset = 0; offset < font.size(); offset += kBlockLength) {
      // The last block is simply shorter: a font of 600 bytes goes out as 255, 255 and 90.
      const std::string bytes = font.substr(offset, kBlockLength);
      printer_.Write(bytes);
      DrawBar();
      sent_ += Length(bytes);
      if (ctx_.console.PollKey() == Key::kEsc) return false;
    }
    // Inside the loop the bar is drawn before the block is counted, so this call brings it up to
    // date.
    DrawBar();
    return true;
  }

  void DrawBar() {
    if (total_ <= 0) return;
    // Multiplying first keeps the fraction: 22000 of 44000 bytes gives 22 of the 44 cells. The
    // smaller of the two counts keeps the bar inside its length if more is read than FileSize
    // reported.
    const int cells = static_cast<int>(std::min(sent_, total_) * kBarLength / total_);
    ctx_.console.PrintAt(Spaces(cells), path_field_.row + 2, kBarColumn, ctx_.block.NormalAttr);
  }

  Context& ctx_;
  const InputField& path_field_;
  int port_;
  File printer_;
  std::int64_t total_ = 0;
  std::int64_t sent_ = 0;
};

FontOutcome AskAndSend(Context& ctx, EntryScreen& screen, int& port) {
  for (int first_field = kAnswerField; screen.Edit(first_field); first_field = screen.count()) {
    if (screen.field(kAnswerField).value == "N") return FontOutcome::kDeclined;
    // The caller's port changes here, before the fonts are looked for, so it keeps the entered
    // number even if the preparer then escapes.
    port = ToInt16(RealOf(screen.field(kPortField).value));
    const EntryField& path = screen.field(kPathField);
    const std::vector<std::string> fonts = FontFiles(ctx.disk, TrimText(path.value));
    if (fonts.empty()) {
      ErrWait(ctx, " No Font Files Found - Check Path ");
      continue;
    }
    if (Download(ctx, path.input, port).Send(fonts)) return FontOutcome::kSent;
    ErrWait(ctx, " Operation Halted ");
    // A stopped download may leave the printer with part of the fonts. Clearing the flag makes "Y"
    // the next offer, and leaving by kEscaped keeps SoftFontDownload from setting it again.
    ctx.block.PrintWordB = 0;
    break;
  }
  return FontOutcome::kEscaped;
}

}  // namespace

FontOutcome SoftFontDownload(Context& ctx, PrintScreens& screens, int& port, bool again) {
  Block& block = ctx.block;
  EntryScreen screen(ctx, "softFont.dat");
  // A port outside 1 to 3 falls back to LPT1.
  if (port < 1 || port > kHighestPort) port = 1;
  screen.field(kAnswerField).value = again || block.PrintWordB == 0 ? "Y" : "N";
  EntryField& port_field = screen.field(kPortField);
  port_field.value = IntText(port);
  port_field.input.highest = IntText(kHighestPort);
  port_field.highlight = kPortLabel;
  const std::string usual_path = TrimRight(block.SetupFields(kFontPathSetup));
  screen.field(kPathField).value = usual_path;

  screens.Show("PRINT7");
  PrintHeadings(ctx);
  screen.PrintValues();
  const FontOutcome outcome = AskAndSend(ctx, screen, port);

  // This is done for every outcome, so a new path is remembered even after Esc.
  if (const std::string& path = screen.field(kPathField).value; path != usual_path) {
    block.SetupFields.Set(kFontPathSetup, path);
    block.RedrawFlag = kSet;
  }
  // Declining says that the printer has the fonts already.
  if (outcome != FontOutcome::kEscaped) block.PrintWordB = kSet;
  return outcome;
}

}  // namespace tax95
