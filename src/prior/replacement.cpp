#include "prior/replacement.h"

#include <exception>
#include <set>

#include "platform/text.h"

namespace tax95 {
namespace {

// A client's files are written and set aside under its name with the first character changed to
// one that no client name begins with, so neither the listing of a client's files nor the list of
// clients sees them: "5000123I.C" is written as "$000123I.C" and set aside as "~000123I.C".
constexpr char kDraftMark = '$';
constexpr char kAsideMark = '~';

std::string Marked(const std::string& base, char mark) {
  std::string marked = base;
  marked[base.find_last_of("\\:") + 1] = mark;
  return marked;
}

class Replacement {
 public:
  Replacement(Disk& disk, const std::string& base, const SideFiles& files)
      : disk_(disk), base_(base), files_(files) {}

  SetAsideFiles Run(const std::vector<std::string>& replaced) {
    try {
      WriteDrafts();
      SetAside(replaced);
      Place();
    } catch (...) {
      Undo();
      throw;
    }
    return {disk_, std::move(asides_)};
  }

 private:
  // The client data file goes into place last and out of it first, so a client that is listed has
  // all its files.
  std::vector<std::string> PlacingOrder() const {
    std::vector<std::string> extensions;
    for (const auto& [extension, bytes] : files_) {
      if (extension != kClientDataFile) extensions.push_back(extension);
    }
    if (files_.contains(kClientDataFile)) extensions.push_back(kClientDataFile);
    return extensions;
  }

  void WriteDrafts() {
    for (const std::string& extension : PlacingOrder()) {
      drafts_.push_back(Marked(base_, kDraftMark) + extension);
      disk_.WriteFile(drafts_.back(), files_.at(extension));
    }
  }

  // What the answer replaces, and whatever a new file takes the place of. The client data file,
  // which has the empty extension, comes first.
  void SetAside(const std::vector<std::string>& replaced) {
    std::set<std::string> outgoing;
    for (const std::string& extension : replaced) outgoing.insert(Upper(extension));
    for (const auto& [extension, bytes] : files_) outgoing.insert(Upper(extension));
    for (const std::string& extension : outgoing) {
      if (!disk_.FileExists(base_ + extension)) continue;
      asides_.push_back(Marked(base_, kAsideMark) + extension);
      Move(base_ + extension, asides_.back());
    }
  }

  void Place() {
    std::size_t draft = 0;
    for (const std::string& extension : PlacingOrder()) Move(drafts_[draft++], base_ + extension);
  }

  void Move(const std::string& from, const std::string& to) {
    disk_.RenameFile(from, to);
    moves_.push_back({from, to});
  }

  // Nothing more can be thrown here: the first failure is the one to report.
  void Undo() {
    for (auto move = moves_.rbegin(); move != moves_.rend(); ++move) {
      disk_.Succeeds([&] { disk_.RenameFile(move->second, move->first); });
    }
    for (const std::string& draft : drafts_) {
      disk_.Succeeds([&] { disk_.DeleteFile(draft); });
    }
  }

  Disk& disk_;
  const std::string& base_;
  const SideFiles& files_;
  std::vector<std::string> drafts_;
  std::vector<std::string> asides_;
  std::vector<std::pair<std::string, std::string>> moves_;
};

}  // namespace

void SetAsideFiles::Remove() {
  for (auto path = paths_.begin(); path != paths_.end(); ++path) {
    try {
      disk_.DeleteFile(*path);
    } catch (...) {
      for (auto rest = path + 1; rest != paths_.end(); ++rest) {
        disk_.Succeeds([&] { disk_.DeleteFile(*rest); });
      }
      throw;
    }
  }
}

SetAsideFiles ReplaceClientFiles(Disk& disk, const std::string& base, const SideFiles& files,
                                 const std::vector<std::string>& replaced) {
  return Replacement(disk, base, files).Run(replaced);
}

}  // namespace tax95
