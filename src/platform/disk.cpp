/*
 * Carries out file operations on DOS paths by turning them into host paths and making host calls.
 * An operation that may fail runs as a step inside Disk::Attempt, which catches the error, asks
 * the retry hook and runs the step again from its start. Steps therefore look up the host path
 * afresh and announce a change before they make it, so that the change hook can still stop it by
 * throwing. File reads and writes at its own tracked position and opens for writing only when
 * needed. Changes that may alter a folder's names are reported to the shared index.
 */
#include "platform/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/replace_file.h"
#include "platform/restore.h"
#include "platform/text.h"

namespace tax95 {
namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewFolderMode = 0777;
constexpr mode_t kPermissionBits = 07777;
constexpr int kLastPrinterPort = 9;
constexpr int kLongestRecord = INT16_MAX;

struct HostError {
  int host;
  int number;
};
// Host errors missing from this table become kPathAccessError in FailWith. EEXIST from
// MakeDirectory is one of them.
constexpr HostError kHostErrors[] = {
    {ENOENT, kFileNotFound},     {ENOTDIR, kPathNotFound},   {ENAMETOOLONG, kBadFileName},
    {EACCES, kPermissionDenied}, {EPERM, kPermissionDenied}, {EROFS, kPermissionDenied},
    {ENOSPC, kDiskFull},         {EDQUOT, kDiskFull},        {EFBIG, kDiskFull},
    {EMFILE, kTooManyFiles},     {ENFILE, kTooManyFiles},    {EIO, kDeviceIoError},
    {EXDEV, kRenameAcrossDisks},
};

[[noreturn]] void FailWith(int host_error, std::string_view path) {
  const auto* known = std::ranges::find(kHostErrors, host_error, &HostError::host);
  Fail(known == std::end(kHostErrors) ? kPathAccessError : known->number, TrimRight(path));
}

// A path that cannot be examined, the empty one included, counts as nothing. Whatever exists and
// is not a directory counts as a file.
PathKind HostKind(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return PathKind::kNothing;
  return S_ISDIR(status.st_mode) ? PathKind::kDirectory : PathKind::kFile;
}

// The port of a path such as "LPT1:" or "LPT1:BIN".
std::optional<int> PrinterPortOf(std::string_view path) {
  const std::string name = Upper(path);
  // The colon is required: "LPT1" without it is an ordinary file name.
  if (!name.starts_with("LPT") || Mid(name, 5, 1) != ":" || !IsDigit(name[3])) return std::nullopt;
  return name[3] - '0';
}

// Writes until all is written or the host refuses; `bytes` keeps what is left. Without an offset
// it writes at the descriptor's own position.
bool WriteAll(int descriptor, std::string_view& bytes, std::int64_t* offset = nullptr) {
  while (!bytes.empty()) {
    const ssize_t written = offset ? pwrite(descriptor, bytes.data(), bytes.size(), *offset)
                                   : write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    // The host may take only part: of 100 bytes it may accept 60, and the loop goes on with the
    // last 40. The view and the offset move together, so a later call can resume after a failure.
    bytes.remove_prefix(written);
    if (offset) *offset += written;
  }
  return true;
}

std::vector<std::string> UpperCaseNames(std::vector<std::string> host_paths) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  for (std::string& path : host_paths) path = Upper(path.substr(path.rfind('/') + 1));
  return host_paths;
}

}  // namespace

// The draft's leading "." hides it from every listing.
int ReplaceHostFile(const std::string& path, std::string_view bytes) {
  struct stat old;
  const bool replaces = stat(path.c_str(), &old) == 0;
  // Renaming needs write permission on the folder only, so without this test a write-protected
  // file would be replaced.
  if (replaces && access(path.c_str(), W_OK) != 0) return errno;
  const std::size_t name = path.rfind('/') + 1;
  // "/x/DATA.TXT" is drafted as "/x/.DATA.TXT.new". Being in the same folder keeps the final
  // rename within one file system.
  const std::string draft = path.substr(0, name) + "." + path.substr(name) + ".new";
  const int descriptor =
      open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
  if (descriptor < 0) return errno;
  // The draft is a new file, so the permissions of the old one have to be carried over by hand.
  if (replaces) fchmod(descriptor, old.st_mode & kPermissionBits);
  // Old contents give way only to new ones that have reached the disk.
  int error = WriteAll(descriptor, bytes) && (!replaces || fdatasync(descriptor) == 0) ? 0 : errno;
  // A late write error may show up only at close. It counts unless an earlier error is already
  // recorded.
  if (close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && rename(draft.c_str(), path.c_str()) != 0) error = errno;
  // The error is held in a variable by now, so unlink may overwrite errno.
  if (error != 0) unlink(draft.c_str());
  return error;
}

