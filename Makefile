# The two set-up commands of the README:
#   make play   install what building and playing need, build the game and its assets, start it
#   make test   the same plus the test tools, then the whole suite through CTest
#   make check  the same, without the window, install and whole-game tests
#               (CTest labels window, install, whole)
#   make install PREFIX=DIR   build only what is installed, then install the game under DIR
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release
PREFIX ?= /usr/local

.PHONY: play test check install deps deps-test configure build clean

deps:
	@tools/install-deps.sh

deps-test:
	@tools/install-deps.sh --with-tests

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

# Only the game, its replay tool and the assets: no test suite, no benchmarks
# (nor their packages).
build: configure
	@cmake --build $(BUILD) -j $(JOBS) --target velmora velmora-sim velmora_assets

play: build
	./$(BUILD)/velmora

test: deps-test
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE '^(window|install|whole)$$'

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)
