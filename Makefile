# The two commands a newcomer needs: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: deps play test build-dev build-release bench format clean

deps:
	@scripts/install-deps.sh

build-dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# Opens the game in its window (ARGS passes options, such as ARGS="--lang ru").
play: build-release
	build/release/tapquest $(ARGS)

test: build-dev
	ctest --preset dev -j $(JOBS)

bench: build-release
	build/release/tapquest_bench $(ARGS)

format:
	clang-format -i $$(git ls-files -co --exclude-standard -- '*.cpp' '*.h')

clean:
	rm -rf build

# Start-up, quit and memory of the game in its window against a bare SDL program, under Xvfb.
.PHONY: bench-startup
bench-startup: build-release
	scripts/bench-startup.sh build/release
