// tax95: starts a program of the package on an installation and follows its hand-overs.
#include <CLI/CLI.hpp>

#include "host/heap.h"
#include "host/host_files.h"
#include "host/launcher/launcher.h"

namespace {

// Binds each option to a field of options, which parsing fills later, so options must outlive the
// parse.
void DescribeOptions(CLI::App& app, tax95::LaunchOptions& options) {
  const auto add = [&](const char* name, auto& value, const char* type, const char* help) {
    // An option with a vector would otherwise take all the plain arguments after it. With one
    // value per use, "--drive D=/x IYEB" still leaves IYEB as the program, and --drive can be
    // repeated.
    return app.add_option(name, value, help)->type_name(type)->allow_extra_args(false);
  };
  add("PROGRAM", options.program, "", "The program to start: ZORVA1, IYEB, PRIOR, ...")->required();
  add("--root", options.root, "DIR", "The folder that is drive C:")->required();
  add("--drive", options.drives, "X=DIR", "A further drive");
  add("--lpt", options.printers, "N=FILE", "Where printer port N goes (default: LPTN.PRN in C:)");
  add("--client", options.client, "NAME", "Open this year's client NAME (5000123I)");
  add("--block", options.block_files, "FILE", "Set items of the block; may be repeated");
  add("--out", options.out_file, "FILE", "Write the block as the run left it");
  add("--keys", options.key_file, "FILE", "Take keys from FILE instead of the terminal");
  add("--screens", options.screens_file, "FILE", "Append the screen at each wait");
  add("--proof", options.proof_file, "FILE", "Stand in for the form printers, listing in FILE");
}

}  // namespace

int main(int argc, char** argv) {
  tax95::PrepareHeap();
  CLI::App app("Starts a program of the Tax95 package and follows its hand-overs.",
               std::string(tax95::kLauncherName));
  // The launcher looks for the programs beside this path.
  tax95::LaunchOptions options{.launcher_path = argc > 0 ? argv[0] : ""};
  DescribeOptions(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too. Success derives from ParseError, so it has
    // to be caught first or help would count as bad input.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    // Reported in the same form and with the same status as other bad input, not with the
    // library's own exit codes.
    tax95::Complain(tax95::kLauncherName, error.what());
    return tax95::kExitBadInput;
  }
  return tax95::Launch(options);
}
