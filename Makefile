# The two set-up commands of the README (play, test), and a shorter test run:
#   make play   install what is missing, build, generate the assets, start the game
#   make test   the same set-up, then the whole suite through CTest
#   make check  the same, without the window, install and whole-game tests
#               (CTest labels window, install, whole): about a minute
#   make install PREFIX=DIR   build, then install the game under DIR
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release
PREFIX ?= /usr/local

.PHONY: play test check install deps configure build clean

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/velmora

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE '^(window|install|whole)$$'

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)
