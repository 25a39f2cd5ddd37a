# The two commands a newcomer needs: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: deps deps-play deps-web web play test build-dev build-release build-release-tools bench format clean

# Everything the tests, the benchmarks and the tools need; deps-play only what playing needs.
deps:
	@scripts/install-deps.sh all

deps-play:
	@scripts/install-deps.sh play

deps-web:
	@scripts/install-deps.sh web

# The game for the browser into build/web/: the page, game.js, game.wasm and the preloaded
# game.data, with the bare SDL page (baresdl.*) of the start-up benchmark. The libraries are
# built from Debian's source packages once, into build/web-deps/.
web: deps-web
	JOBS=$(JOBS) scripts/web/build.sh

# The web build served on http://localhost:$(PORT)/; the phone test (a ctest entry, skipped
# without build/web) plays it in headless Chromium, so `make test` builds it first.
.PHONY: web-serve bench-web
PORT ?= 8080
web-serve: web
	node web/serve.mjs build/web $(PORT)

test: web

# The web build's download, start-up and busy-play frame times in headless Chromium.
bench-web: web
	scripts/bench-web.sh build/web

build-dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

# The game alone, as a player builds it.
build-release: deps-play
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# The release build with the benchmarks, the soak run and the start-up timing tools.
build-release-tools: deps
	cmake --preset release -DTAPQUEST_TESTS=ON -DTAPQUEST_BENCH=ON
	cmake --build --preset release -j $(JOBS)

# Opens the game in its window (ARGS passes options, such as ARGS="--lang ru").
play: build-release
	build/release/tapquest $(ARGS)

test: build-dev
	ctest --preset dev -j $(JOBS)

bench: build-release-tools
	build/release/bench/tapquest_bench $(ARGS)

# A Debian package of the release build, into build/package/ (install it with apt install ./FILE).
.PHONY: package
package: build-release
	cpack --config build/release/CPackConfig.cmake -B build/package

format:
	clang-format -i $$(git ls-files -co --exclude-standard -- '*.cpp' '*.h')

clean:
	rm -rf build

# The soak run: a million frames of bot play in the release build (SOAK_FRAMES=N for another
# length); it fails when live objects, tweens or the resident memory grow.
.PHONY: soak
SOAK_FRAMES ?= 1000000
soak: build-release-tools
	build/release/tests/tapquest_soak --frames $(SOAK_FRAMES) --check-rss

# Fuzzers: clang's libFuzzer over the parsers and the loading of a save, in a build of their own
# (tests/fuzz/). `make fuzz` runs each for FUZZ_SECONDS, going on from what earlier runs found
# (`make -j5 fuzz` runs them side by side); `make test` runs each for a few seconds on its
# seeds. Found inputs and crashes go to build/fuzz/fuzz-work/NAME/.
FUZZ_SECONDS ?= 60
FUZZERS := csv_reader stored_number scenario_script service_settings save_loader

.PHONY: build-fuzz test-fuzz fuzz $(addprefix fuzz-,$(FUZZERS))

build-fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

test: test-fuzz

test-fuzz: build-fuzz
	ctest --preset fuzz -j $(JOBS)

fuzz: $(addprefix fuzz-,$(FUZZERS))

$(addprefix fuzz-,$(FUZZERS)): fuzz-%: build-fuzz
	tests/fuzz/run-fuzzer.sh build/fuzz/tests/fuzz/fuzz_$* tests/fuzz/corpus/$* \
	    build/fuzz/fuzz-work/$* $(FUZZ_SECONDS)

# Start-up, quit and memory of the game in its window against a bare SDL program, under Xvfb.
.PHONY: bench-startup
bench-startup: build-release-tools
	scripts/bench-startup.sh build/release

# The whole frame in busy play (ten taps a second, coins swept) in the 540x960 window.
.PHONY: bench-busy-frame
bench-busy-frame: build-release-tools
	scripts/bench-busy-frame.sh build/release

# One hour of game time without a window, and its ratio to real time.
.PHONY: bench-headless
bench-headless: build-release-tools
	scripts/bench-headless.sh build/release
