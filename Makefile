# The front door: every command a developer needs, each installing what is missing first.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench fuzz cards contact-sheet package screenshot clean

all: build

deps:
	@scripts/install-deps

# Configured once; after that the build itself reruns CMake when a CMakeLists.txt changes.
configure: deps $(BUILD)/build.ninja

# The team's builds stop at a warning; a packager's build (see package) does not.
TEAM_FLAGS = -DVELOMIRA_WERROR=ON

$(BUILD)/build.ninja:
	@cmake -S . -B $(BUILD) -G Ninja $(TEAM_FLAGS) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run $(BUILD)/velomira36

ASAN_BUILD ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

# Every test, then every test again in a sanitizer build; any report fails the run.
test: build $(ASAN_BUILD)/build.ninja
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/build.ninja:
	@cmake -S . -B $(ASAN_BUILD) -G Ninja $(TEAM_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DVELOMIRA_SANITIZE=ON \
		-DVELOMIRA_BENCH=OFF -DVELOMIRA_TOOLS=OFF >/dev/null

bench: build
	@scripts/bench $(BUILD)

# Runs every fuzz target (or those in FUZZ_TARGETS) for FUZZ_SECONDS each (libFuzzer, clang, ASan and UBSan).
# New inputs go to out/fuzz/, crashes to out/fuzz/crashes/; add what matters to fuzz/corpus/.
FUZZ_BUILD ?= build-fuzz
FUZZ_TARGETS ?= reading_rules codec list_file list_store own_picture
FUZZ_SECONDS ?= 60
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELOMIRA_WERROR=OFF \
		-DVELOMIRA_FUZZ=ON -DVELOMIRA_SANITIZE=ON -DVELOMIRA_TESTS=OFF -DVELOMIRA_BENCH=OFF -DVELOMIRA_TOOLS=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p out/fuzz/$$t out/fuzz/crashes; \
		echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
		$(SANITIZER_ENV) $(FUZZ_BUILD)/fuzz/fuzz_$$t out/fuzz/$$t fuzz/corpus/$$t \
			-max_total_time=$(FUZZ_SECONDS) -artifact_prefix=out/fuzz/crashes/$$t- -print_final_stats=1 || exit 1; \
	done

# Draws the 252 card pictures anew into catalogue/pictures, and at twice the size
# into catalogue/pictures2x (committed assets).
cards: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/velomira-cardgen pictures catalogue/pictures
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/velomira-cardgen pictures catalogue/pictures2x 2
	@cmake --build $(BUILD) -j $(JOBS)

# One PNG with every card, a row per deck; PICTURES=catalogue/pictures2x for the sharp set.
PICTURES ?= catalogue/pictures
contact-sheet: build
	@mkdir -p out
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/velomira-cardgen contact-sheet $(PICTURES) out/contact-sheet.png
	@echo "wrote out/contact-sheet.png"

# The Debian package, with its dependencies read from the binary; written into $(PACKAGE_BUILD).
# Built as a packager builds: a folder of its own, hardened, without -Werror, tests or tools.
PACKAGE_BUILD ?= build-package
PACKAGE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
package: deps
	@cmake -S . -B $(PACKAGE_BUILD) -G Ninja $(PACKAGE_FLAGS) \
		-DVELOMIRA_TESTS=OFF -DVELOMIRA_BENCH=OFF -DVELOMIRA_TOOLS=OFF >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	@cd $(PACKAGE_BUILD) && cpack -G DEB

# The README's pictures: the windows, taken under a private Xvfb, and a smaller contact sheet.
screenshot: contact-sheet
	@scripts/screenshot $(BUILD)/velomira36 docs
	@scripts/screenshot-own-deck $(BUILD)/velomira36 docs
	@convert out/contact-sheet.png -resize 2400x -strip -quality 88 docs/contact-sheet.jpg
	@echo "wrote docs/contact-sheet.jpg"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD)
