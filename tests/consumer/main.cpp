// A program that uses Quillmark as a library: print the letter in a bitmap.
#include <quillmark/quillmark.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) return std::fprintf(stderr, "usage: consumer FILE\n"), 2;
    const quillmark::Result r = quillmark::recogniseFile(argv[1]);
    if (r.status != quillmark::Ok) return std::fprintf(stderr, "%s: %s\n", argv[1], r.message.c_str()), 1;
    std::printf("%c (%d end points, version %s)\n", r.letter ? r.letter : '?', quillmark::state().EndCount,
                quillmark::version());
}
