// The transfer's three screens of the screen library.
#pragma once

#include <string_view>

#include "shared/context.h"
#include "shared/screen_library.h"

namespace tax95 {

class TransferScreens {
 public:
  explicit TransferScreens(Context& ctx) : ctx_(ctx), library_(ctx.disk, ctx.console) {}

  void Open();
  void Close() { library_.CloseScreenLib(); }

  void ShowSelection() { Show("DATATRF1", ctx_.block.NormalAttr); }
  void ShowConflict();
  void ShowConversion() { Show("PRIOR4", ctx_.block.ReverseAttr); }

 private:
  void UseColour(int attr);
  void Show(std::string_view name, int attr);

  Context& ctx_;
  ScreenLibrary library_;
  bool had_conflict_ = false;  // from then on the directory legend is left out
};

}  // namespace tax95
