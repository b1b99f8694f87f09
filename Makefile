# The two commands of the README, and a few more for developers.
SHELL := /bin/bash
JOBS ?= $(shell nproc)

.PHONY: deps test run bench fuzz soak package package-check format clean

deps:
	@scripts/install-deps

test: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	scripts/run-tests build/dev

run: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	scripts/start-wendle build/release/src/app/wendle

package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@# The umask would otherwise reach the modes of the package's folders and archive members.
	cd build/release && umask 022 && cpack -G DEB
	@ls build/release/wendle_*.deb

package-check:
	@scripts/install-deps --package-check
	scripts/check-package

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	scripts/run-benchmarks build/bench

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@echo "fuzz targets are in build/fuzz/fuzz/<folder>/; run one with its seed corpus, e.g.:"
	@echo "  build/fuzz/fuzz/day_file/fuzz_day_file fuzz/corpus/day_file -dict=fuzz/day_file/day_file.dict -max_total_time=600"
	@echo "  build/fuzz/fuzz/notifications/fuzz_notifications fuzz/corpus/notifications -dict=fuzz/notifications/notifications.dict -max_total_time=600"
	@echo "  build/fuzz/fuzz/instance_request/fuzz_instance_request fuzz/corpus/instance_request -max_total_time=600"

soak: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	WENDLE_SOAK=1 scripts/run-tests build/dev -L soak

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
