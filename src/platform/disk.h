// The drives and printer ports. Programs see DOS paths only; the disk maps them to the host.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_path.h"
#include "platform/errors.h"
#include "platform/folder_index.h"

namespace tax95 {

class Disk;

enum class FileMode {
  kInput,   // read only; the file must exist
  kRandom,  // read and written by record; a missing file is empty until its first write creates it
  kOutput,  // written from its start; an existing file is emptied
  kAppend,  // written at its end; a missing file is created
};

// An open file or printer port. It closes when it goes out of scope.
class File {
 public:
  File(File&& other) noexcept;
  File& operator=(File&&) = delete;
  ~File();

  const std::string& path() const { return path_; }
  FileMode mode() const { return mode_; }
  int record_length() const { return record_length_; }

  // The offset that follows the last byte read or written.
  std::int64_t position() const { return position_; }
  void Seek(std::int64_t position) { position_ = position; }

  std::int64_t Size() const;

  // Records count from 1, and an incomplete last one does not count. A record past the end reads
  // as blanks, and writing one there fills the gap with blanks.
  int RecordCount() const;
  std::string ReadRecord(int number);
  void WriteRecord(int number, std::string_view bytes);

  // From the current position; fewer bytes come back at the end of the file.
  std::string Read(std::int64_t count);
  void Write(std::string_view bytes);
  void WriteLine(std::string_view text);

 private:
  friend class Disk;
  File(Disk& disk, std::string path, FileMode mode, int record_length);

  void OpenHost(int flags);
  void MakeWritable();
  std::int64_t OffsetOf(int record) const;
  [[noreturn]] void FailFromHost() const;

  Disk& disk_;
  std::string path_;
  FileMode mode_;
  int record_length_;
  int descriptor_ = -1;
  bool writable_ = false;
  std::int64_t position_ = 0;
};

enum class PathKind { kNothing, kFile, kDirectory };

// Names match in any letter case and new ones are made in upper case. No path leaves its drive.
// Paths may end in the blanks of a fixed-width field.
class Disk {
 public:
  // Asked before a failure is thrown; true tries the operation again. It may throw instead.
  using RetryHook = std::function<bool(const RunTimeError&)>;
  // Told the path before each change to the disk; it fails the change by throwing.
  using ChangeHook = std::function<void(const std::string& path)>;

  // `root` is the host folder that is drive C:. The current directory is C:\TAX95.
  explicit Disk(std::string root);
  Disk(const Disk&) = delete;
  Disk& operator=(const Disk&) = delete;

  void MapDrive(char letter, std::string host_folder);
  void MapPrinter(int port, std::string host_file);  // LPTn.PRN in the root unless mapped
  void set_retry_hook(RetryHook hook) { retry_hook_ = std::move(hook); }
  void set_change_hook(ChangeHook hook) { change_hook_ = std::move(hook); }

  char CurrentDrive() const { return current_.drive; }
  bool HasDrive(char letter) const { return drives_.contains(letter); }

  // Looking never fails: what cannot be reached is not there. Patterns may hold wildcards in their
  // last name, and listings are upper-case names in order.
  PathKind KindOf(std::string_view path);
  bool IsDirectory(std::string_view path) { return KindOf(path) == PathKind::kDirectory; }
  bool FileExists(std::string_view pattern) { return FileSize(pattern) >= 0; }
  std::int64_t FileSize(std::string_view pattern);  // of the first match; -1 when there is none
  std::vector<std::string> FileList(std::string_view pattern);
  std::vector<std::string> Subdirectories(std::string_view folder);

  File Open(std::string_view path, FileMode mode, int record_length = 1);
  File OpenPrinter(int port);  // its path is "LPT1:"

  std::string ReadFile(std::string_view path);
  // For callers that answer a failure themselves: nothing is thrown, and the retry hook is not
  // asked.
  bool Succeeds(const std::function<void()>& operation);
  std::optional<std::string> TryReadFile(std::string_view path);
  // Writes beside the file and renames over it, so a failure leaves the old contents.
  void WriteFile(std::string_view path, std::string_view bytes);
  void CopyFile(std::string_view from, std::string_view to) { WriteFile(to, ReadFile(from)); }
  void RenameFile(std::string_view from, std::string_view to);  // replaces `to`
  void SetFileLength(std::string_view path, std::int64_t length);
  // Deletes the one file that `path` names; a missing file is no failure, a file that stays is one.
  // A name with "*" or "?" is error 64 before anything is deleted, so a damaged name can never
  // take other files with it.
  void DeleteFile(std::string_view path);
  // Deletes every file whose name is `stem` followed by what `wildcard` matches. The stem is taken
  // as it stands: "*" or "?" in it is error 64, so only the wildcard's own part can match.
  void DeleteMatching(std::string_view stem, std::string_view wildcard);
  // The names that `stem` followed by `wildcard` matches, under the same rule.
  std::vector<std::string> FileList(std::string_view stem, std::string_view wildcard);
  void MakeDirectory(std::string_view path);

  // Files known by number, which stay open from one program to the next.
  int Keep(File file);  // under the lowest free number
  void KeepAs(int number, File file);
  // Opens a file as an earlier program left it: an output file is not emptied again.
  File Reopen(std::string_view path, FileMode mode, int record_length, std::int64_t position);
  bool IsKept(int number, std::string_view path) const;
  File& Kept(int number);
  void Close(int number) { kept_.erase(number); }
  void CloseAll() { kept_.clear(); }
  const std::map<int, File>& kept_files() const { return kept_; }

  // Where a file lies on the host, whether or not it exists yet.
  std::string HostPath(std::string_view path);

 private:
  friend class File;

  // Runs a step that may fail, again for as long as the retry hook asks.
  void Attempt(const std::function<void()>& step);
  void AnnounceChange(std::string_view path);
  void DeleteMatches(std::string_view pattern);
  // `stem` + `wildcard`, once the stem is known to hold no wildcard.
  static std::string PatternOf(std::string_view stem, std::string_view wildcard);
  std::string HostFolder(char drive, const std::vector<std::string>& names);
  std::vector<std::string> HostMatches(std::string_view pattern, PathKind kind);

  DosPath current_{'C', {"TAX95"}};
  std::map<char, std::string> drives_;
  std::map<int, std::string> printers_;
  FolderIndex index_;
  RetryHook retry_hook_;
  ChangeHook change_hook_;
  std::map<int, File> kept_;
};

}  // namespace tax95
