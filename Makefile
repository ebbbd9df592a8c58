# The two commands of the README: `make play` and `make test`. `make bench` runs the benchmarks.
BUILD   ?= build
ASAN    ?= build-asan
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

PACKAGES := cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libepoxy-dev \
  libbullet-dev libsqlite3-dev nlohmann-json3-dev libglm-dev libstb-dev libgtest-dev libgmock-dev \
  libbenchmark-dev libutf8proc-dev libmimalloc-dev xvfb xauth python3

.PHONY: play test test-asan test-tsan fuzz bench deps configure build clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing >/dev/null || exit 1; \
	  else \
	    echo "sudo apt-get install$$missing"; exit 1; \
	  fi; \
	fi

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/busrace $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	@cmake -S . -B $(ASAN) -G Ninja -DBUSRACE_SANITIZE=ON -DBUSRACE_WERROR=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) --timeout 900

# The tests that use threads (the emulated device's UI thread, the ad network client's thread) under
# ThreadSanitizer; only their test binaries are built.
TSAN ?= build-tsan
TSAN_TESTS ?= AndroidHost|AdWorld|RewardedClient|AdEventThreads|GameActivity|TavroSdk
test-tsan: deps
	@cmake -S . -B $(TSAN) -G Ninja -DBUSRACE_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS="-fsanitize=thread" -DCMAKE_C_FLAGS="-fsanitize=thread" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
	@cmake --build $(TSAN) -j $(JOBS) --target tests_engine tests_monetisation
	cd $(TSAN) && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
	  ctest --output-on-failure -j $(JOBS) --timeout 900 -R '$(TSAN_TESTS)'

# Every parser of outside input under libFuzzer (clang), a short run each.
FUZZ ?= build-fuzz
fuzz: deps
	@$(MAKE) --no-print-directory deps PACKAGES="clang libclang-rt-14-dev"
	@cmake -S . -B $(FUZZ) -G Ninja -DBUSRACE_FUZZ=ON -DBUSRACE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS) --target fuzz_all
	cd $(FUZZ) && ctest --output-on-failure -R '^fuzz\.' -j $(JOBS)

# The benchmark library exits 0 even when a benchmark reports an error: look for it.
bench: build
	./$(BUILD)/bench/busrace_bench >$(BUILD)/bench.log; s=$$?; cat $(BUILD)/bench.log; \
	  [ $$s -eq 0 ] && ! grep -q 'ERROR OCCURRED' $(BUILD)/bench.log

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ)
