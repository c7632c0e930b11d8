# The two set-up commands of the project:
#   make run    installs what is missing, builds and starts the program
#   make test   installs what is missing, builds and runs every test (offscreen)
BUILD ?= build

.PHONY: run test build bench clean

build:
	./scripts/setup.sh $(BUILD)

run: build
	$(BUILD)/bin/quodrel-studio

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $$(nproc)

bench: build
	for b in $(BUILD)/bin/bench_*; do $$b; done

clean:
	rm -rf $(BUILD)
