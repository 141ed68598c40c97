// A program for the launcher's tests, which install it as DEMO. It does the step that FormCode
// names.
#include <map>

#include "host/run_program.h"
#include "platform/console.h"
#include "shared/field_store.h"

namespace tax95 {
namespace {

// Both file steps must use the same numbers, as the second finds the open files by them.
constexpr int kOutputNumber = 7;
constexpr int kInputNumber = 101;

// Names this program as the next to run; DemoMain then picks the step out of FormCode.
std::string Then(Context& ctx, std::string_view step) {
  ctx.block.FormCode = step;
  return "Demo.Exe";
}

std::string LoadLayout(Context& ctx) {
  FieldStore::Federal(ctx).LoadFormLayout();
  return "MAIN";
}

// Leaves its files open for UseOpenFiles, which reads on from the third character. With "abcd" in
// in.txt, out.txt gets "ab" here and "-cd" there, if files and read position outlast the
// hand-over.
std::string LeaveFilesOpen(Context& ctx) {
  Disk& disk = ctx.disk;
  disk.KeepAs(kOutputNumber, disk.Open("D:\\out.txt", FileMode::kOutput));
  disk.KeepAs(kInputNumber, disk.Open("C:\\in.txt", FileMode::kInput));
  disk.Kept(kOutputNumber).Write(disk.Kept(kInputNumber).Read(2));
  // Keep picks this number itself, so it has to travel in the block.
  ctx.block.MenuCode = disk.Keep(disk.OpenPrinter(2));
  return Then(ctx, "use files");
}

std::string UseOpenFiles(Context& ctx) {
  ctx.disk.Kept(kOutputNumber).Write("-" + ctx.disk.Kept(kInputNumber).Read(2));
  ctx.disk.Kept(ctx.block.MenuCode).Write("printed");
  return "MAIN";
}

std::string ReadFirstKey(Context& ctx) {
  ctx.console.PrintAt("\xC9 First", 1, 1, kGreyOnBlack);
  ctx.block.StatusText = KeyChar(ctx.console.ReadKey());
  // Left unread here, so that ReadMoreKeys can find it after the hand-over.
  ctx.console.PushKey(CharKey('!'));
  return Then(ctx, "more keys");
}

std::string ReadMoreKeys(Context& ctx) {
  ctx.console.PrintAt("Second", 2, 1, kGreyOnBlack);
  // Adds to the text that ReadFirstKey left in the block.
  ctx.block.StatusText += KeyChar(ctx.console.ReadKey());
  ctx.block.StatusText += KeyChar(ctx.console.ReadKey());
  return "MAIN";
}

// From 5 this just leaves 6; an overflow needs MenuCode to start at its largest value.
std::string Overflow(Context& ctx) {
  ++ctx.block.MenuCode;
  return "MAIN";
}

std::string DemoMain(Context& ctx) {
  const std::map<std::string, Program> steps = {
      {"layout", LoadLayout}, {"files", LeaveFilesOpen},   {"use files", UseOpenFiles},
      {"keys", ReadFirstKey}, {"more keys", ReadMoreKeys}, {"overflow", Overflow}};
  const auto step = steps.find(ctx.block.FormCode);
  // When FormCode names no step, the program handed to is the one in StateText.
  return step == steps.end() ? ctx.block.StateText : step->second(ctx);
}

}  // namespace
}  // namespace tax95

int main() { return tax95::RunProgram(tax95::DemoMain); }
