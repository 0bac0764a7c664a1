# make run   - set up, build and start the game
# make test  - set up, build and run every test (ctest)
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test build setup configure bench clean

run: build
	./$(BUILD)/desktop/kindredvault

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

build: setup configure
	cmake --build $(BUILD) -j $(JOBS)

setup:
	./scripts/setup

configure:
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

# Benchmarks print figures; they are not tests.
bench: build
	./$(BUILD)/bench/serve_bench
	./bench/shell_startup.sh $(BUILD)
	./bench/language_switch.sh $(BUILD)
	./bench/page/run.sh $(BUILD)
	./bench/bridge_bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)