File::File(Disk& disk, std::string path, FileMode mode, int record_length)
    : disk_(disk), path_(std::move(path)), mode_(mode), record_length_(record_length) {}

// The source gives up its descriptor, or its destructor would close the file that now belongs to
// the new object.
File::File(File&& other) noexcept
    : disk_(other.disk_),
      path_(std::move(other.path_)),
      mode_(other.mode_),
      record_length_(other.record_length_),
      descriptor_(std::exchange(other.descriptor_, -1)),
      writable_(other.writable_),
      position_(other.position_) {}

File::~File() {
  if (descriptor_ >= 0) close(descriptor_);
}

// Asks the host at each call. A random file that does not exist yet has no descriptor and counts
// as empty.
std::int64_t File::Size() const {
  struct stat status;
  return descriptor_ >= 0 && fstat(descriptor_, &status) == 0 ? status.st_size : 0;
}

// 250 bytes in records of 100 make 2. The division relies on Disk::Open refusing a length below 1.
int File::RecordCount() const { return static_cast<int>(Size() / record_length_); }

std::string File::ReadRecord(int number) {
  Seek(OffsetOf(number));
  return FitTo(Read(record_length_), record_length_);
}

void File::WriteRecord(int number, std::string_view bytes) {
  const std::int64_t offset = OffsetOf(number);
  // This comes before Size() because it opens the file for writing, creating it if it is missing.
  MakeWritable();
  // With records of 100 in a file of 250 bytes, record 5 starts at 400: the position goes to 250,
  // and 150 blanks are written ahead of the record.
  Seek(std::min(offset, Size()));
  Write(std::string(offset - position_, ' ') + FitTo(bytes, record_length_));
}

std::string File::Read(std::int64_t count) {
  if (mode_ != FileMode::kInput && mode_ != FileMode::kRandom) Fail(kBadFileMode, path_);
  std::string bytes(descriptor_ < 0 ? 0 : count, '\0');
  // The count lives outside the step, so a retry continues after the bytes already read. Together
  // with pread, position_ makes the descriptor's own position irrelevant.
  std::size_t filled = 0;
  disk_.Attempt([&] {
    while (filled < bytes.size()) {
      const ssize_t got = pread(descriptor_, &bytes[filled], bytes.size() - filled, position_);
      if (got < 0) FailFromHost();
      if (got == 0) break;
      filled += got;
      position_ += got;
    }
  });
  bytes.resize(filled);
  return bytes;
}

void File::Write(std::string_view bytes) {
  // Called outside the step below, because OpenHost runs an Attempt of its own; nested, one
  // refused failure would reach the retry hook twice. It also means that writing no bytes still
  // creates a missing random file.
  MakeWritable();
  const bool appends = mode_ == FileMode::kAppend;
  const std::int64_t end = position_ + static_cast<std::int64_t>(bytes.size());
  disk_.Attempt([&] {
    disk_.AnnounceChange(path_);
    // WriteAll shortens `bytes` as it goes, so a retry writes only the rest. In append mode the
    // host picks the place, and position_ is brought up to date after the step.
    if (!WriteAll(descriptor_, bytes, appends ? nullptr : &position_)) FailFromHost();
  });
  position_ = end;
}

void File::WriteLine(std::string_view text) { Write(std::string(text).append(kLineEnd)); }

