# ZinTaro Math: one entry point for building, running, testing and benchmarking.
SHELL := /bin/bash
.SHELLFLAGS := -eu -o pipefail -c
.DEFAULT_GOAL := build

BUILD   := build
PUBLIC  := $(BUILD)/public
SITE    := $(BUILD)/site
HOSTBIN := $(BUILD)/host/zintaro-math
JOBS    ?= $(shell nproc)

.PHONY: deps build assets app host run test test-host test-app test-server lint test-browser test-real-host bench clean

deps:
	scripts/install-deps

build: deps host

assets:
	assets/build.sh $(PUBLIC)

app: assets
	npm run -s build -w app

host: app
	cmake -S host -B $(BUILD)/host -G Ninja -DCMAKE_BUILD_TYPE=Release -DSITE_DIR=$(CURDIR)/$(SITE) >/dev/null
	cmake --build $(BUILD)/host -j $(JOBS)

run: build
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

test-real-host:
	npx vitest run -c e2e/host/vitest.config.ts

test: build lint test-host test-app test-server test-browser test-real-host

bench: build
	bench/run

clean:
	rm -rf $(BUILD)
