// The files that a program leaves open, as they travel in the block file.
#pragma once

#include <string>

#include "platform/disk.h"
#include "shared/block_records.h"

namespace tax95 {

struct OpenFile {
  std::string Path;   // empty for a file number that is free
  FixedText<1> Mode;  // "I" input, "R" random, "O" output, "A" append
  Int32 RecordLength = 0, Position = 0;

  bool operator==(const OpenFile&) const = default;
  static void Fields(auto& file, auto&& visit) {
    visit("Path", file.Path);
    visit("Mode", file.Mode);
    visit("RecordLength", file.RecordLength);
    visit("Position", file.Position);
  }
};

// By file number.
using OpenFiles = Array<OpenFile>;

OpenFiles ListOpenFiles(const Disk& disk);
void ReopenFiles(const OpenFiles& files, Disk& disk);

}  // namespace tax95
