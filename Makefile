# SPDX-License-Identifier: GPL-3.0-or-later
# Orvane: build, run and test on Debian 12.
#   make run    installs the packages Orvane needs (when missing), builds it and starts it
#   make test   installs what the tests need, builds everything and runs every test
#   make asan   the core tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   make deb    the Debian package orvane_<version>_<arch>.deb, in this folder
JOBS ?= $(shell nproc)
# The program alone; `make test` builds everything in build/.
BUILD ?= build-run

.PHONY: run test build deps test-deps deb-deps deb asan clean

deps:
	@bash scripts/install-deps run

test-deps:
	@bash scripts/install-deps test

deb-deps:
	@bash scripts/install-deps deb

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DORVANE_BENCH=OFF
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/orvane

test: test-deps
	@bash scripts/run-tests

deb: deb-deps
	@bash scripts/build-deb

asan: test-deps
	@bash scripts/run-tests asan

clean:
	rm -rf $(BUILD) build build-asan build-asan-gui build-fuzz build-deb
