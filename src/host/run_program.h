#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shared/context.h"

namespace tax95 {

// The whole of a program's executable: reads the block, runs the program, writes the block and
// hands over. Gives the exit status.
int RunProgram(Program program);

// The same for the launcher's stand-ins, which run in its own process. `name` heads any message.
int RunOnBlockFile(std::string_view name, const std::string& block_file,
                   const std::function<std::string(Context&)>& program);

// Gives the exit status of `work`, or reports what it throws and gives the status for that.
int Guarded(std::string_view name, const std::function<int()>& work);

struct RunState;
void MapDevices(const RunState& state, Disk& disk);

}  // namespace tax95