void File::OpenHost(int flags) {
  const bool writes = (flags & O_ACCMODE) != O_RDONLY;
  disk_.Attempt([&] {
    const std::string host = disk_.HostPath(path_);
    if (writes) disk_.AnnounceChange(path_);
    // The host lets a directory be opened for reading, so it has to be refused here.
    if (!writes && HostKind(host) == PathKind::kDirectory) Fail(kPathAccessError, path_);
    const int descriptor = open(host.c_str(), flags | O_CLOEXEC, kNewFileMode);
    // A missing random file is left without a descriptor: it reads as empty until MakeWritable
    // creates it.
    if (descriptor < 0 && errno == ENOENT && !writes && mode_ == FileMode::kRandom) return;
    if (descriptor < 0) FailFromHost();
    // The old descriptor goes only once the new one is open, so a failed switch to writing leaves
    // the file readable.
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = descriptor;
    writable_ = writes;
    if (writes) disk_.index_.NoteChange(host);
  });
}

void File::MakeWritable() {
  if (mode_ == FileMode::kInput) Fail(kBadFileMode, path_);
  // Random files start out read-only, which lets write-protected ones be read. O_RDWR keeps them
  // readable after the switch, and without O_TRUNC their contents stay.
  if (!writable_) OpenHost(O_RDWR | O_CREAT);
}

std::int64_t File::OffsetOf(int record) const {
  if (record < 1) Fail(kBadRecordNumber, path_);
  // Widened before multiplying: record 100001 of length 32767 starts at 3276700000, beyond a
  // 32-bit int.
  return std::int64_t{record - 1} * record_length_;
}

void File::FailFromHost() const {
  // Saved first, since the calls below may change errno.
  const int error = errno;
  if (PrinterPortOf(path_)) Fail(error == ENOSPC ? kOutOfPaper : kDeviceFault, path_);
  FailWith(error, path_);
}

Disk::Disk(std::string root) { MapDrive('C', std::move(root)); }

void Disk::MapDrive(char letter, std::string host_folder) {
  drives_[First(Upper({&letter, 1}))] = std::move(host_folder);
}

void Disk::MapPrinter(int port, std::string host_file) { printers_[port] = std::move(host_file); }

PathKind Disk::KindOf(std::string_view path) {
  const std::optional<DosPath> full = ParsePath(path, current_);
  // An unmapped drive or impossible name makes HostFolder return an empty path, which HostKind
  // reports as nothing.
  return full ? HostKind(HostFolder(full->drive, full->names)) : PathKind::kNothing;
}

std::int64_t Disk::FileSize(std::string_view pattern) {
  const std::vector<std::string> matches = HostMatches(pattern, PathKind::kFile);
  struct stat status;
  return !matches.empty() && stat(matches.front().c_str(), &status) == 0 ? status.st_size : -1;
}

std::vector<std::string> Disk::FileList(std::string_view pattern) {
  return UpperCaseNames(HostMatches(pattern, PathKind::kFile));
}

std::vector<std::string> Disk::Subdirectories(std::string_view folder) {
  return UpperCaseNames(HostMatches(JoinPath(folder, "*.*"), PathKind::kDirectory));
}

File Disk::Open(std::string_view path, FileMode mode, int record_length) {
  // A printer is appended to whatever mode was asked for, so reading from one fails with
  // kBadFileMode.
  if (PrinterPortOf(path)) mode = FileMode::kAppend;
  File file(*this, TrimRight(path), mode, record_length);
  // Checked before OpenHost, so that a bad length cannot empty or create a file.
  if (record_length < 1 || record_length > kLongestRecord) Fail(kBadRecordLength, file.path());
  switch (mode) {
    case FileMode::kInput:
    case FileMode::kRandom:
      file.OpenHost(O_RDONLY);
      break;
    case FileMode::kOutput:
      file.OpenHost(O_WRONLY | O_CREAT | O_TRUNC);
      break;
    case FileMode::kAppend:
      file.OpenHost(O_WRONLY | O_CREAT | O_APPEND);
      // The host appends by itself; this only makes position() start at the current end.
      file.Seek(file.Size());
      break;
  }
  return file;
}

File Disk::OpenPrinter(int port) {
  const std::string device = "LPT" + std::to_string(port) + ":";
  // Ports are limited to one digit because PrinterPortOf reads just one.
  if (port < 0 || port > kLastPrinterPort) Fail(kDeviceUnavailable, device);
  return Open(device, FileMode::kAppend);
}

