# Thin wrapper over CMake: `make run` builds and opens Ortalis, `make test` builds and runs every test
# headless (a plain build, then a build with AddressSanitizer and UndefinedBehaviorSanitizer).
# Both first install the Debian packages that are missing: as root, or through `sudo -n`, which never
# prompts and fails when a password would be needed.

PACKAGES := cmake make g++ pkg-config clang-format qt6-base-dev qt6-svg-dev libxkbcommon-dev libxcb1-dev \
            libqrencode-dev libfontconfig-dev fonts-crosextra-carlito fonttools libgtest-dev libgmock-dev libbenchmark-dev
TEST_PACKAGES := libzbar-dev xvfb xdotool x11-utils imagemagick python3 dpkg-dev desktop-file-utils appstream lintian
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo -n)

.PHONY: run test build deps test-deps clean soak format format-check

define install_missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq </dev/null && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing </dev/null || \
	  { echo "Could not install: $$missing. Install them as root (apt-get install $$missing), or allow" \
	         "this account sudo without a password, then run make again." >&2; exit 1; }; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

test-deps: deps
	$(call install_missing,$(TEST_PACKAGES))

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	./build/ortalis

# Every C++ file as .clang-format lays it out: `make format` rewrites them, `make test` checks them.
SOURCES = $(shell find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) | sort)
format: deps
	clang-format -i $(SOURCES)
format-check: deps
	@clang-format --dry-run -Werror $(SOURCES) || { echo "Some files are not formatted: run make format." >&2; exit 1; }

test: test-deps format-check
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)
	cd build && ctest --output-on-failure --timeout 600 -j $(JOBS)
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DORTALIS_SANITIZE=ON -DORTALIS_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure --timeout 600 -j $(JOBS)

# The random walk under the sanitizers for MINUTES minutes, SOAK_JOBS walks at once, every screen
# reached; prints the actions sent, the screens reached, crashes and listeners left.
MINUTES ?= 20
SOAK_JOBS ?= $(JOBS)
soak: test-deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DORTALIS_SANITIZE=ON -DORTALIS_BENCH=OFF
	cmake --build build-asan -j $(JOBS) --target test_probe
	python3 tests/probe/soak.py --minutes $(MINUTES) --jobs $(SOAK_JOBS) --build build-asan

clean:
	rm -rf build build-asan
