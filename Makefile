# make test   installs what is missing, builds, and runs the tests
# make run    installs what is missing, builds, and runs the sample client
# make bench  installs what is missing, builds, and measures speed and memory against their goals
# make build  only builds: build/bin (the programs) and build/root (the sample installation)

PRESET ?= release
TARGET := programs
JOBS ?= $(shell nproc)
BUILD := build$(if $(filter release,$(PRESET)),,/$(PRESET))
SOURCES = $(shell find src tests bench -name '*.h' -o -name '*.cpp')

.PHONY: build packages test run bench format check-format clean

build:
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)
	@cmake --build $(BUILD) --target $(TARGET) -j $(JOBS)

packages:
	@scripts/install-packages

test: packages
	@$(MAKE) --no-print-directory build TARGET=all
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

run: packages
	@$(MAKE) --no-print-directory build
	@scripts/run-sample $(BUILD) $(PROGRAM)

bench: packages
	@$(MAKE) --no-print-directory build PRESET=release TARGET=tax95_bench
	@build/tools/tax95_bench

format:
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