std::string Disk::ReadFile(std::string_view path) {
  File file = Open(path, FileMode::kInput);
  return file.Read(file.Size());
}

bool Disk::Succeeds(const std::function<void()>& operation) {
  const Restore keep(retry_hook_);
  // Without a hook, Attempt rethrows the first failure, which becomes false below. Exceptions of
  // other types still pass through.
  retry_hook_ = nullptr;
  try {
    operation();
    return true;
  } catch (const RunTimeError&) {
    return false;
  }
}

std::optional<std::string> Disk::TryReadFile(std::string_view path) {
  // An empty file gives an empty string, which differs from the missing value of a failure.
  std::optional<std::string> bytes;
  Succeeds([&] { bytes = ReadFile(path); });
  return bytes;
}

void Disk::WriteFile(std::string_view path, std::string_view bytes) {
  // Printer output is added to what is there, not put in its place.
  if (PrinterPortOf(path)) return Open(path, FileMode::kAppend).Write(bytes);
  Attempt([&] {
    const std::string host = HostPath(path);
    AnnounceChange(path);
    const int error = ReplaceHostFile(host, bytes);
    // The index is told before the error is raised, so it hears of failed replacements too.
    index_.NoteChange(host);
    if (error != 0) FailWith(error, path);
  });
}

void Disk::RenameFile(std::string_view from, std::string_view to) {
  Attempt([&] {
    const std::string host_from = HostPath(from);
    const std::string host_to = HostPath(to);
    // Only the new name is announced. Both paths are resolved first, so a bad one fails before the
    // change hook is called.
    AnnounceChange(to);
    if (rename(host_from.c_str(), host_to.c_str()) != 0) FailWith(errno, from);
    index_.NoteChange(host_from);
    index_.NoteChange(host_to);
  });
}

void Disk::SetFileLength(std::string_view path, std::int64_t length) {
  Attempt([&] {
    const std::string host = HostPath(path);
    AnnounceChange(path);
    // Cuts the file or extends it with zero bytes, and does not create it. No names change, so the
    // index is not told.
    if (truncate(host.c_str(), length) != 0) FailWith(errno, path);
  });
}

void Disk::DeleteFile(std::string_view path) {
  if (HasWildcard(path)) Fail(kBadFileName, TrimRight(path));
  DeleteMatches(path);
}

void Disk::DeleteMatching(std::string_view stem, std::string_view wildcard) {
  DeleteMatches(PatternOf(stem, wildcard));
}

std::vector<std::string> Disk::FileList(std::string_view stem, std::string_view wildcard) {
  return FileList(PatternOf(stem, wildcard));
}

void Disk::DeleteMatches(std::string_view pattern) {
  Attempt([&] {
    // The list is made inside the step, so a retry covers only the files that are left. A file
    // that vanishes in between, ENOENT, counts as deleted.
    for (const std::string& host : HostMatches(pattern, PathKind::kFile)) {
      AnnounceChange(pattern);
      if (unlink(host.c_str()) != 0 && errno != ENOENT) FailWith(errno, pattern);
      index_.NoteChange(host);
    }
  });
}

void Disk::MakeDirectory(std::string_view path) {
  Attempt([&] {
    // HostPath requires the parent folder to exist, so one level is made at a time.
    const std::string host = HostPath(path);
    AnnounceChange(path);
    if (mkdir(host.c_str(), kNewFolderMode) != 0) FailWith(errno, path);
    index_.NoteChange(host);
  });
}

// With 1, 2 and 4 in use the file goes under 3.
int Disk::Keep(File file) {
  int number = 1;
  while (kept_.contains(number)) ++number;
  KeepAs(number, std::move(file));
  return number;
}

void Disk::KeepAs(int number, File file) {
  // emplace leaves an existing entry alone and a File cannot be assigned, so the old one must go
  // first.
  Close(number);
  kept_.emplace(number, std::move(file));
}

File Disk::Reopen(std::string_view path, FileMode mode, int record_length, std::int64_t position) {
  const bool is_output = mode == FileMode::kOutput && !PrinterPortOf(path);
  // Opening as random avoids the O_TRUNC of output mode. The real mode is then put back so that
  // reads are refused again, and the first write makes the file writable.
  File file = Open(path, is_output ? FileMode::kRandom : mode, record_length);
  if (is_output) file.mode_ = mode;
  file.Seek(position);
  return file;
}

