// EXPLBOX, SOUND, TICKDELY: a box that grows from its middle to its full size.
#pragma once

#include <map>
#include <string>

#include "platform/console.h"

namespace tax95 {

struct ExplodingBoxLook {
  Area frame;
  FrameStyle style = FrameStyle::kDouble;
  int frame_attr = kBlackOnGrey;
  int fill_attr = kBlackOnGrey;
  char shadow = '\0';  // a shadow needs both a character and an attribute
  int shadow_attr = 0;
  std::string title;  // left out when it has no attribute or does not fit
  int title_attr = 0;
  std::map<int, std::string> lines;  // by screen row
  double ticks_per_step = 0;
  bool rising_tone = false;
};

void ExplodingBox(Console& console, const ExplodingBoxLook& look);

}  // namespace tax95
