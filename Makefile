# Thin wrapper over CMake; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run install package test check-windows-headers test-sanitize soak fuzz bench clean \
        windows test-windows

all: build

# Each target installs the Debian packages that it needs and no more (nothing when they
# are all there), and turns on in CMake the parts that need them: `make run` builds the
# program alone, `make test` the tests too. Target-specific values reach the prerequisites.
DEPS = build
CMAKE_OPTIONS =
test soak test-sanitize: DEPS = build test
test soak: CMAKE_OPTIONS = -DQUILLFOLD_TESTS=ON
bench: DEPS = build bench
bench: CMAKE_OPTIONS = -DQUILLFOLD_BENCH=ON
fuzz: DEPS = build fuzz
package: DEPS = build package
check-windows-headers: DEPS = windows
windows: DEPS = windows

deps:
	@scripts/install-deps.sh $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_OPTIONS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/quillfold

# Installs the program, its desktop entry, the file managers' menu entries, icons, metainfo
# and man page under PREFIX; DESTDIR, as packagers use it, puts the whole tree beneath
# another folder.
PREFIX ?= /usr/local
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)
# File managers find the programs for a type through this cache (the package's is kept
# by a trigger of desktop-file-utils): refreshing it drops the types that an earlier
# install claimed. A staged tree is left to whoever installs it.
ifeq ($(DESTDIR),)
	@! command -v update-desktop-database >/dev/null || update-desktop-database -q $(PREFIX)/share/applications
endif

# A Debian package in $(BUILD), made by CPack (cmake/Package.cmake).
package: build
	cd $(BUILD) && cpack -G DEB

test: build
	@scripts/check-windows-headers.sh
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The dialog's headers compiled after <windows.h> with mingw-w64, so the Windows front end
# can include both; compile-only, and part of `make test`.
check-windows-headers: deps
	@scripts/check-windows-headers.sh

# Windows: cross-compiled with mingw-w64 into $(BUILD_WIN) (cmake/mingw-w64.cmake), the
# program and whatever else the build makes; `make test-windows` builds the tests too and
# runs them under Wine, in a Wine prefix and on a display of their own.
BUILD_WIN ?= build-win
WINDOWS_CMAKE = cmake -S . -B $(BUILD_WIN) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release
windows: deps
	@$(WINDOWS_CMAKE) $(WINDOWS_CMAKE_OPTIONS) >/dev/null
	@cmake --build $(BUILD_WIN) -j $(JOBS)

# Wine is asked for here rather than through DEPS: the `windows` prerequisite's own DEPS
# would win over a value this target gave it.
test-windows: WINDOWS_CMAKE_OPTIONS = -DQUILLFOLD_TESTS=ON
test-windows: windows
	@scripts/install-deps.sh wine
	@scripts/test-windows.sh $(BUILD_WIN) -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UBSan in its own folder.
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
test-sanitize: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUILLFOLD_TESTS=ON -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" >/dev/null
	@cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# Ten thousand property cases (SOAK_CASES to change it), one process per core.
SOAK_CASES ?= 10000
soak: build
	@scripts/soak.sh $(BUILD) $(SOAK_CASES)

# Each libFuzzer target for FUZZ_SECONDS, built with clang in its own folder.
FUZZ_SECONDS ?= 60
fuzz: deps
	@scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS)

# Benchmarks are not part of `make test`: they measure, they do not check behaviour.
bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quillfold-bench
	$(BUILD)/quillfold-bench $(BENCH_ARGS)

clean:
	rm -rf $(BUILD) build-fuzz build-asan $(BUILD_WIN)
