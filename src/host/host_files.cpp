/*
 * Reads, overwrites and appends to whole files with POSIX calls, and prints messages to standard
 * error. Each file function opens a HostFile for one call, and its destructor closes the
 * descriptor even when a fault throws. Results of the calls that open, read, measure, write and
 * cut pass through Checked, which turns a failure into BadInput with the path and the system's
 * message.
 */
#include "host/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tax95 {
namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr std::size_t kSmallestRead = 4096;
constexpr std::size_t kLargestFile = 64 << 20;

class HostFile {
 public:
  HostFile(const std::string& path, int flags)
      : path_(path), descriptor_(Checked(open(path.c_str(), flags | O_CLOEXEC, kNewFileMode))) {}
  // A copy would close the same descriptor a second time.
  HostFile(const HostFile&) = delete;
  ~HostFile() { close(descriptor_); }

  std::string ReadAll() const {
    // One byte more than the size leaves room for the read that finds the end, so the buffer need
    // not grow.
    std::string bytes(std::clamp(Size() + 1, kSmallestRead, kLargestFile), '\0');
    std::size_t filled = 0;
    while (const auto got = Checked(read(descriptor_, &bytes[filled], bytes.size() - filled))) {
      filled += got;
      if (filled >= kLargestFile) throw BadInput(path_, std::strerror(EFBIG));
      // A full buffer would ask for zero bytes, and the answer would look like the end of the
      // file.
      if (filled == bytes.size()) bytes.resize(2 * filled);
    }
    bytes.resize(filled);
    return bytes;
  }

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      // write may take only part of the bytes; the loop goes on with the rest.
      bytes.remove_prefix(Checked(write(descriptor_, bytes.data(), bytes.size())));
    }
  }

  void CutTo(std::size_t size) const {
    if (Size() > size) Checked(ftruncate(descriptor_, static_cast<off_t>(size)));
  }

 private:
  std::size_t Size() const {
    struct stat status;
    Checked(fstat(descriptor_, &status));
    return status.st_size;
  }

  template <typename Result>
  Result Checked(Result result) const {
    if (result < 0) throw BadInput(path_, std::strerror(errno));
    return result;
  }

  // Must stay before descriptor_, whose initializer uses it in Checked.
  const std::string& path_;
  int descriptor_;
};

}  // namespace

std::string ReadHostFile(const std::string& path) { return HostFile(path, O_RDONLY).ReadAll(); }

// Written over and then cut: emptying a file first makes some file systems wait for the disk.
void WriteHostFile(const std::string& path, std::string_view bytes) {
  const HostFile file(path, O_WRONLY | O_CREAT);
  file.Write(bytes);
  file.CutTo(bytes.size());
}

void AppendHostFile(const std::string& path, std::string_view bytes) {
  HostFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

void Complain(std::string_view who, std::string_view message) {
  std::fputs(std::string(who).append(": ").append(message).append("\n").c_str(), stderr);
}

}  // namespace tax95
