#include "app/Pictures.h"

namespace {
std::shared_ptr<Picture> cached(std::shared_ptr<Picture>& cache, const char* file) {
    if (!cache) cache = Picture::_OpenFilesFromApp({QString::fromLatin1(file)});
    return cache;
}
}  // namespace

std::shared_ptr<Picture> Quillmoorsmall() {
    static std::shared_ptr<Picture> cache;
    return cached(cache, "Quillmoorsmall.png");
}

std::shared_ptr<Picture> Winkel_triple_projection_SWtrim() {
    static std::shared_ptr<Picture> cache;
    return cached(cache, "Winkel_triple_projection_SWtrim.png");
}

std::shared_ptr<Picture> robinson_1440July() {
    static std::shared_ptr<Picture> cache;
    return cached(cache, "robinson_1440July.png");
}
