#pragma once

#include <string>

#include "platform/disk.h"
#include "shared/block.h"

namespace tax95 {

class Clock;
class Console;

// All that a program works with. Printer ports are opened through the disk.
struct Context {
  Block& block;
  Disk& disk;
  Console& console;
  Clock& clock;
};

// A program does its work and names the program to hand over to.
using Program = std::string (*)(Context&);

}  // namespace tax95
