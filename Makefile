# make run        - set up, build and start the game
# make test       - set up, build and run every test (ctest)
# make pictures   - the pictures people look at (no test asserts on them), into $(BUILD)/test-output
# make install    - install what `make build` built: under /usr/local, or PREFIX; DESTDIR is honoured
# make uninstall  - remove the files that `make install` installed from this build
# make deb        - build the Debian package in build-deb/ and check it with lintian
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
PREFIX ?=
DESTDIR ?=

# A Node.js 20 that scripts/setup installed into the project (where the
# system's is older) comes first for every step; without it this adds nothing.
export PATH := $(CURDIR)/scripts/node20/node_modules/.bin:$(PATH)

.PHONY: run test pictures build setup configure bench clean golden-reference install uninstall deb

run: build
	./$(BUILD)/desktop/vessaryn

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

# Installs the build as it is, without building: `make build` as yourself,
# then `sudo make install`; what the install writes into the build tree (the
# lists of installed files and folders, CMake's install_manifest.txt) is handed
# back to the tree's owner. The prefix is the configured CMAKE_INSTALL_PREFIX
# (/usr/local) unless PREFIX is given. scripts/install-build says more.
install:
	DESTDIR="$(DESTDIR)" ./scripts/install-build install $(BUILD) $(PREFIX)

# Removes exactly the files of the last `make install` from this build, and
# the folders it made once they are empty; the player's progress stays.
uninstall:
	./scripts/install-build uninstall $(BUILD)

# The Debian package build-deb/vessaryn_<version>_amd64.deb, built with
# debhelper from debian/ and checked (lintian, files only under /usr).
deb:
	./scripts/setup --deb
	JOBS=$(JOBS) ./scripts/make-deb

# Benchmarks print figures; they are not tests.
bench: build
	cmake --build $(BUILD) -j $(JOBS) --target serve_bench json_check_bench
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
