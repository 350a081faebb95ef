# make run  : install what is missing, build, start Brelvant
# make test : install what is missing, build, run the whole suite
# make bench: install what is missing, build, time the classifiers (README, Performance)
# BUILD_DIR, the build folder, is relative to this one or absolute, and may hold blanks.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench sanitize fuzz clean
FUZZ_SECONDS ?= 30

all: build

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B "$(BUILD_DIR)" -G Ninja

build: configure
	cmake --build "$(BUILD_DIR)" -j $(JOBS)

run: build
	"$(BUILD_DIR)/src/app/brelvant"

test: build
	cd "$(BUILD_DIR)" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	"$(BUILD_DIR)/bench/brelvant_bench"

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELVANT_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every libFuzzer target for FUZZ_SECONDS, from its seed corpus; a finding fails.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELVANT_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	./scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf "$(BUILD_DIR)" build-sanitize build-fuzz
