# ZinTaro Math: one entry point for building, running, testing and benchmarking.
SHELL := /bin/bash
.SHELLFLAGS := -eu -o pipefail -c
.DEFAULT_GOAL := build

BUILD   := build
PUBLIC  := $(BUILD)/public
SITE    := $(BUILD)/site
HOSTBIN := $(BUILD)/host/zintaro-math
JOBS    ?= $(shell nproc)

.PHONY: deps build assets app host host-test package windows-package run test test-host test-app test-server lint test-browser test-real-host test-package test-windows bench clean

deps:
	scripts/install-deps

build: deps host

assets:
	assets/build.sh $(PUBLIC)

app: assets
	npm run -s build -w app

# The Base64 of the minisign public key that update packages are checked with; none by default.
UPDATE_PUBLIC_KEY ?=

host: app
	cmake -S host -B $(BUILD)/host -G Ninja -DCMAKE_BUILD_TYPE=Release -DSITE_DIR=$(CURDIR)/$(SITE) \
	  -DZINTARO_UPDATE_PUBLIC_KEY="$(UPDATE_PUBLIC_KEY)" >/dev/null
	cmake --build $(BUILD)/host -j $(JOBS)

# The same sources with the test switches compiled in, for the real-host tests and the benchmark.
host-test: app
	cmake -S host -B $(BUILD)/host-test -G Ninja -DCMAKE_BUILD_TYPE=Release -DSITE_DIR=$(CURDIR)/$(SITE) \
	  -DZINTARO_TEST_HOOKS=ON -DBUILD_TESTING=OFF >/dev/null
	cmake --build $(BUILD)/host-test -j $(JOBS) --target zintaro-math

# The Debian package of the shipped build: build/package/zintaro-math_<version>_<arch>.deb.
package: host
	cpack --config $(BUILD)/host/CPackConfig.cmake -B $(CURDIR)/$(BUILD)/package >/dev/null
	@ls $(BUILD)/package/*.deb

# The Windows setup program and its signed update package, cross-built with MinGW-w64:
# build/windows-package/zintaro-math-setup-<version>.exe and zintaro-math-<version>-windows-x86_64.zip
# (+ .minisig), signed with the demo key unless ZINTARO_UPDATE_SECRET_KEY names another.
windows-package: deps app
	scripts/windows-package

# The demo trusts its own update key (build/demo-update-key): see scripts/publish-demo-update.
run: deps
	$(MAKE) host UPDATE_PUBLIC_KEY="$$(scripts/demo-update-key)"
	scripts/run-demo

lint:
	npm run -s typecheck -w app
	npx tsc --noEmit -p e2e
	npx tsc --noEmit -p server
	npm run -s lint -w app
	scripts/check-format

test-host:
	ctest --test-dir $(BUILD)/host --output-on-failure -j $(JOBS)

test-app:
	npm run -s test -w app

test-server:
	npm run -s test -w server

test-browser:
	npx playwright test -c e2e/browser/playwright.config.ts

test-real-host: host host-test
	npx vitest run -c e2e/host/vitest.config.ts

# Installs the package on this machine, starts it on a virtual display, and removes it again.
test-package: package
	scripts/test-package $(BUILD)/package/zintaro-math_$$(node -p 'require("./package.json").version')_$$(dpkg --print-architecture).deb

# The Windows backend, the program and its setup program: cross-built, run under Wine.
test-windows: deps app
	scripts/test-windows

test: build lint test-host test-app test-server test-browser test-real-host test-package test-windows

bench: deps host-test
	bench/run

clean:
	rm -rf $(BUILD)
