# SPDX-License-Identifier: MIT
# A thin layer over the CMake presets. `make play` and `make test` are all a newcomer needs.
JOBS ?= $(shell nproc)

.PHONY: all play-deps package-deps test-deps web-deps play-build build play check test sanitize \
        bench screenshots package reproducible web web-node clean

all: build

# What each goal installs: playing needs only the compiler, CMake, Qt and the font; the package
# also dpkg-shlibdeps; the tests everything else (tools/install-deps says which).
play-deps:
	@tools/install-deps play

package-deps:
	@tools/install-deps package

test-deps:
	@tools/install-deps test

web-deps:
	@tools/install-deps web

# The game alone, without tests or benchmarks, so that the play list is enough.
build/play/CMakeCache.txt: | play-deps
	@cmake --preset play >/dev/null

build/default/CMakeCache.txt: | test-deps
	@cmake --preset default >/dev/null

build/sanitize/CMakeCache.txt: | test-deps
	@cmake --preset sanitize >/dev/null

play-build: play-deps build/play/CMakeCache.txt
	@cmake --build --preset play -j $(JOBS)

play: play-build
	@./build/play/app/christmas-special

# Everything with its tests and benchmarks.
build: test-deps build/default/CMakeCache.txt
	@cmake --build --preset default -j $(JOBS)

# The game as one web page, build/web/christmas-special.html, compiled by emscripten in a
# build of its own. Its JS optimizer needs Debian's acorn, which Node.js does not find by
# itself.
build/web/CMakeCache.txt: | web-deps
	@emcmake cmake -S web -B build/web >/dev/null

web: web-deps build/web/CMakeCache.txt
	@NODE_PATH=/usr/share/nodejs cmake --build build/web -j $(JOBS)

# The browser tests' driver (puppeteer-core, no browser download), from the committed lock file.
node_modules/.package-lock.json: package.json package-lock.json | web-deps
	@npm ci --no-audit --no-fund --loglevel=error >/dev/null

web-node: node_modules/.package-lock.json

# The everyday test run: every test of the optimised build, the web page's in Chromium too.
check: build web web-node
	@ctest --preset default -j $(JOBS)

# Everything CI runs: the optimised build's tests, then all of them again under the sanitizers.
test: check sanitize

sanitize: test-deps build/sanitize/CMakeCache.txt
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

# What the rules and the windows cost: Google Benchmark figures for the rules, then start-up,
# click-to-paint latency and peak memory against a bare text window (offscreen unless
# QT_QPA_PLATFORM says otherwise); then the web page's in headless Chromium, and the title's
# paint against its floor in Firefox and WebKit.
bench: build web web-node
	@./build/default/bench/rules_bench
	@./build/default/bench/startup_bench
	@node bench/web_bench.mjs build/web/christmas-special.html
	@ZF_ENGINE=firefox node bench/web_title.mjs build/web/christmas-special.html 15 1.10
	@ZF_ENGINE=webkit node bench/web_title.mjs build/web/christmas-special.html 15

# Pictures of the five windows and their message boxes, taken while tools/screenshots plays one
# whole game by mouse clicks on a private Xvfb display: shots/*.png.
screenshots: build
	@tools/screenshots build/default

# The Debian package of the game alone: build/play/christmas-special_<version>_<arch>.deb.
package: package-deps play-build
	@cd build/play && cpack

# Builds the package twice from fresh clones of HEAD in two directories and compares them.
reproducible: package-deps
	@tools/reproducible-package

clean:
	@rm -rf build
