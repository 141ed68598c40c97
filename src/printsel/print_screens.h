// The library screens of the print selection.
#pragma once

#include <string_view>

#include "shared/context.h"
#include "shared/screen_library.h"

namespace tax95 {

class PrintScreens {
 public:
  explicit PrintScreens(Context& ctx) : ctx_(ctx), library_(ctx.disk, ctx.console) {}

  // A screen that cannot be shown is reported in a message box, and the work goes on.
  void Show(std::string_view name);
  // The same, with the client's name on row 3 unless the run is unattended.
  void ShowForClient(std::string_view name);
  void Close() { library_.CloseScreenLib(); }

 private:
  Context& ctx_;
  ScreenLibrary library_;
};

constexpr int kClientNameRow = 3;

// Where a text begins that is centred on column 40.
int CentredColumn(std::string_view text);

}  // namespace tax95
