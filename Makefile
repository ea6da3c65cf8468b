# A thin layer over the CMake presets. `make play` and `make test` are all a newcomer needs.
JOBS ?= $(shell nproc)

.PHONY: all deps build play check test sanitize bench screenshots package clean

all: build

deps:
	@tools/install-deps

build/default/CMakeCache.txt: | deps
	@cmake --preset default >/dev/null

build/sanitize/CMakeCache.txt: | deps
	@cmake --preset sanitize >/dev/null

build: deps build/default/CMakeCache.txt
	@cmake --build --preset default -j $(JOBS)

play: build
	@./build/default/app/christmas-special

# The everyday test run: every test of the optimised build.
check: build
	@ctest --preset default -j $(JOBS)

# Everything CI runs: the optimised build's tests, then all of them again under the sanitizers.
test: check sanitize

sanitize: deps build/sanitize/CMakeCache.txt
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

# What the rules and the windows cost: Google Benchmark figures for the rules, then start-up,
# click-to-paint latency and peak memory against a bare text window (offscreen unless
# QT_QPA_PLATFORM says otherwise).
bench: build
	@./build/default/bench/rules_bench
	@./build/default/bench/startup_bench

# Pictures of the five windows and their message boxes, taken while tools/screenshots plays one
# whole game by mouse on a private Xvfb display: shots/*.png.
screenshots: build
	@tools/screenshots build/default/app/christmas-special

# The Debian package of the optimised build: build/default/christmas-special_<version>_<arch>.deb.
package: build
	@cd build/default && cpack

clean:
	@rm -rf build
