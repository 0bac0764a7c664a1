# make run   - set up, build and start the game
# make test  - set up, build and run every test (ctest)
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test build setup configure bench clean golden-reference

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

# Rewrites page/golden/reference.txt from the current golden output, after an
# intended change of players' cards; review its diff before committing it.
golden-reference: build
	cmake --build $(BUILD) --target golden_reference

clean:
	rm -rf $(BUILD)
