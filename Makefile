# The two commands of the quick start: `make run` and `make test`.
.PHONY: run build test clean

build:
	scripts/setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build build -j $$(nproc) --target maze

run: build
	build/maze $(ARGS)

test:
	scripts/test

clean:
	rm -rf build build-asan build-tsan
