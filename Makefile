# make test   installs what is missing, builds, and runs the tests
# make run    installs what is missing, builds, and runs the sample client
# make build  only builds: build/bin (the programs) and build/root (the sample installation)

PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := build$(if $(filter release,$(PRESET)),,/$(PRESET))
SOURCES = $(shell find src tests $(wildcard bench) -name '*.h' -o -name '*.cpp')

.PHONY: build packages test run format check-format clean

build:
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)
	@cmake --build $(BUILD) -j $(JOBS)

packages:
	@scripts/install-packages

test: packages
	@$(MAKE) --no-print-directory build
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --progress

run: packages
	@$(MAKE) --no-print-directory build
	@scripts/run-sample $(BUILD) $(PROGRAM)

format:
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
