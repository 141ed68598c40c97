// The two fields in which the preparer names last year's data directory.
#pragma once

#include <optional>
#include <string>

#include "platform/keys.h"
#include "prior/directories.h"

namespace tax95 {

class PathScreen {
 public:
  // Offers the directory of the setup record or, failing that, the first one it can find.
  explicit PathScreen(Context& ctx);

  // Gives a usable directory, with a closing backslash, and keeps it in the setup record. Gives
  // nothing after Esc.
  std::optional<std::string> Ask();

 private:
  enum class Field { kDrive, kSubdirectory };

  std::string DriveWithInstallation() const;
  void ShowFields() const;
  Key Edit(Field field);
  void PickSourceDir();
  bool CheckSourcePath() const;
  void Remember(const std::string& last_edited) const;

  Context& ctx_;
  std::string year_;
  DataDirectory source_;
};

}  // namespace tax95