bool Disk::IsKept(int number, std::string_view path) const {
  const auto file = kept_.find(number);
  // Compares the path as it was given to Open, letter case included: "a.txt" does not match
  // "A.TXT".
  return file != kept_.end() && file->second.path() == TrimRight(path);
}

File& Disk::Kept(int number) {
  const auto file = kept_.find(number);
  if (file == kept_.end()) Fail(kBadFileNumber, "file " + std::to_string(number));
  return file->second;
}

std::string Disk::HostPath(std::string_view path) {
  if (const std::optional<int> port = PrinterPortOf(path)) {
    if (printers_.contains(*port)) return printers_.at(*port);
    // The default path does not begin with "LPT", so the second call takes the ordinary route
    // below and the recursion ends.
    return HostPath("C:\\LPT" + std::to_string(*port) + ".PRN");
  }
  std::optional<DosPath> full = ParsePath(path, current_);
  if (!full) Fail(kPathNotFound, TrimRight(path));
  // The last name is judged before the folder, so a bad name in a missing folder gives
  // kBadFileName. The root itself has no last name and is refused as well.
  if (IsBlank(path) || full->names.empty() || !IsValidName(full->names.back())) {
    Fail(kBadFileName, TrimRight(path));
  }
  const std::string name = full->names.back();
  full->names.pop_back();
  const std::string folder = HostFolder(full->drive, full->names);
  // The folder must exist but the file need not, since callers also create files through this
  // path.
  if (HostKind(folder) != PathKind::kDirectory) Fail(kPathNotFound, TrimRight(path));
  return folder + "/" + index_.Spelling(folder, name);
}

void Disk::Attempt(const std::function<void()>& step) {
  for (;;) {
    try {
      return step();
    } catch (const RunTimeError& error) {
      // A missing hook or a false answer passes the original error on. The hook itself may throw,
      // which also ends the loop.
      if (!retry_hook_ || !retry_hook_(error)) throw;
      // The disk may have changed while the hook ran, so the next try must not rest on names
      // looked up earlier.
      index_.Forget();
    }
  }
}

void Disk::AnnounceChange(std::string_view path) {
  if (change_hook_) change_hook_(TrimRight(path));
}

std::string Disk::PatternOf(std::string_view stem, std::string_view wildcard) {
  // A stem from a fixed-width field loses its blanks first: "CLIENT  " with ".*" gives "CLIENT.*".
  const std::string fixed = TrimRight(stem);
  if (HasWildcard(fixed)) Fail(kBadFileName, fixed);
  return fixed + std::string(wildcard);
}

// Empty when the drive is not mapped or a name cannot exist.
std::string Disk::HostFolder(char drive, const std::vector<std::string>& names) {
  // The drive test must come first, because at() throws on an unmapped letter.
  if (!HasDrive(drive) || !std::ranges::all_of(names, IsValidName)) return "";
  std::string host = drives_.at(drive);
  // Names are matched level by level, each in the folder built so far. With no names the result is
  // the drive's own folder.
  for (const std::string& name : names) host += "/" + index_.Spelling(host, name);
  return host;
}

std::vector<std::string> Disk::HostMatches(std::string_view pattern, PathKind kind) {
  std::optional<DosPath> full = ParsePath(pattern, current_);
  if (!full || full->names.empty()) return {};
  const std::string last = full->names.back();
  full->names.pop_back();
  const std::string folder = HostFolder(full->drive, full->names);
  // Going on with an empty folder would build paths from the host's root.
  if (folder.empty()) return {};

  std::vector<std::string> matches;
  if (HasWildcard(last)) {
    matches = index_.Matching(folder, last);
  } else if (IsValidName(last)) {
    matches = {index_.Spelling(folder, last)};
  }
  for (std::string& name : matches) name = folder + "/" + name;
  // Spelling gives a path even for a file that does not exist, so this is where a plain name
  // without a match drops out, along with entries of the wrong kind.
  std::erase_if(matches, [&](const std::string& path) { return HostKind(path) != kind; });
  return matches;
}

}  // namespace tax95
