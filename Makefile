# Two commands on a fresh Debian machine: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DSK_WERROR=ON
endif

.PHONY: deps build play test bench sanitize clean standin-art

deps:
	@tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/shardkeep $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The headless tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DSK_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS) -LE window

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@tools/run-bench.sh $(BUILD)

# A stand-in art pack (a file for every picture and sound the game names) into DIR.
standin-art: build
	@test -n "$(DIR)" || { echo "usage: make standin-art DIR=folder" >&2; exit 2; }
	./$(BUILD)/standin-art "$(DIR)" --script tests/scripts/walkthrough.sk

clean:
	rm -rf $(BUILD) $(BUILD)-asan
