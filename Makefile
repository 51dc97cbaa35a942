# The two commands for a newcomer: `make run` and `make test`.
BUILD ?= build
SANBUILD ?= build-san
JOBS ?= $(shell nproc)
WERROR ?= OFF
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build run test test-core test-sanitize bench fuzz package clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DMACULOGRAF_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ "$$QT_QPA_PLATFORM" != offscreen ]; then \
	  echo "make run: there is no display to show Maculograf on (set DISPLAY)."; exit 1; fi
	@$(BUILD)/app/maculograf

# The main tree's tests and the sanitizer tree at once: the end-to-end tests mostly wait for
# the program, and the sanitizer tree's build fills those waits. Each one's output comes
# whole when it ends.
test: build
	@$(MAKE) --no-print-directory -j2 --output-sync=target test-core test-sanitize

# The main tree's tests, on a build that is there.
test-core:
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

# geometry/ and data/ under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@CXX=clang++ cmake -S . -B $(SANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DMACULOGRAF_SANITIZE=address,undefined -DMACULOGRAF_WERROR=$(WERROR) >/dev/null
	@cmake --build $(SANBUILD) -j $(JOBS)
	@cd $(SANBUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

# The Debian package build/maculograf_VERSION-1_ARCH.deb (CPack).
package: build
	@cmake --build $(BUILD) --target package

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

fuzz: deps
	@scripts/fuzz

clean:
	rm -rf $(BUILD) $(SANBUILD) build-fuzz
