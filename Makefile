# Orvane: build, run and test on Debian 12.
#   make run    installs the packages Orvane needs (when missing), builds it and starts it
#   make test   installs what the tests need, builds everything and runs every test
#   make asan   the core tests under AddressSanitizer and UndefinedBehaviorSanitizer
JOBS ?= $(shell nproc)
BUILD ?= build

.PHONY: run test build deps test-deps asan clean

deps:
	@bash scripts/install-deps run

test-deps:
	@bash scripts/install-deps test

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/orvane

test: test-deps
	@bash scripts/run-tests

asan: test-deps
	@bash scripts/run-tests asan

clean:
	rm -rf $(BUILD) build-asan build-fuzz
