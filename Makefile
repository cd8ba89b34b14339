# Thin wrapper over CMake; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test soak bench clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/quillfold

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Ten thousand property cases (SOAK_CASES to change it), one process per core.
SOAK_CASES ?= 10000
soak: build
	@scripts/soak.sh $(BUILD) $(SOAK_CASES)

# Benchmarks are not part of `make test`: they measure, they do not check behaviour.
bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quillfold-bench
	$(BUILD)/quillfold-bench $(BENCH_ARGS)

clean:
	rm -rf $(BUILD)
