# make run   - set up, build and start the game
# make test  - set up, build and run every test (ctest)
# make pictures - the pictures people look at (no test asserts on them), into $(BUILD)/test-output
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

# A Node.js 20 that scripts/setup installed into the project (where the
# system's is older) comes first for every step; without it this adds nothing.
export PATH := $(CURDIR)/scripts/node20/node_modules/.bin:$(PATH)

.PHONY: run test pictures build setup configure bench clean golden-reference

run: build
	./$(BUILD)/desktop/kindredvault

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

pictures: build
	./scripts/pictures $(BUILD)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

setup:
	./scripts/setup

# Configures once; again whenever CMAKE_FLAGS differ from the last ones given
# here (a -D value stays in the cache until it is given anew or `make clean`).
FLAGS_STAMP = $(BUILD)/.make-cmake-flags
configure: setup
	@if [ ! -f $(BUILD)/CMakeCache.txt ] || \
	    [ "$$(cat $(FLAGS_STAMP) 2>/dev/null)" != '$(strip $(CMAKE_FLAGS))' ]; then \
	  cmake -S . -B $(BUILD) $(CMAKE_FLAGS) && printf '%s' '$(strip $(CMAKE_FLAGS))' > $(FLAGS_STAMP); \
	fi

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
