/*
 * Stores the run state in a file beside the block file and reads it back, and checks the names
 * that programs hand over. Transfer fixes one order of fields, which Packer writes and Unpacker
 * reads, so the two sides cannot drift apart. A missing file is an ordinary result of loading,
 * while one that is too short throws BadInput.
 */
#include "host/run_state.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "host/host_files.h"
#include "platform/text.h"

namespace tax95 {
namespace {

// The file lives for one run and is read only by executables of the same build, so values are
// stored as they lie in memory, and sequences after their length.
template <typename T>
concept Plain = std::is_trivially_copyable_v<T>;

// A field of RunState survives the hand-over only if it is listed here. Saving passes a const
// state and loading a mutable one.
void Transfer(auto& state, auto& file) {
  file(state.root, state.drives, state.printers, state.has_key_script, state.key_script,
       state.screens_file, state.keys_used, state.pushed_keys, state.screen, state.cursor,
       state.next_program, state.failure_reported);
}

class Packer {
 public:
  void operator()(const auto&... values) { (Put(values), ...); }
  const std::string& bytes() const { return bytes_; }

 private:
  template <typename T>
  void Put(const T& value) {
    // Pairs, the elements of the maps, are split into key and value before the other cases are
    // tried. A string of two characters is stored as a std::size_t of 2 and then its two bytes.
    if constexpr (requires { value.second; }) {
      (*this)(value.first, value.second);
    } else if constexpr (Plain<T>) {
      bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else {
      Put(value.size());
      for (const auto& element : value) Put(element);
    }
  }

  std::string bytes_;
};

class Unpacker {
 public:
  explicit Unpacker(const std::string& path) : path_(path), bytes_(ReadHostFile(path)) {}
  void operator()(auto&... values) { (Take(values), ...); }

 private:
  template <Plain T>
  T Take() {
    // used_ never passes the size, so the subtraction cannot wrap.
    if (bytes_.size() - used_ < sizeof(T)) throw BadInput(path_, "the file is damaged");
    T value;
    // The bytes at used_ need not be aligned for T, so they are copied rather than read through a
    // cast pointer.
    std::memcpy(&value, &bytes_[used_], sizeof(T));
    used_ += sizeof(T);
    return value;
  }

  template <typename T>
  void Take(T& value) {
    if constexpr (Plain<T>) {
      value = Take<T>();
    } else {
      value.clear();
      // Elements are read one at a time with no space reserved, so a length larger than the file
      // holds ends in BadInput.
      for (auto left = Take<std::size_t>(); left > 0; --left) TakeElement(value);
    }
  }

  template <typename K>
  void TakeElement(std::map<K, std::string>& map) {
    // The key is read before the value, as Packer wrote them.
    Take(map[Take<K>()]);
  }
  template <typename Sequence>
  void TakeElement(Sequence& sequence) {
    sequence.push_back(Take<typename Sequence::value_type>());
  }

  std::string path_;
  std::string bytes_;
  std::size_t used_ = 0;
};

std::string RunStateFile(const std::string& block_file) { return block_file + ".run"; }

bool IsNameCharacter(char c) { return (c >= 'A' && c <= 'Z') || IsDigit(c) || IsOneOf(c, "_-$"); }

}  // namespace

std::optional<RunState> LoadRunState(const std::string& block_file) {
  const std::string path = RunStateFile(block_file);
  if (access(path.c_str(), F_OK) != 0) return std::nullopt;
  RunState state;
  Unpacker file(path);
  Transfer(state, file);
  return state;
}

void SaveRunState(const RunState& state, const std::string& block_file) {
  Packer file;
  Transfer(state, file);
  WriteHostFile(RunStateFile(block_file), file.bytes());
}

std::optional<std::string> ProgramNamed(std::string_view name) {
  constexpr std::string_view kExtension = ".EXE";
  // "faldrin2.exe" gives "FALDRIN2". ".EXE" alone becomes empty and gives nothing, as does
  // "C:\X.EXE", whose colon and backslash are not name characters. Upper comes first, so the later
  // tests need only capitals.
  std::string program = Upper(TrimText(name));
  if (program.ends_with(kExtension)) program.resize(program.size() - kExtension.size());
  if (program.empty() || !std::ranges::all_of(program, IsNameCharacter)) return std::nullopt;
  return program;
}

void AnnounceNext(std::string_view program) {
  std::puts(std::string("next: ").append(program).c_str());
}

}  // namespace tax95
