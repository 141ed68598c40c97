/*
 * Splits and builds the paths of a year's data directories, tests whether a path can be used, and
 * lets the preparer pick a directory from a list. DataDirectory takes a path apart by fixed
 * positions and puts it together again. ViewDir reads the subdirectories, drops those of the
 * package, frames the rest and hands them to a PickList, with Picks running the keys until Enter
 * or Esc.
 */
#include "prior/directories.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "platform/dos_path.h"
#include "platform/menu.h"
#include "prior/dialogs.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

// Counted from 1 in a path such as "C:\TAX95\DATA", where "D" is the tenth character. This holds
// for a one-letter drive and a two-digit year.
constexpr int kSubdirectoryPosition = 10;
constexpr int kEntryWidth = 13;
constexpr int kPageStep = 13;
constexpr int kNoticeSeconds = 3;

// The package's own subdirectories never hold clients.
bool IsProgramDirectory(const std::string& name) {
  return IsOneOf(name, {"PRT", "PRO", "ORG", "EF", "1040PC", "TRANS", "INSTALL", "MANAGER", "ACK",
                        "SENT", "RAL", "IRSFILES"});
}

void ReportNoDirectories(Console& console, const DirectoryPicker& picker) {
  constexpr std::string_view kNotice = " No Directories ";
  SoundIt(console);
  // The borders stand just outside the notice, which fills the inside exactly.
  DrawBox(console, {picker.top - 1, picker.left - 1, picker.top + 1, picker.left + Length(kNotice)},
          FrameStyle::kDouble, picker.list_attr, {kNotice});
  Wait4Key(console, kNoticeSeconds);
}

Area DrawPickerFrame(Console& console, const DirectoryPicker& picker, int count) {
  // The frame is only as tall as the list needs: three names take three rows, and twenty names
  // take `picker.rows`, with the list scrolling inside.
  const Area frame{.top = picker.top - 1,
                   .left = picker.left - 1,
                   .bottom = picker.top + std::min(count, picker.rows),
                   .right = picker.left + kEntryWidth};
  DrawBox(console, frame, FrameStyle::kDouble, picker.list_attr);
  PrintOnBorder(console, "Directories", frame, frame.top, picker.list_attr);
  PrintOnBorder(console, "Esc:Exit", frame, frame.bottom, picker.list_attr);
  return frame.Inside();
}

bool Picks(Console& console, PickList& list) {
  while (true) {
    list.Draw();
    const Key key = console.ReadFreshKey();
    if (key == Key::kEnter || key == Key::kEsc) return key == Key::kEnter;
    // Home and End are not passed on, so they leave the bar where it is.
    if (key != Key::kHome && key != Key::kEnd) list.Follow(key);
  }
}

}  // namespace

DataDirectory DataDirectory::Of(std::string_view path) {
  return {.drive = Left(TrimLeft(path), 1),
          .subdirectory = TrimText(Mid(path, kSubdirectoryPosition, kSubdirectoryWidth))};
}

std::string DataDirectory::Installation(std::string_view year) const {
  return drive + ":\\TAX" + std::string(year) + "\\";
}

std::string DirFmt(std::string_view path) {
  return std::string(path) + (path.ends_with('\\') ? "" : "\\");
}

bool PathOK(Disk& disk, std::string_view path) {
  const std::string trimmed = TrimText(path);
  // Must come before the directory test, since an empty path names nothing that could be looked
  // up.
  if (trimmed.empty()) return true;
  const auto fits = [](const auto& name) { return std::ssize(name) <= kSubdirectoryWidth; };
  // The folder goes into the block, which takes no wildcard or ".." in a path.
  if (HasWildcard(trimmed) || HasParentPart(trimmed)) return false;
  // Without a colon, find gives npos, and adding 1 wraps it to 0, so the whole path is tested. A
  // closing backslash only adds an empty name, which fits.
  const std::string names = trimmed.substr(trimmed.find(':') + 1);
  return disk.IsDirectory(trimmed) && std::ranges::all_of(std::views::split(names, '\\'), fits);
}

std::optional<std::string> ViewDir(Context& ctx, const DirectoryPicker& picker,
                                   std::string_view folder, std::string_view name) {
  const SavedScreen saved(ctx.console);
  FlashMsg(ctx, " Reading Directory Entries ");
  std::vector<std::string> names = ctx.disk.Subdirectories(folder);
  // Done before the names are counted, so the frame and the empty-list notice go by what is really
  // offered.
  std::erase_if(names, IsProgramDirectory);
  if (names.empty()) {
    ReportNoDirectories(ctx.console, picker);
    return std::nullopt;
  }

  const Area area = DrawPickerFrame(ctx.console, picker, static_cast<int>(names.size()));
  FixLine(ctx);
  // Only the wanted name is put in upper case, so it is found only if the listing is in upper
  // case. Otherwise the bar starts on the first entry.
  const auto wanted = std::ranges::find(names, Upper(TrimText(name)));
  PickList list(ctx.console, {area, picker.list_attr, picker.highlight_attr, kPageStep}, names,
                wanted == names.end() ? 1 : static_cast<int>(wanted - names.begin()) + 1);
  if (!Picks(ctx.console, list)) return std::nullopt;
  // Choices count from 1, the vector from 0.
  return names[list.choice() - 1];
}

}  // namespace tax95
