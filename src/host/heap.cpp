#include "host/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <memory>

namespace tax95 {
namespace {

constexpr std::size_t kUsualNeed = 768 << 10;
constexpr int kKeptByAllocator = 4 << 20;

}  // namespace

// Only advice: a host that refuses it is slower and nothing else.
void PrepareHeap() {
  mallopt(M_MMAP_THRESHOLD, kKeptByAllocator);
  mallopt(M_TRIM_THRESHOLD, kKeptByAllocator);
  const auto memory = std::make_unique_for_overwrite<char[]>(kUsualNeed);
  void* start = memory.get();
  std::size_t size = kUsualNeed;
  std::align(getpagesize(), 1, start, size);
  madvise(start, size, MADV_POPULATE_WRITE);
}

}  // namespace tax95
